#pragma once

#include <memory>

#include "game/companions/Companion.h"

namespace korvath {

class Monster;

/// The bomber. Its gun is empty but for the bombs that trickle in over time and those that the special loads, and it
/// dashes at monsters that come too near the hero.
class CompCid final : public Companion {
public:
    void init(const CharProperties& record) override;
    void makeItSpecial() override;

private:
    void updatePassiveAbility(double time) override;
    /// The special lasts until its bombs are fired.
    void updateSpecialAbility(double time) override;

    void gainBombs(double time);
    void defendHero(double time);
    bool isWithinReach(const Monster& monster) const;
    void dashAt(const std::shared_ptr<Monster>& victim);
    void execute(const std::weak_ptr<Monster>& killTarget);

    double bombTimer_ = 0;  ///< s until the next bomb
    double killTimer_ = 0;  ///< s until the next dash may start
};

}  // namespace korvath
