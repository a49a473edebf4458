#pragma once

#include <vector>

#include "ui/hud/UITipEvent.h"

namespace korvath {

/// Holds the level's tips and hands each to the HUD, once, as its marker scrolls into view.
class UITipsController {
public:
    /// Drops the tips that the last level never reached.
    void reset() { list.clear(); }
    /// `marker` is a child of a level's layout: its name tells the tip, its x the place.
    void addTipByObject(const platform::DisplayObject& marker);
    /// Once a frame, while tips are switched on.
    void onUpdate(double frontPlaneX);

private:
    std::vector<UITipEvent> list;
};

}  // namespace korvath
