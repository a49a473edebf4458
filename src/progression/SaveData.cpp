#include "progression/SaveData.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Vars.h"

namespace korvath {

namespace {

/// Written in the order of the fields, for whoever reads a record.
using Json = nlohmann::ordered_json;
/// Read by name, which stays fast however many names a record holds.
using ReadJson = nlohmann::json;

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
void read(const ReadJson& json, Value& value) {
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

/// Builds the value that the parser reads, leaving out whatever lies deeper than a record does: copying and
/// reading a value recurse, so endless nesting must not get into it. Each piece of text costs the same however
/// long the list or object around it is.
class ShallowBuilder {
public:
    explicit ShallowBuilder(ReadJson& root) : root_(root) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(ReadJson::number_integer_t value) { return add(value); }
    bool number_unsigned(ReadJson::number_unsigned_t value) { return add(value); }
    bool number_float(ReadJson::number_float_t value, const std::string& /*text*/) { return add(value); }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(ReadJson::binary_t& /*value*/) { return true; }  // not in JSON text
    bool start_object(std::size_t /*size*/) { return open(ReadJson::object()); }
    bool start_array(std::size_t /*size*/) { return open(ReadJson::array()); }
    bool key(std::string& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const std::exception& /*error*/) {
        return false;
    }

private:
    bool isTooDeep() const { return skipped_ > 0 || std::ssize(open_) > MAX_DEPTH; }

    /// Only the innermost open value changes, so the pointers to it and to those around it stay valid.
    ReadJson* place(ReadJson value) {
        if (open_.empty()) return &(root_ = std::move(value));
        ReadJson& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        return &(parent[key_] = std::move(value));
    }

    bool add(ReadJson value) {
        if (!isTooDeep()) place(std::move(value));
        return true;
    }

    bool open(ReadJson empty) {
        if (isTooDeep()) {
            ++skipped_;
        } else {
            open_.push_back(place(std::move(empty)));
        }
        return true;
    }

    bool close() {
        if (skipped_ > 0) {
            --skipped_;
        } else {
            open_.pop_back();
        }
        return true;
    }

    ReadJson& root_;
    std::vector<ReadJson*> open_;  ///< the lists and objects being read, outermost first
    int skipped_ = 0;              ///< lists and objects being left out, counted inward from the first
    std::string key_;              ///< the name of the next value of the innermost object
};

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
    ReadJson json;
    ShallowBuilder builder(json);
    if (!ReadJson::sax_parse(leadingObject(bytes), &builder)) return std::nullopt;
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
