/*
 * Runs a boss that is wounded through a separate mite, which darts between its front and its back.
 * stateFunc counts down the phase and changeTimeState flips it, while afterMoving steers both
 * bodies and keeps the mite's muzzle up to date. The mite is a sibling in the display tree, so its
 * position, death and disposal are handled here by hand. The first frame after initBoss in which
 * Kaylus has a parent adds the mite to the level; until then there is no weak spot.
 */
#include "enemies/bosses/MonsterBossKaylus.h"

#include <algorithm>

#include "app/Vars.h"
#include "config/WorldConstants.h"
#include "game/GamePlay.h"
#include "vq/math/VQMath.h"

namespace korvath {
namespace {

using vq::VQMath;

constexpr double WIND_UP = 0.25;    ///< s
constexpr double DEATH_FADE = 0.8;  ///< s
constexpr double LEFTMOST = 0.53 * WorldConstants::STAGE_WIDTH;
constexpr double RIGHT_MARGIN = 100;  ///< px

constexpr platform::Point MITE_START{-100, 200};
constexpr double MITE_NEAREST = 50;  ///< px before or behind Kaylus
constexpr double MITE_FARTHEST = 100;
constexpr double MITE_FLOOR_CLEARANCE = 50;  ///< px above the bottom of the body box
constexpr double MITE_MUZZLE_AHEAD = 10;     ///< px
constexpr double QUICKEST_DART = 0.55;       ///< s
constexpr double SLOWEST_DART = 0.95;

}  // namespace

void MonsterBossKaylus::initBoss(const BossRow& row) {
    ArmouredBoss::initBoss(row);
    weaponSatellite_ = makeWeapon(row.weapon2);
    deathAnimationFadeTime = DEATH_FADE;
    shootingAnimationFadeTime = WIND_UP;
    weapon->positionOnChar.mulXYSelf(scaleX(), scaleY());

    satellite = std::make_shared<MBKaylusSatellite>();
    satellite->initSatellite("boss_kayl_acarus", ActorConstants::ENEMY_MONST_STATE_IDLE);
    satelliteSteering_.changeProbability = row.speedChangeProbability;
}

void MonsterBossKaylus::adjuctInBounds() {
    horizontal.low = LEFTMOST;
    horizontal.high = Vars::VISIBLE_STAGE_X_RIGHT - inBounds.width - RIGHT_MARGIN;
}

std::optional<platform::Rectangle> MonsterBossKaylus::weakSpot() const {
    if (bossStateName != FLY || !satellite->parent()) return std::nullopt;
    return satellite->bounds();
}

void MonsterBossKaylus::stateFunc(double time) {
    currentStateTimeLeft_ -= time;
    if (currentStateTimeLeft_ < 0) changeTimeState();
    weaponSatellite_->onUpdate(time);
}

void MonsterBossKaylus::changeTimeState() {
    // Read before bossStateName is overwritten, because the duration, the dart and the roar below
    // all depend on which way the phase flips.
    const bool opens = bossStateName != FLY;
    // The mite shows the change at once; the body follows after its next volley or wound.
    bossStateName = opens ? FLY : SPECIAL;
    satellite->setSatState(bossStateName);
    currentStateTimeLeft_ =
        opens ? drawTime(bossCfg.timeOpen, bossCfg.timeOpenVar) : drawTime(bossCfg.timeClosed, bossCfg.timeClosedVar);

    const double gap = VQMath::randomNum(MITE_NEAREST, MITE_FARTHEST);
    const double seconds = VQMath::randomNum(QUICKEST_DART, SLOWEST_DART);
    // Only x is tweened; moveSatellite keeps control of y. With Kaylus at 600, 200 px wide, and a
    // gap of 80, the mite heads for 520 or 880, overshooting a little because of OutBack. The goal
    // stays fixed while Kaylus moves on.
    Vars::game->juggler->tween(satellite, seconds, platform::Ease::OutBack)
        .x(opens ? x() - gap : x() + rect.width + gap);
    if (opens) roar();
}

void MonsterBossKaylus::afterMoving(double time) {
    updateMovementSpeed();
    if (!satellite->parent()) return releaseSatellite();
    updateWeaponsPoints();
    moveSatellite(time);
}

void MonsterBossKaylus::releaseSatellite() {
    if (!parent()) return;
    // A lower index is drawn further back. From index 5 the mite gets 4; the clamp covers Kaylus
    // at 0, where the result would be -1.
    parent()->addChildAt(satellite, std::max(0, parent()->getChildIndex(*this) - 1));
    satellite->setPosition(x() + MITE_START.x, y() + MITE_START.y);
    satellite->setSatState(FLY);
}

void MonsterBossKaylus::updateWeaponsPoints() {
    const platform::Rectangle mite = satellite->getBounds(this);
    weaponSatellite_->positionOnChar = {mite.left() - MITE_MUZZLE_AHEAD, mite.center().y};
}

void MonsterBossKaylus::moveSatellite(double time) {
    double height = satellite->y() + satSpeedYCurrent_ * time;
    // rect moves with Kaylus, so the limits are renewed before each steer.
    satelliteSteering_.low = rect.top();
    satelliteSteering_.high = rect.bottom() - MITE_FLOOR_CLEARANCE;
    satelliteSteering_.steer(height, satSpeedYCurrent_);
    satellite->setY(height);
}

void MonsterBossKaylus::shootingAction() {
    if (weapon->isReadyToShoot() || weaponSatellite_->isReadyToShoot()) onShoot();
}

void MonsterBossKaylus::onShoot() {
    // If both guns are ready only Kaylus winds up, yet onShootFire then fires both.
    weapon->isReadyToShoot() ? windUp(*this) : windUp(*satellite);
}

void MonsterBossKaylus::onShootFire() {
    if (fire(*weapon, "sfx_bosses_kaylus_bomb_shot")) playStateArmature();
    if (fire(*weaponSatellite_, "sfx_bosses_kaylus_bullet_shot")) satellite->playStateArmature();
}

void MonsterBossKaylus::playHitAnimation() {
    satellite->playHitAnimation();
    ArmouredBoss::playHitAnimation();
}

void MonsterBossKaylus::dieMyDarling() {
    if (!satellite->isDead) satellite->dieMyDarling();
    ArmouredBoss::dieMyDarling();
}

void MonsterBossKaylus::onDispose() {
    // satellite is still null if initBoss has not run.
    if (satellite) satellite->dispose();
    ArmouredBoss::onDispose();
}

}  // namespace korvath
