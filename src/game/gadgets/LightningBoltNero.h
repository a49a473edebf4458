#pragma once

#include <memory>

#include "game/gadgets/LightningBolt.h"
#include "platform/animation/Animatable.h"

namespace korvath {

class AbstractInteractive;

/// One strike of Nero's chain: a brief bolt that stays on the two actors it joins for as long as they live.
class LightningBoltNero final : public LightningBolt, public platform::Animatable {
public:
    LightningBoltNero(std::weak_ptr<AbstractInteractive> orig, std::weak_ptr<AbstractInteractive> dest);

    void advanceTime(double time) override;

private:
    std::weak_ptr<AbstractInteractive> orig_;
    std::weak_ptr<AbstractInteractive> dest_;
    platform::Point end_;
};

}  // namespace korvath
