#pragma once

#include <string_view>

namespace platform {

/// The outlines of the typeface of `BitmapFont::builtIn()`, a TrueType file that is part of the program.
std::string_view builtInTypeface();

}  // namespace platform
