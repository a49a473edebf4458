#pragma once

#include "platform/system/EmbeddedFiles.h"

namespace korvath {

/// The documents of config/texts/ and config/particles/, which the build puts into the program.
platform::EmbeddedFiles configFiles();

}  // namespace korvath
