#pragma once

#include <string_view>

namespace platform {

/// The outlines of the typeface of `BitmapFont::builtIn()`, a TrueType file that is part of the program.
std::string_view builtInTypeface();

/// How text is set in it, in ems: how far below the top of a line its baseline lies, and how far apart lines are.
constexpr double BUILT_IN_ASCENT = 0.94;
constexpr double BUILT_IN_LINE_HEIGHT = 1.16;

}  // namespace platform
