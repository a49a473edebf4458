#pragma once

#include <string>
#include <string_view>

#include "platform/geom/Rectangle.h"
#include "platform/render/Bitmap.h"

namespace korvath::test {

class GameHarness;

/// A patch of the screen by which a button or a text is recognised from outside the program.
///
/// It is cut from the harness's picture of the same screen, so it follows every change of art and layout.
class Landmark {
public:
    /// The object at `path`, without its edges, where a moving background may show.
    Landmark(GameHarness& game, std::string_view path);
    /// `area` is on the stage.
    Landmark(GameHarness& game, std::string_view name, const platform::Rectangle& area);

    const std::string& name() const { return name_; }
    /// In pixels of the screen.
    platform::Point middle() const { return area_.center(); }
    bool isOn(const platform::Bitmap& screen) const;

private:
    std::string name_;
    platform::Rectangle area_;
    platform::Bitmap original_;  ///< the whole screen
};

}  // namespace korvath::test
