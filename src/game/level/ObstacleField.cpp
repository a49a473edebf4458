/*
 * Scrolls the obstacles, shows and removes them by their x, and deals their contact damage, all in
 * one pass of update. The same pass rebuilds the list of destructible obstacles that bullets are
 * tested against. After it, the field looks for the next obstacle beyond the right edge and has
 * the companion warn of it.
 */
#include "game/level/ObstacleField.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "game/actors/Obstacle.h"
#include "game/actors/ObstacleIndicator.h"
#include "game/companions/Companion.h"
#include "game/gadgets/HeroShield.h"
#include "game/heroes/Hero.h"
#include "sound/SoundManager.h"
#include "ui/UIController.h"

namespace korvath {

namespace {

constexpr double REMOVE_X = -200;
/// In seconds of scrolling. The warning reaches the edge just before the obstacle does.
constexpr double LOOK_AHEAD = Config::COMPANION_SHOW_OBSTACLE_TIME + 0.2;

}  // namespace

void ObstacleField::add(std::shared_ptr<Obstacle> obstacle) {
    obstacleList_.push_back(level_.bgPlaneObstacles->addChild(std::move(obstacle)));
}

void ObstacleField::remove(Obstacle& obstacle) {
    discard(obstacleList_, obstacle);
}

void ObstacleField::update(double time) {
    // remove does not touch this list, so an obstacle shot down stays in it, disposed, until the
    // next update; readers must check for that.
    obstaclesDestruct_.clear();
    forEachBackwards(obstacleList_, [&](Obstacle& obstacle) {
        obstacle.onUpdate(time);
        if (!obstacle.visible() && obstacle.x() < Config::OBSTACLE_VISIBILITY_X) {
            obstacle.setVisible(true);
        } else if (obstacle.x() < REMOVE_X) {
            // Leaves only the visitor, so a removed obstacle is neither listed as destructible nor
            // able to hurt the hero.
            return remove(obstacle);
        }
        if (obstacle.visible() && obstacle.isDestructible) obstaclesDestruct_.push_back(obstacle.sharedAs<Obstacle>());
        hurtHeroOnContact(obstacle);
    });
    if (level_.showObstacles) warnOfNext();
}

void ObstacleField::hurtHeroOnContact(Obstacle& obstacle) {
    if (level_.passObstacles || level_.isGameEnded || obstacle.hp == 0) return;
    Hero& hero = *level_.hero;
    if (!obstacle.dangerArea().touches(hero.rect)) return;

    // The shield's answer is not used: unlike a bullet or a monster, an obstacle hurts the hero
    // even through an active shield.
    if (hero.isShieldActive()) hero.shield()->onCollision(obstacle);
    // Zeroing hp makes the damage happen once: an obstacle with 30 deals 30, and from then on the
    // check at the top returns.
    hero.onHit(std::exchange(obstacle.hp, 0));
    Vars::soundManager->playFxSoundHeroDamagedObstacle(hero);
}

const Obstacle* ObstacleField::nextToAppear() const {
    // Seconds times px/s gives px: 1.2 s at 300 px/s would reach 360 px past the edge, taking in
    // an obstacle at 359 but not one at 360.
    const double range = LOOK_AHEAD * level_.bgSpeedFront;
    return nearestOf(obstacleList_, [range](const Obstacle& obstacle) {
        const double distance = obstacle.x() - Config::STAGE_VISIBLE_RIGHT;
        return distance >= 0 && distance < range ? distance : OUT_OF_REACH;
    });
}

void ObstacleField::warnOfNext() {
    if (!obstacleIndicator_) obstacleIndicator_ = std::make_shared<ObstacleIndicator>();
    if (obstacleIndicator_->isShowing()) return;
    const Obstacle* next = nextToAppear();
    if (!next) return;

    Companion& companion = *level_.companion;
    obstacleIndicator_->show(companion.rect.right(), companion.centerY(), *next);
    UIController::popMessageOverObject("OBSTACLE_WARNING", companion);
}

void ObstacleField::clear() {
    obstacleList_.clear();
    obstaclesDestruct_.clear();
    if (const auto indicator = std::exchange(obstacleIndicator_, nullptr)) indicator->dispose();
}

}  // namespace korvath
