#pragma once

#include "platform/display/Sprite.h"

namespace korvath {

/// The bar that shows over a monster for a moment after each hit.
class HealthBar final : public platform::Sprite {
public:
    /// It starts hidden.
    HealthBar();

    /// Shows `ratio` of the bar, never less than a sliver, and fades out over `fadeTime` seconds.
    void show(double ratio, double fadeTime = 2);

    platform::DisplayObjectPtr bar;
};

}  // namespace korvath
