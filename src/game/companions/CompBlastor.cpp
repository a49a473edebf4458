/*
 * While the special runs, each update adds one clone until the configured number is reached and
 * moves those already there. The base class's countdown ends the special; specialAbilityOff() then
 * sends the clones away and empties the list, so the next special starts from lane 0 again.
 */
#include "game/companions/CompBlastor.h"

#include "config/Config.h"
#include "game/companions/CompBlastorClone.h"

namespace korvath {

namespace {

constexpr double FIRST_LANE_Y = 50;
constexpr double SET_BACK = 0.2;        ///< of Blastor's width: clones line up a little behind it
constexpr double FLIGHT_TIME = 0.3;     ///< s to the first lane
constexpr double FLIGHT_LAG = 1.0 / 3;  ///< s more to each further one

}  // namespace

void CompBlastor::updateSpecialAbility(double time) {
    if (clones_.length() < specialCfg().blastor.clones) addClone();
    forEachBackwards(clones_, [time](CompBlastorClone& clone) { clone.onUpdate(time); });
    // Comes last because it may end the special and clear the list; a clone added after that would
    // outlive the special.
    Companion::updateSpecialAbility(time);
}

void CompBlastor::addClone() {
    const BlastorAbility& ability = specialCfg().blastor;
    const int lane = clones_.length();
    const auto clone = clones_.emplace_back(std::make_shared<CompBlastorClone>(props(), ability.cloneWeapon));
    clone->setPosition(position());
    parent()->addChildAt(clone, parent()->getChildIndex(*this));
    // With 4 clones, lane 2 lies at 50 plus half the stage height, and the flight there takes 0.3
    // + 2/3, about 0.97 s.
    clone->flyIn({x() - SET_BACK * width(), FIRST_LANE_Y + lane * Config::STAGE_HEIGHT / ability.clones},
                 FLIGHT_TIME + lane * FLIGHT_LAG);
}

void CompBlastor::specialAbilityOff() {
    Companion::specialAbilityOff();
    forEachBackwards(clones_, [](CompBlastorClone& clone) { clone.die(); });
    clones_.clear();
}

void CompBlastor::onDispose() {
    forEachBackwards(clones_, [this](CompBlastorClone& clone) { discard(clones_, clone); });
    Companion::onDispose();
}

}  // namespace korvath
