/*
 * Parses the options at the end of a line into a map from each option to its value words. The
 * values stay text until someone asks, so every query of a range draws again from the generator
 * shared with the caller, and the order of the queries decides which numbers come out.
 */
#include "bake/missions/Arguments.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr double MAX_COUNT = 1000;

std::size_t valuesOf(std::string_view option) {
    return option == "flip" ? 0 : option == "step" || option == "wave" ? 2 : 1;
}

}  // namespace

Arguments::Arguments(std::span<const std::string> words, std::string_view allowed, const Location& where,
                     std::mt19937& chance)
    : where_(where), chance_(chance) {
    const auto known = split(allowed);
    while (!words.empty()) {
        const auto& option = words.front();
        // "x5" gives 5; a word such as "xyz" gives no count and is looked up as it stands.
        const auto count = option.starts_with('x') ? toNumber(option.substr(1)) : std::nullopt;
        if (std::ranges::count(known, count ? "xN" : option) == 0) {
            throw SourceError(where, "\"{}\" is none of the options here: {}", option, allowed);
        }
        const auto values = count ? 0 : valuesOf(option);
        // The option itself is still among the words, hence "<=".
        if (words.size() <= values) throw SourceError(where, "\"{}\" needs {} value(s)", option, values);

        // The fraction is cut off, so "x2.7" gives 2; "x0" and "x-3" both give 0, which means no
        // repeats.
        if (count) count_ = static_cast<int>(std::clamp(*count, 0.0, MAX_COUNT));
        options_[option].assign(words.begin() + 1, words.begin() + 1 + values);
        words = words.subspan(1 + values);
    }
}

double Arguments::get(const std::string& option, double fallback, std::size_t index) const {
    return has(option) ? roll(options_.at(option).at(index)) : fallback;
}

double Arguments::roll(const std::string& range) const {
    const auto [first, last] = ends(range);
    // The standard fixes the generator's output, but not that of its distributions.
    return first == last ? first : std::lerp(first, last, static_cast<double>(chance_()) / std::mt19937::max());
}

double Arguments::highest(const std::string& range) const {
    const auto [first, last] = ends(range);
    return std::max(first, last);
}

std::pair<double, double> Arguments::ends(const std::string& range) const {
    const auto dots = range.find("..");
    // "3..7" gives 3 and 7. Without dots substr takes the whole text and both ends are equal, so
    // roll leaves the generator alone.
    const double first = number(range.substr(0, dots), where_);
    return {first, dots == range.npos ? first : number(range.substr(dots + 2), where_)};
}

}  // namespace bake
