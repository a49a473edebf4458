/*
 * Reads typed values out of a request's form and refuses what does not fit. Each reader fetches
 * its field through text, which insists on exactly one occurrence, and then adds its own checks;
 * numbers, also those inside days and events, go through numberIn. The checks keep the protocol's
 * separators out of ids, names, pictures and event names, which replies may later carry. Readers
 * that return a reference point into the form, so the form must outlive the result.
 */
#include "server/Fields.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <limits>
#include <ranges>

#include "server/Leaderboards.h"

namespace korvath::server {

namespace {

constexpr int MISSION_COUNT = 42;
constexpr std::int64_t MAX_EVENT_COUNT = 1'000'000;
constexpr std::size_t MAX_ID_BYTES = 128;
// Sizes count bytes, not letters. A name past its limit is cut and a picture past its limit is
// dropped, while an overlong id or event name refuses the request.
constexpr std::size_t MAX_NAME_BYTES = 64;
constexpr std::size_t MAX_PICTURE_BYTES = 1024;
constexpr std::size_t MAX_EVENT_BYTES = 128;

void require(bool condition, const std::string& key) {
    if (!condition) throw BadRequest("Bad field: " + key);
}

// The parameter is unsigned so that the bytes of UTF-8 letters, 0x80 and up, do not turn negative
// and pass for control characters.
bool isControl(unsigned char c) {
    return c < ' ' || c == 0x7F;
}

bool isSeparatorCharacter(char c) {
    return std::string_view(":;|<>").find(c) != std::string_view::npos;
}

bool isIdCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '.';
}

/// Addresses need their colons, which are safe while none can touch another.
bool isSafeWithColons(std::string_view text) {
    const auto isUnsafe = [](char c) { return isControl(c) || (isSeparatorCharacter(c) && c != ':'); };
    // The ends matter because a picture stands between separators: one ending in a colon, followed
    // by a score of 5, would read ":::5", which can be cut in two ways.
    return std::ranges::none_of(text, isUnsafe) && text.find("::") == std::string_view::npos &&
           !text.starts_with(':') && !text.ends_with(':');
}

/// A platform's prefix and the event's id, which is made of letters, digits and underscores; or the one name
/// that a new player's score post adds without a prefix.
bool isEventName(std::string_view name) {
    constexpr std::string_view NEW_PLAYER = "[NEW_USER]: ";
    constexpr std::array<std::string_view, 4> PLATFORMS = {"cWEB_", "cIOS_", "cAND_", "cPC_"};
    // Compared whole, since its brackets, colon and space would fail the checks below.
    if (name == NEW_PLAYER) return true;

    const auto prefix = std::ranges::find_if(PLATFORMS, [&](auto platform) { return name.starts_with(platform); });
    // A bare prefix such as "cPC_" names no event. The size limit includes the prefix.
    if (prefix == PLATFORMS.end() || name.size() == prefix->size() || name.size() > MAX_EVENT_BYTES) return false;
    const auto isIdCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return std::ranges::all_of(name.substr(prefix->size()), isIdCharacter);
}

std::int64_t numberIn(std::string_view text, std::int64_t min, std::int64_t max, const std::string& key) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // from_chars reports empty text and overflow as errors, and takes neither a leading space nor
    // a plus sign. It stops quietly at the first character that is no digit, so the test against
    // end is what refuses "12a".
    require(result.ec == std::errc() && result.ptr == end && number >= min && number <= max, key);
    return number;
}

std::string tidyName(std::string name) {
    if (name.size() > MAX_NAME_BYTES) {
        const auto continuesLetter = [](unsigned char c) { return (c & 0xC0) == 0x80; };
        // name[end] is the first byte to be dropped. If it continues a letter, the cut moves back
        // to that letter's start: with 63 ASCII bytes and then a two-byte letter, byte 64 is a
        // continuation, so 63 bytes stay.
        std::size_t end = MAX_NAME_BYTES;
        while (end > 0 && continuesLetter(name[end])) --end;
        name.resize(end);
    }
    std::ranges::replace_if(
        name, [](char c) { return isControl(c) || isSeparatorCharacter(c); }, ' ');
    return name;
}

bool isFitPicture(std::string_view address) {
    const bool isWeb = address.starts_with("https://") || address.starts_with("http://");
    return isWeb && address.size() <= MAX_PICTURE_BYTES && isSafeWithColons(address);
}

}  // namespace

const std::string& Fields::text(const std::string& key) const {
    // A repeated field is refused rather than one of its values being picked.
    require(form_.count(key) == 1, key);
    return form_.find(key)->second;
}

const std::string& Fields::playerId(const std::string& key) const {
    const auto& id = text(key);
    require(!id.empty() && id.size() <= MAX_ID_BYTES && std::ranges::all_of(id, isIdCharacter), key);
    return id;
}

std::int64_t Fields::score(const std::string& key) const {
    return numberIn(text(key), 0, std::numeric_limits<std::int64_t>::max(), key);
}

int Fields::list(const std::string& key) const {
    const auto& level = text(key);
    // Only a field sent empty means the global list; a missing one has already thrown in text.
    return level.empty() ? Leaderboards::GLOBAL_LIST : static_cast<int>(numberIn(level, 1, MISSION_COUNT, key));
}

Fields::Info Fields::info(const std::string& key) const {
    constexpr std::string_view SEPARATOR = "||";
    const auto& both = text(key);
    const auto cut = both.rfind(SEPARATOR);
    require(cut != std::string::npos, key);

    const auto picture = both.substr(cut + SEPARATOR.size());
    return {tidyName(both.substr(0, cut)), isFitPicture(picture) ? picture : ""};
}

const std::string& Fields::day(const std::string& key) const {
    const auto& date = text(key);
    // The size is checked first, so the indexes and the cuts below stay inside the text.
    require(date.size() == std::string_view("2031-07-04").size() && date[4] == '-' && date[7] == '-', key);

    const auto year = std::chrono::year(static_cast<int>(numberIn(date.substr(0, 4), 1, 9999, key)));
    const auto month = static_cast<int>(numberIn(date.substr(5, 2), 1, 12, key));
    const auto dayOfMonth = static_cast<int>(numberIn(date.substr(8, 2), 1, 31, key));
    // The ranges above let through days that their month lacks, such as 2031-02-30.
    require((year / month / dayOfMonth).ok(), key);
    return date;
}

std::vector<Fields::Event> Fields::events(const std::string& key) const {
    constexpr std::string_view BETWEEN_EVENTS = ";;";
    constexpr std::string_view BEFORE_COUNT = "::";

    std::vector<Event> events;
    for (const auto piece : std::views::split(text(key), BETWEEN_EVENTS)) {
        const std::string_view item(piece.begin(), piece.end());
        // Cut at the last "::", so that "[NEW_USER]: ::3" gives the name with its own colon and
        // space, and the count 3.
        const auto cut = item.rfind(BEFORE_COUNT);
        // An empty piece fails here, so a trailing ";;" refuses the whole field.
        require(cut != std::string_view::npos, key);

        const auto name = item.substr(0, cut);
        require(isEventName(name), key);
        events.push_back(
            {std::string(name), numberIn(item.substr(cut + BEFORE_COUNT.size()), 0, MAX_EVENT_COUNT, key)});
    }
    // Splitting an empty text gives no pieces, so the checks in the loop never see an empty field.
    require(!events.empty(), key);
    return events;
}

}  // namespace korvath::server
