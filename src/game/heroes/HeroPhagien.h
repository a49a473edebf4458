#pragma once

#include <memory>
#include <vector>

#include "game/heroes/Hero.h"
#include "game/heroes/Tentacle.h"

namespace korvath {

/// The hero that fights at close range with three to five tentacles, and has a gun only at high fire power.
class HeroPhagien final : public Hero {
public:
    void init(const CharProperties& record) override;
    void onUpdate(double time) override;

    /// Whether one of the tentacles is reaching for this actor or holding it.
    bool isAfter(const AbstractInteractive& actor) const;

private:
    void setUpTentacles();
    void onDispose() override;

    std::vector<std::unique_ptr<Tentacle>> tentacles_;
};

}  // namespace korvath
