#pragma once

#include <map>
#include <memory>

#include "support/autopilot/Sight.h"

namespace korvath {
class AbstractInteractive;
class GamePlay;
}  // namespace korvath

namespace korvath::test {

/// Watches a level as a player does: nothing beyond the edges of the screen, and no knowledge of what a thing will do.
///
/// A thing's course is judged from two glances, so it goes unheeded at the first.
class Eyes {
public:
    /// `interval` is the time from one glance to the next, in seconds.
    Eyes(const GamePlay& level, double interval) : level_(level), interval_(interval) {}

    Sight glance();

private:
    using Actor = std::shared_ptr<AbstractInteractive>;

    Sight::Ship lookAtHero() const;
    void lookAtObstacles(Sight& sight);
    void lookAtMonsters(Sight& sight);
    void lookAtBoss(Sight& sight);
    void lookAtBullets(Sight& sight);
    void lookAtBonuses(Sight& sight);
    bool isTimeForSpecial(const Sight& sight) const;

    /// Adds the actor to `things`, if it is on screen and was so at the last glance.
    void note(std::vector<Sight::Thing>& things, const Actor& actor, const platform::Rectangle& box, double weight);

    const GamePlay& level_;
    const double interval_;
    std::map<Actor, platform::Point> places_;
    std::map<Actor, platform::Point> lastPlaces_;
    /// All that each moving obstacle has been seen to cover, and so may cover again. Its x is relative.
    std::map<Actor, platform::Rectangle> sweeps_;
};

}  // namespace korvath::test
