/*
 * Alternates between an open phase with a weak spot and a closed one without, each lasting a
 * random time. stateFunc counts down and enterPhase makes the switch, which also exchanges the
 * body box and draws new steering targets. afterMoving then measures both eye bones, so that the
 * guns follow the animation when onShootFire lets them fire.
 */
#include "enemies/bosses/MonsterBossPriomo.h"

#include "app/Vars.h"
#include "config/WorldConstants.h"

namespace korvath {
namespace {

// Before the boss's scale.
constexpr platform::Rectangle RECT_IN_OPEN{160, 72, 136, 188};
// Closed, the box reaches from 15 to 299 instead of 160 to 296, so the armour adds its width
// almost wholly on the left.
constexpr platform::Rectangle RECT_IN_CLOSED{15, 81, 284, 185};

constexpr double DEATH_FADE = 0.6;    ///< s
constexpr double START_MARGIN = 100;  ///< px
constexpr double RIGHT_MARGIN = 300;  ///< px
constexpr double LEFTMOST = 0.48 * WorldConstants::STAGE_WIDTH;
constexpr double CORE_DEPTH = 20;    ///< px that a bullet must reach into the core
constexpr double MUZZLE_AHEAD = 30;  ///< px before each eye

constexpr std::string_view SHOT_SOUND = "sfx_bosses_priomo_shot";

}  // namespace

void MonsterBossPriomo::initBoss(const BossRow& row) {
    ArmouredBoss::initBoss(row);
    weaponBottom_ = makeWeapon(row.weapon2);
    deathAnimationFadeTime = DEATH_FADE;

    // Comes first because it fills inBounds, which placeBySize needs on the next line.
    enterStateFly();
    placeBySize(inBounds.width, inBounds.height, START_MARGIN);
    horizontal.low = LEFTMOST;
    horizontal.high = Vars::VISIBLE_STAGE_X_RIGHT - RIGHT_MARGIN;
}

void MonsterBossPriomo::updateInBounds(double /*inflateRate*/) {
    // At a scale of 0.5 the open box becomes {80, 36, 68, 94}.
    inBounds =
        platform::Matrix::scaling(scaleX(), scaleY()).apply(bossStateName == FLY ? RECT_IN_OPEN : RECT_IN_CLOSED);
    placeRect();
}

std::optional<platform::Rectangle> MonsterBossPriomo::weakSpot() const {
    if (bossStateName != FLY) return std::nullopt;
    return boneBounds("boss_priomo_body7", parent()).translated(CORE_DEPTH, 0);
}

void MonsterBossPriomo::stateFunc(double time) {
    weaponBottom_->onUpdate(time);
    currentStateTimeLeft_ -= time;
    if (currentStateTimeLeft_ > 0) return;

    bossStateName == FLY ? enterStateSpecial() : enterStateFly();
}

void MonsterBossPriomo::enterStateFly() {
    enterPhase(FLY, drawTime(bossCfg.timeOpen, bossCfg.timeOpenVar));
}

void MonsterBossPriomo::enterStateSpecial() {
    enterPhase(SPECIAL, drawTime(bossCfg.timeClosed, bossCfg.timeClosedVar));
    roar();
}

void MonsterBossPriomo::enterPhase(std::string_view phase, double seconds) {
    // The phase must be set before updateInBounds, which picks the box by bossStateName.
    setNewBossState(phase);
    currentStateTimeLeft_ = seconds;
    changeYSpeed();
    changeXSpeed();
    updateInBounds();
}

void MonsterBossPriomo::afterMoving(double /*time*/) {
    updateMovementSpeed();
    updateWeaponsPoints();
}

void MonsterBossPriomo::updateWeaponsPoints() {
    mountOnEye(*weapon, "boss_priomo_eyes2");
    mountOnEye(*weaponBottom_, "boss_priomo_eyes1");
}

void MonsterBossPriomo::mountOnEye(Weapon& gun, std::string_view eyeBone) const {
    const platform::Rectangle eye = boneBounds(eyeBone, this);
    gun.positionOnChar = {eye.left() - MUZZLE_AHEAD, eye.top()};
}

void MonsterBossPriomo::shootingAction() {
    if (weapon->isReadyToShoot() || weaponBottom_->isReadyToShoot()) onShoot();
}

void MonsterBossPriomo::onShootFire() {
    fire(*weapon, SHOT_SOUND);
    // fire skips a gun that is not ready, so one wind-up serves either gun or both.
    fire(*weaponBottom_, SHOT_SOUND);
    playStateArmature();
}

}  // namespace korvath
