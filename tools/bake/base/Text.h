#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/base/SourceError.h"

namespace bake {

using Words = std::vector<std::string>;

inline constexpr std::string_view BLANKS = " \t\r\n";

/// The non-empty stretches between any of the separators.
Words split(std::string_view text, std::string_view separators = BLANKS);
std::string_view trim(std::string_view text);

/// A line of a mission or of a motion, without its comment.
struct Line {
    std::string text;
    Location where;
};
/// The lines that say something, of a text that begins at `start`.
std::vector<Line> meaningfulLines(std::string_view text, Location start);

std::optional<double> toNumber(std::string_view text);
/// Throws for anything but a number.
double number(std::string_view text, const Location& where);
/// Numbers between blanks or commas.
std::vector<double> numbers(std::string_view text, const Location& where);
/// To four decimals, without trailing zeros.
std::string numberText(double value);

/// Whether `name` fits a pattern with the shell's wildcards.
bool matches(const std::string& pattern, const std::string& name);

}  // namespace bake
