/*
 * Reads the running level into a Sight of things with a place, a speed and a weight. glance goes
 * through the kinds of actors, and note gets an actor's speed by comparing its place with that of
 * the glance before, which needs glances one interval apart. Whether the special is called for is
 * settled last, since that counts the targets found.
 */
#include "support/autopilot/Eyes.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/bosses/ArmouredBoss.h"
#include "game/GamePlay.h"
#include "game/actors/Bonus.h"
#include "game/actors/Obstacle.h"
#include "game/companions/Companion.h"
#include "game/heroes/Hero.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Weapon.h"
#include "progression/Player.h"

namespace korvath::test {

using platform::Point;
using platform::Rectangle;

namespace {

// What things are worth, in seconds of mission time.
constexpr double LOST_FIRE_POWER = 1;  ///< on top of what any hit costs
constexpr double COIN = 0.15;
constexpr double POWER_UP = 1;
constexpr double KILL = 0.7;
constexpr double BREACH = 1.5;
constexpr double WEAK_SPOT = 3;
constexpr double CLOSED_BOSS = 0.3;  ///< enough to wait in front of it

constexpr double FASTEST_THING = 1500;  ///< px/s; what seems faster has jumped
constexpr Point TENTACLE_VELOCITY{1200, 0};
constexpr std::size_t CROWD = 5;

Rectangle screen() {
    return Rectangle::fromEdges(Vars::VISIBLE_STAGE_X_LEFT, 0, Vars::VISIBLE_STAGE_X_RIGHT, Config::STAGE_HEIGHT);
}

// An armoured boss gives its own spot; any other is weak all over while vulnerable, and nowhere
// otherwise.
std::optional<Rectangle> weakSpotOf(const MonsterBoss& boss) {
    if (const auto* armoured = dynamic_cast<const ArmouredBoss*>(&boss)) return armoured->weakSpot();
    return boss.isVulnerable() ? std::optional(boss.rect) : std::nullopt;
}

}  // namespace

Sight Eyes::glance() {
    // Must come first: the latest places become the old ones and the new map starts empty, so an
    // actor not noted this time starts afresh if it returns.
    lastPlaces_ = std::exchange(places_, {});
    Sight sight;
    sight.ship = lookAtHero();
    lookAtObstacles(sight);
    lookAtMonsters(sight);
    lookAtBoss(sight);
    lookAtBullets(sight);
    lookAtBonuses(sight);
    sight.callsForSpecial = isTimeForSpecial(sight);
    return sight;
}

Sight::Ship Eyes::lookAtHero() const {
    const Hero& hero = *level_.hero;
    Sight::Ship ship{.y = hero.y(),
                     .speed = hero.speed.y(),
                     .maxSpeed = hero.maxSpeedY,
                     .acceleration = hero.maxAccelerationY,
                     .box = hero.inBounds.translated(hero.x(), 0),
                     .muzzle = hero.inBounds.translated(hero.x(), 0).center(),
                     .shotVelocity = TENTACLE_VELOCITY};
    // Without a weapon, shots count as starting from the body's centre at TENTACLE_VELOCITY.
    if (const Weapon* gun = hero.weapon.get()) {
        ship.muzzle = {hero.x() + gun->positionOnChar.x() * hero.scaleX(), gun->positionOnChar.y() * hero.scaleY()};
        ship.shotVelocity = {gun->bulletSpeed.x(), gun->bulletSpeed.y()};
    }
    return ship;
}

void Eyes::lookAtObstacles(Sight& sight) {
    for (const auto& obstacle : level_.obstacles.list()) {
        if (!obstacle->visible() || obstacle->hp == 0) continue;
        const Rectangle area = obstacle->dangerArea();
        if (!area.touches(screen())) continue;
        const double harm = obstacle->hp + LOST_FIRE_POWER;
        note(sight.hazards, obstacle, area, harm);
        if (obstacle->isDestructible) note(sight.targets, obstacle, area, BREACH);
        if (!obstacle->isMoving) continue;

        const Rectangle pose = area.translated(-obstacle->x(), 0);
        // The pose is stored at the first sight and widened by later ones: seen at heights 100 to
        // 140 and then 130 to 170, the sweep covers 100 to 170. Taking x off keeps the obstacle's
        // travel from stretching it.
        Rectangle& sweep = sweeps_.try_emplace(obstacle, pose).first->second;
        sweep = sweep.united(pose);
        // The sweep already covers movement up and down, so its speed is along x alone, scaled by
        // timeMultiplier to real time. It bypasses note, and so counts from the first glance.
        sight.hazards.push_back(
            {sweep.translated(obstacle->x(), 0), {obstacle->speed.x() * level_.timeMultiplier, 0}, harm});
    }
}

void Eyes::lookAtMonsters(Sight& sight) {
    for (const auto& monster : level_.activeMonsters()) {
        if (monster->isBoss || monster->isDead) continue;
        note(sight.targets, monster, monster->rect, KILL);
        // A monster without close attacks, or a frozen one, is only a target.
        if (monster->closeAttacks > 0 && !monster->isFrozen) {
            note(sight.hazards, monster, monster->rect, monster->hitPower + LOST_FIRE_POWER);
        }
    }
}

void Eyes::lookAtBoss(Sight& sight) {
    const auto& boss = level_.boss;
    if (!boss || boss->isDead) return;
    const auto spot = weakSpotOf(*boss);
    note(sight.targets, boss, spot.value_or(boss->rect), spot ? WEAK_SPOT : CLOSED_BOSS);
}

void Eyes::lookAtBullets(Sight& sight) {
    for (const auto& bullet : level_.bullets.enemyBullets()) {
        note(sight.hazards, bullet, bullet->rect, bullet->hp + LOST_FIRE_POWER);
    }
}

void Eyes::lookAtBonuses(Sight& sight) {
    for (const auto& bonus : level_.bonuses.list()) {
        note(sight.prizes, bonus, bonus->rect, bonus->isCoin() ? COIN : POWER_UP);
    }
}

bool Eyes::isTimeForSpecial(const Sight& sight) const {
    if (Vars::player->superPowers() == 0 || level_.companion->isSpecialAbilityActivated()) return false;
    // A boss overrides the crowd. Targets include destructible obstacles, so three monsters and
    // two of those are enough.
    return level_.boss ? weakSpotOf(*level_.boss).has_value() : sight.targets.size() >= CROWD;
}

void Eyes::note(std::vector<Sight::Thing>& things, const Actor& actor, const Rectangle& box, double weight) {
    if (!box.touches(screen())) return;
    // The shared pointer as key keeps the actor alive, so no new actor can turn up at its address
    // and inherit its place.
    places_[actor] = box.center();
    const auto last = lastPlaces_.find(actor);
    if (last == lastPlaces_.end()) return;
    const Point velocity = (box.center() - last->second) * (1 / interval_);
    // A jump of 200 px in 0.1 s makes 2000 px/s and is left out, but its new place is kept, so the
    // next glance measures from there.
    if (velocity.length() < FASTEST_THING) things.push_back({box, velocity, weight});
}

}  // namespace korvath::test
