#pragma once

#include <memory>
#include <vector>

#include "game/companions/Companion.h"

namespace korvath {

class Monster;

/// The scout: it fetches bonuses and warns of obstacles. Its special is a lightning that leaps from monster to monster.
class CompNero final : public Companion {
public:
    void applyWeaponSpecialAbilities() override;
    void applyInitialAbilities() override;
    /// During a chain this starts it over.
    void makeItSpecial() override;

private:
    void updateDestinationY() override;
    /// The special lasts until its bolts are thrown or every monster has been struck.
    void updateSpecialAbility(double time) override;

    bool hasStruck(const Monster& monster) const;
    void strike(const std::shared_ptr<Monster>& victim);

    int boltsLeft_ = 0;
    double boltsPause_ = 0;                        ///< s until the next bolt
    std::vector<std::weak_ptr<Monster>> targets_;  ///< struck by this chain, in order
};

}  // namespace korvath
