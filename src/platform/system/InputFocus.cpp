/*
 * Asks the X server who has the focus and redirects it only if it is still this window's and would
 * revert to nothing.
 */
#include "platform/system/InputFocus.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform {

void handBackTheFocus(SDL_Window* window) {
    SDL_SysWMinfo system;
    // SDL checks this version before it fills the structure, so it is set first.
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return;
    Display* display = system.info.x11.display;
    ::Window focus = None;
    int revertTo = RevertToNone;
    XGetInputFocus(display, &focus, &revertTo);
    if (focus == system.info.x11.window && revertTo == RevertToNone) {
        XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
    }
}

}  // namespace platform
