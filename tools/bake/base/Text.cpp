/*
 * Cuts up, reads and formats the text that the baker works on. meaningfulLines drops comments and
 * blank lines and gives each remaining line its Location; split breaks text into words; number
 * turns a word into a double, or throws with that Location. Nothing here keeps state between
 * calls.
 */
#include "bake/base/Text.h"

#include <charconv>
#include <cmath>

#include <fnmatch.h>

namespace bake {

Words split(std::string_view text, std::string_view separators) {
    Words words;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        // For the last word `end` is npos: substr cuts the huge length down to what is left, and
        // the search from npos finds nothing, which ends the loop.
        const auto end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string_view trim(std::string_view text) {
    const auto start = text.find_first_not_of(BLANKS);
    return start == text.npos ? std::string_view() : text.substr(start, text.find_last_not_of(BLANKS) - start + 1);
}

std::vector<Line> meaningfulLines(std::string_view text, Location start) {
    std::vector<Line> lines;
    for (; !text.empty(); ++start.line) {
        const auto line = text.substr(0, text.find('\n'));
        if (const auto said = trim(line.substr(0, line.find('#'))); !said.empty()) {
            lines.push_back({std::string(said), start});
        }
        // The last line may lack a newline, and a view must not be shortened by more than it
        // holds.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return lines;
}

std::optional<double> toNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses trailing characters, as in "5px", and also "inf" and "nan", which from_chars reads
    // as numbers.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double number(std::string_view text, const Location& where) {
    if (const auto value = toNumber(trim(text))) return *value;
    throw SourceError(where, "\"{}\" is not a number", text);
}

std::vector<double> numbers(std::string_view text, const Location& where) {
    std::vector<double> values;
    for (const auto& word : split(text, " \t\r\n,")) values.push_back(number(word, where));
    return values;
}

std::string numberText(double value) {
    constexpr double PRECISION = 1e4;
    return fmt::format("{}", std::round(value * PRECISION) / PRECISION + 0.0);  // the sum turns -0 into 0
}

bool matches(const std::string& pattern, const std::string& name) {
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

}  // namespace bake
