#pragma once

#include <string>

namespace platform {

/// A message box of our own, for desktops that cannot show theirs. It needs no GL, since the message may be that there
/// is none. It returns at a click, a key or the window's closing, and throws if no window can be opened.
void showMessageWindow(const std::string& title, const std::string& message);

}  // namespace platform
