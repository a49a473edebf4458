/*
 * Converts between UTF-8 and whole code points, and measures and splits the decoded text for
 * setting it in cells. Callers decode first, since the column counts and word ends work on code
 * points and not on bytes. Both of these rest on one table of wide ranges.
 */
#include "platform/display/Unicode.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace platform {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// The wide and full-width characters, and those shown as emoji by default. A few narrow ones in the emoji blocks
/// are counted wide too: a line that is a little short does no harm, one that runs off the screen does.
constexpr std::pair<char32_t, char32_t> WIDE_RANGES[]{
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
    {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF},
    {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F265},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// The ranges must stay sorted and disjoint, because the search finds the first one that starts
// after `character` and tests only the one before it. For 0x303F that is 0x2E80 to 0x303E, which
// ends too early, so the character is narrow.
bool isWide(char32_t character) {
    const auto after = std::ranges::upper_bound(WIDE_RANGES, character, {}, &std::pair<char32_t, char32_t>::first);
    return after != std::begin(WIDE_RANGES) && character <= std::prev(after)->second;
}

}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string text;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte, 2 to
        // 4 for a sequence. The bytes E2 82 AC start with three ones, so the lead leaves 2, and
        // two rounds of six bits make 0x82 and then 0x20AC.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        // Stops in front of a byte that does not continue the sequence, so that byte is read as a
        // lead next: E2 41 becomes U+FFFD and then A.
        for (; missing > 0 && at < utf8.size() && (utf8[at] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (utf8[at++] & 0x3F);
        }
        text += missing > 0 || length == 1 || length > 4 ? REPLACEMENT_CHARACTER : character;
    }
    return text;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr char32_t ONE_BYTE = 0x80, TWO_BYTES = 0x800, THREE_BYTES = 0x10000;
    std::string utf8;
    const auto continuation = [&](char32_t character, int shift) {
        utf8 += static_cast<char>(0x80 | ((character >> shift) & 0x3F));
    };
    for (const char32_t character : text) {
        if (character < ONE_BYTE) {
            utf8 += static_cast<char>(character);
        } else if (character < TWO_BYTES) {
            utf8 += static_cast<char>(0xC0 | (character >> 6));
            continuation(character, 0);
        } else if (character < THREE_BYTES) {
            // For 0x20AC the top four bits give E2, the middle six 82 and the last six AC.
            utf8 += static_cast<char>(0xE0 | (character >> 12));
            continuation(character, 6);
            continuation(character, 0);
        } else {
            utf8 += static_cast<char>(0xF0 | (character >> 18));
            continuation(character, 12);
            continuation(character, 6);
            continuation(character, 0);
        }
    }
    return utf8;
}

int columnsOf(char32_t character) {
    return isWide(character) ? 2 : 1;
}

std::size_t columnsOf(std::u32string_view text) {
    return std::transform_reduce(text.begin(), text.end(), std::size_t{0}, std::plus<>(),
                                 [](char32_t character) { return static_cast<std::size_t>(columnsOf(character)); });
}

std::size_t wordEnd(std::u32string_view text, std::size_t from) {
    // If only spaces are left, the search finds nothing and the end of the text is the answer.
    // While `from` lies inside the text the result is greater than `from`, so a loop over words
    // moves on.
    std::size_t end = std::min(text.find_first_not_of(U' ', from), text.size());
    for (; end < text.size() && text[end] != U' '; ++end) {
        // Both neighbours must be wide, so a wide character followed by a Latin letter stays in
        // one word with it.
        if (end + 1 < text.size() && isWide(text[end]) && isWide(text[end + 1])) return end + 1;
    }
    return end;
}

}  // namespace platform
