#pragma once

#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace korvath {

struct TutorialRow;

/// A tip that waits for its place in the level to scroll into view.
struct UITipEvent {
    /// `markerX` is that place on the front plane.
    UITipEvent(const TutorialRow& row, double markerX);

    std::string id;
    std::string charName;                              ///< who speaks
    std::string message;                               ///< text id
    std::shared_ptr<platform::DisplayObject> picture;  ///< null if the tip has none
    double x;                                          ///< the tip is due once the front plane is left of this
};

}  // namespace korvath
