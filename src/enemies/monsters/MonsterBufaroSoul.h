#pragma once

#include "platform/animation/Animatable.h"
#include "platform/display/Image.h"

namespace korvath {

/// What is left of a Bufaro: it rises ever faster, sways, fades, and disposes itself.
class MonsterBufaroSoul final : public platform::Image, public platform::Animatable {
public:
    explicit MonsterBufaroSoul(platform::TexturePtr texture);

    void advanceTime(double time) override;
    void deleteMe() { dispose(); }

private:
    double speedY_;     ///< px/s
    double rotaSpeed_;  ///< rad/s
};

}  // namespace korvath
