#pragma once

#include <map>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Juggler;
}

namespace korvath {

/// A long strip of scenery that scrolls left. Each piece is shown, and animated, only while it can be on screen.
class ParallaxPlane final : public platform::Sprite {
public:
    /// Takes over the children of `source`, and its scale, and disposes it.
    explicit ParallaxPlane(platform::Sprite& source);

    /// Animated pieces play on `juggler` while they are shown.
    void addAnimationsToJuggler(const std::shared_ptr<platform::Juggler>& juggler);
    void onUpdate(double time);

    /// 0 at the start, 1 at the end; a plane that does not stop goes past 1.
    double getProgress() const;
    bool isFinalReached() const { return x() <= finalX_; }

    double speed = 300;  ///< px/s, leftward
    bool isStoppable = false;

private:
    /// Pieces by the 200 px step of the plane at which they are due.
    using Schedule = std::multimap<int, std::shared_ptr<platform::DisplayObject>>;

    int stepAt(double stageX) const;
    void setShownUpTo(Schedule& schedule, int step, bool shown);
    void animateWhileShown(platform::DisplayObject& piece);
    void onDispose() override;

    double finalX_;
    Schedule toShow_;
    Schedule toHide_;
    std::weak_ptr<platform::Juggler> juggler_;
};

}  // namespace korvath
