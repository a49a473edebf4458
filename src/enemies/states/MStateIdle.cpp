/*
 * Holds a monster back until it has scrolled to the edge of the screen, then hands it to its next
 * state. Entering swaps its own velocity for the level's scroll speed, and leaving swaps it back,
 * so both must run as a pair.
 */
#include "enemies/states/MStateIdle.h"

#include <cmath>

#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/Monster.h"
#include "vq/math/VQMath.h"

namespace korvath {
namespace {

constexpr double DIVE_END_Y = Config::STAGE_HEIGHT * 0.5;
constexpr double DIVE_END_SPREAD = Config::STAGE_HEIGHT * 0.4;

}  // namespace

MStateIdle::MStateIdle(Monster& monster) : MStateAbstract(monster) {
    animationId = Config::ENEMY_MONST_STATE_IDLE;
}

void MStateIdle::onEnter() {
    monsterSpeed_ = slave.speed;
    triggerY_.reset();
    slave.speed = {-Vars::currentLevelCfg->speed, 0};
    slave.setVisible(false);
}

void MStateIdle::update(double time) {
    if (triggerY_) {
        // The tolerance is the way covered in one update, so that the dive cannot step over its
        // end: at 300 per second and 0.02 seconds it is 6.
        if (std::abs(slave.y() - *triggerY_) <= std::abs(slave.speed.y() * time)) wake();
    } else if (slave.x() <= Config::ENEMY_IDLE_EXIT_X) {
        const bool isWithinStage = slave.y() > 0 && slave.y() < Config::STAGE_HEIGHT;
        // A height of exactly 0 or STAGE_HEIGHT counts as outside and starts a dive.
        isWithinStage ? wake() : startDive();
    }
}

void MStateIdle::onExit() {
    slave.speed = monsterSpeed_;
    slave.onActivation();
}

void MStateIdle::wake() {
    appear();
    setAnotherState(nextState.lock());
}

void MStateIdle::appear() {
    slave.setVisible(true);
    slave.joinSkeletonClock();
}

void MStateIdle::startDive() {
    appear();
    triggerY_ = DIVE_END_Y + vq::VQMath::randomSpread(DIVE_END_SPREAD);
    slave.speed.setY(slave.y() > *triggerY_ ? -Config::ENEMY_IDLE_SPEED_Y : Config::ENEMY_IDLE_SPEED_Y);
}

}  // namespace korvath
