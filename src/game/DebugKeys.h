#pragma once

namespace korvath {

/// Carries out the developer's shortcut on this key, if there is one. H lists them on the debug overlay.
void runDebugKey(int keyCode);

}  // namespace korvath
