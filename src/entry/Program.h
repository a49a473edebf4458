#pragma once

#include <functional>
#include <memory>

#include "app/Entry.h"
#include "platform/system/Window.h"

namespace korvath {

using MakeEntry = std::function<std::shared_ptr<Entry>(platform::Engine&)>;

/// Opens the window and runs the game in it until it is closed. Gives the exit status: 1 after an error, which
/// the player has been shown. A program asked to end while it shows an error ends as the signal ends it.
int runProgram(platform::WindowOptions options, const MakeEntry& makeEntry);

}  // namespace korvath
