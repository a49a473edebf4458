#pragma once

struct SDL_Window;

namespace platform {

/// Without a window manager SDL gives its window the focus so that, once the window has gone, no window has it: every
/// key would be lost, those for the next window or box among them. Called just before `window` goes, it lets the focus
/// follow the pointer instead. It does nothing where a window manager or another window took the focus.
void handBackTheFocus(SDL_Window* window);

}  // namespace platform
