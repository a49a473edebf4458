#pragma once

#include <string>

namespace platform {

/// A message box drawn by the engine itself, for desktops that cannot show their own. It returns at a click, a key
/// or the window's closing. No other window or engine may exist. Throws if no window can be opened.
void showMessageWindow(const std::string& title, const std::string& message);

}  // namespace platform
