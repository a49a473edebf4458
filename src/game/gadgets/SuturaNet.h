#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace reel {
class Movie;
}

namespace korvath {

class Monster;

/// A net that holds one monster still and drains it, until it is released or the monster is dead or gone.
class SuturaNet final : public platform::Sprite {
public:
    /// Freezes the victim at once.
    SuturaNet(const std::shared_ptr<Monster>& victim, double damagePerSec);

    void onUpdate(double time);
    /// Lets the victim go; the net fades and disposes itself.
    void release();

    bool isReleased() const { return isReleased_; }
    bool holds(const Monster& monster) const;

private:
    void thaw();
    void onDispose() override;

    std::weak_ptr<Monster> target_;
    double damagePerSec_;
    std::shared_ptr<reel::Movie> mc_;
    bool isReleased_ = false;
};

}  // namespace korvath
