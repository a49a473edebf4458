#pragma once

#include "game/level/SharedList.h"
#include "platform/display/Sprite.h"

namespace reel {
class Library;
}

namespace korvath {

class GarbagePiece;

/// The band of drifting pieces between the mid and the front plane. Those that leave are replaced from the right.
class GarbagePlane final : public platform::Sprite {
public:
    /// Starts full, with the pieces spread over the stage. `frontSpeed` is in px/s.
    GarbagePlane(int chapter, double frontSpeed);

    void onUpdate(double time);

private:
    GarbagePiece& createGarbage();
    void onDispose() override;

    std::shared_ptr<reel::Library> library_;
    int chapter_;
    double frontSpeed_;
    SharedList<GarbagePiece> garbageList_;
};

}  // namespace korvath
