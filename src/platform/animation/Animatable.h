#pragma once

namespace platform {

/// Something that a `Juggler` moves on through time.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

}  // namespace platform
