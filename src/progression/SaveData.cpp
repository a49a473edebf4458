#include "progression/SaveData.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/Vars.h"

namespace korvath {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* TYPE_KEY = "type";
constexpr const char* TYPE_NAME = "SaveData";
/// Record, counters, list, number.
constexpr int MAX_DEPTH = 4;

template <class Record, class Type>
concept RecordOf = std::same_as<std::remove_const_t<Record>, Type>;

// Each record names its fields once, for writing and for reading.

void forEachField(RecordOf<SaveData> auto& data, auto&& visit) {
    visit("controlAbsolutePosition", data.controlAbsolutePosition);
    visit("id", data.id);
    visit("name", data.name);
    visit("levelLastUnlocked", data.levelLastUnlocked);
    visit("levelSelected", data.levelSelected);
    visit("gameCompleted", data.gameCompleted);
    visit("experiencePoints", data.experiencePoints);
    visit("starsCollected", data.starsCollected);
    visit("starsAvailable", data.starsAvailable);
    visit("lastFBShareDate", data.lastFBShareDate);
    visit("showTutorial", data.showTutorial);
    visit("invitedFriendsCount", data.invitedFriendsCount);
    visit("volumeMusic", data.volumeMusic);
    visit("volumeSound", data.volumeSound);
    visit("achievementsCounters", data.achievementsCounters);
    visit("selectedHeroName", data.selectedHeroName);
    visit("selectedCompanionName", data.selectedCompanionName);
    visit("characters", data.characters);
    visit("achievementsUnlocked", data.achievementsUnlocked);
}

void forEachField(RecordOf<SaveData::Character> auto& character, auto&& visit) {
    visit("id", character.id);
    visit("level", character.level);
    visit("power", character.power);
}

void forEachField(RecordOf<AchievementCounters> auto& counters, auto&& visit) {
    AchievementCounters::forEach(counters, visit);
}

template <class Value>
concept Plain = std::is_arithmetic_v<Value> || std::same_as<Value, std::string>;

template <class Value>
concept Optional = std::same_as<Value, std::optional<typename Value::value_type>>;

template <class Value>
Json toJson(const Value& value) {
    Json json;
    if constexpr (Plain<Value>) {
        json = value;
    } else if constexpr (Optional<Value>) {
        if (value) json = toJson(*value);
    } else if constexpr (std::ranges::range<Value>) {
        json = Json::array();
        for (const auto& item : value) json.push_back(toJson(item));
    } else {
        forEachField(value, [&](const char* name, const auto& field) { json[name] = toJson(field); });
    }
    return json;
}

/// A number too large for its field becomes the largest that the field holds exactly.
template <class Number>
Number saturated(double number) {
    constexpr double EXACT_LIMIT = 1LL << std::numeric_limits<double>::digits;
    const double limit = std::min(static_cast<double>(std::numeric_limits<Number>::max()), EXACT_LIMIT);
    return static_cast<Number>(std::clamp(number, -limit, limit));
}

/// Leaves `value` as it is when `json` holds something of another type.
template <class Value>
void read(const Json& json, Value& value) {
    if constexpr (std::same_as<Value, bool>) {
        if (json.is_boolean()) json.get_to(value);
    } else if constexpr (std::same_as<Value, std::string>) {
        if (json.is_string()) json.get_to(value);
    } else if constexpr (std::is_arithmetic_v<Value>) {
        if (json.is_number()) value = saturated<Value>(json.get<double>());
    } else if constexpr (Optional<Value>) {
        if (json.is_object()) read(json, value.emplace());
    } else if constexpr (std::ranges::range<Value>) {
        if (!json.is_array()) return;
        for (const auto& item : json) read(item, value.emplace_back());
    } else {
        forEachField(value, [&](const char* name, auto& field) {
            if (json.contains(name)) read(json[name], field);
        });
    }
}

/// The block up to the end of the object that starts it; a block that starts otherwise stays whole. What follows
/// the record is none of it, so a stray tail leaves the record readable.
std::string_view leadingObject(std::string_view bytes) {
    const auto start = bytes.find_first_not_of(" \t\n\r");
    if (start == std::string_view::npos || bytes[start] != '{') return bytes;

    int depth = 0;
    bool isInText = false;
    for (auto i = start; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (isInText) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                isInText = false;
            }
        } else if (c == '"') {
            isInText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return bytes.substr(0, i + 1);
        }
    }
    return bytes;
}

std::string dump(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string SaveData::encode() const {
    Json json{{TYPE_KEY, TYPE_NAME}};
    json.update(toJson(*this));
    return dump(json, 2) + "\n";
}

std::optional<SaveData> SaveData::decode(std::string_view bytes) {
    // Copying a value recurses, so endless nesting is dropped while it is parsed.
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= MAX_DEPTH; };
    const Json json = Json::parse(leadingObject(bytes), isShallow, false);
    if (!json.contains(TYPE_KEY) || json[TYPE_KEY] != TYPE_NAME) return std::nullopt;

    SaveData data;
    read(json, data);
    return data;
}

std::string SaveData::toString() const {
    if (!Vars::DEBUG_ENABLED) return "";

    std::string text = "***************** SAVE DATA ********* ";
    forEachField(*this, [&](const char* fieldName, const auto& field) {
        const Json json = toJson(field);
        text += std::string("\n") + fieldName + " :: " + (json.is_string() ? json.get<std::string>() : dump(json, -1));
    });
    return text;
}

}  // namespace korvath
