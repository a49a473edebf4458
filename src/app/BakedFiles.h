#pragma once

#include "platform/system/EmbeddedFiles.h"

namespace korvath {

/// What the baker puts inside the program (see content/CMakeLists.txt):
///
/// - "skeletons.bin": every character, monster and boss, for `platform::SkeletonFactory`;
/// - a font's name + ".fnt": its description, whose texture is the image of that name in the main library;
/// - "loading_backdrop.png", "loading_line.png" and "window_icon.png".
platform::EmbeddedFiles bakedFiles();

}  // namespace korvath
