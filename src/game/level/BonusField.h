#pragma once

#include <memory>
#include <string_view>

#include "game/level/SharedList.h"
#include "platform/geom/Point.h"

namespace korvath {

class Bonus;
class GamePlay;
class Monster;

/// A level's pick-ups: where they come from, who takes them and what they give.
class BonusField {
public:
    /// Chances from 0 to 1, drawn in this order.
    struct DropChances {
        double probBonus = 0;  ///< a kill drops something
        double probCoin = 0;   ///< a drop is a coin
        double probPower = 0;  ///< any other drop is fire power rather than a super-power charge
    };

    explicit BonusField(GamePlay& level) : level_(level) {}

    /// A coin gets its value here.
    void add(std::shared_ptr<Bonus> bonus);
    void spawn(std::string_view type, platform::Point point);
    void remove(Bonus& bonus);
    /// Moves every bonus; one that touches the hero or the companion is taken, one at the left edge is missed.
    void update(double time);
    void clear() { bonusList_.clear(); }

    /// Lays out the hero's starting fire power and bends the drop chances to its upgrades.
    void applyHeroUpgrades();
    void addBonusForMonsterKill(const Monster& monster);
    /// Takes fire power from the hero, down to its floor, and throws each lost level ahead to be caught again.
    void loosePower();
    void applyBonus(Bonus& bonus);

    const SharedList<Bonus>& list() const { return bonusList_; }
    /// The nearest bonus ahead of the companion, while the level's `catchBonuses` is on; else null.
    const Bonus* closestBonus() const;

    DropChances chances;

private:
    std::string_view drawDropType() const;
    void setBonusCoinRandomValue(Bonus& coin) const;
    void addStartFirePowerBonuses();
    void miss(Bonus& bonus);
    void addPower();
    void addSuperPower();
    void throwPowerAhead();

    GamePlay& level_;
    SharedList<Bonus> bonusList_;
};

}  // namespace korvath
