/*
 * Drives the player's character. Each update chooses firing and steering, lets the base class do
 * its part, then clamps the height and picks the flight animation. A hit is passed on to the level
 * as lost time and power. The row that init looks up feeds the weapon code and other classes
 * through upgrades, so init has to run before any of them. The shield is optional, and its updates
 * are driven from here.
 */
#include "game/heroes/Hero.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "game/Controller.h"
#include "game/GamePlay.h"
#include "game/companions/Companion.h"
#include "game/gadgets/HeroShield.h"
#include "game/weapons/Weapon.h"
#include "progression/Player.h"
#include "ui/UIController.h"
#include "ui/alerts/UITextPop.h"
#include "vq/math/VQMath.h"

namespace korvath {

using vq::VQMath;

namespace {

constexpr double DAMAGE_SPREAD = 0.3;
constexpr double FLIGHT_FADE = 0.1;  ///< s

constexpr double OUTCRY_CHANCE = 0.33;
constexpr std::uint32_t OUTCRY_COLOR = 0xCC0000;
constexpr double OUTCRY_TIME = 1.5;  ///< s

}  // namespace

Hero::Hero() {
    setPosition(Config::HERO_X_SHIFT, Config::STAGE_HEIGHT / 3);
}

void Hero::init(const CharProperties& record) {
    // First, because the gun that the base builds takes its modifiers from them.
    upgrades_ = &Config::getCfg(upgradeIdOf(record), Config::HEROES_SPECIAL_CONFIG);
    CharacterAbstract::init(record);
}

void Hero::applyInitialAbilities() {
    if (upgrades().sp_timeBonusStart > 0) Vars::game->addTime(upgrades().sp_timeBonusStart);
}

void Hero::applyWeaponSpecialAbilities() {
    if (!weapon) return;
    const HeroSpecialRow& row = upgrades();
    // Damage, fire rate and power bullets are multiplied onto what the gun already has, so a
    // second call on the same gun would count them twice. The other fields are simply overwritten.
    weapon->ammoHpMultiplier *= row.sp_weaponDamageMult;
    weapon->setFireRate(weapon->fireRate() * row.sp_fireRateMult);
    weapon->powerShotNumber = row.sp_powerShotNumber;
    weapon->powerBulletMultiplier *= row.sp_powershotMult;
    weapon->bombExplosionRadiusMult = row.sp_bombExplosionRadiusMult;
    weapon->bombExplosionBonusChance = row.sp_bombExplosionBonusChance;
    weapon->bombExplosionRadiusBonusMult = row.sp_bombExplosionRadiusBonusMult;
}

void Hero::updateWeaponLevel() {
    CharacterAbstract::updateWeaponLevel();
    // While the level is being built it has no hero yet; its builder sees to the first gun.
    const GamePlay& level = *Vars::game;
    if (level.hero.get() == this) level.companion->applyWeaponSpecialAbilities();
}

void Hero::onUpdate(double time) {
    setFiring(Vars::game->isThereAnythingToShootAt());
    // The shield settles on the hit box of the frame before, so it trails a fast hero by one frame.
    if (shield_) shield_->onUpdate(time);
    // Either the hero heads for the height of the touch, or it rises while the screen is pressed
    // and sinks otherwise.
    if (Vars::player->controlAbsolutePosition) {
        steerToTouch(time);
    } else {
        accelerate(Vars::controller->tapDown ? UP : DOWN);
    }
    CharacterAbstract::onUpdate(time);
    // After the base update, so that the height it leaves is the one that gets clamped.
    stayOnStage();
    if (!isFlinching()) animateFlight(std::abs(speed.y()) <= HOVER_SHARE * maxSpeedY, FLIGHT_FADE);
}

void Hero::steerToTouch(double time) {
    const double way = Vars::controller->tapY - centerY();
    // Within one frame's reach the speed is set to cover just the way that is left, where
    // accelerating could overshoot and swing about the touch. With maxSpeedY 600 and a 0.02 s
    // frame the reach is 12 px, so 6 px left gives a speed of 300. A zero time fails the strict
    // comparison, so the division below never meets it.
    if (std::abs(way) < maxSpeedY * time) {
        speed.setY(way / time);
    } else {
        accelerate(way > 0 ? DOWN : UP);
    }
}

void Hero::stayOnStage() {
    if (y() >= MIN_Y && y() <= MAX_Y) return;
    setY(std::clamp(y(), MIN_Y, MAX_Y));
    // Otherwise speed built up against the edge would delay the hero when the player turns back.
    speed.setY(0);
}

void Hero::onHit(double hitHp) {
    GamePlay& level = *Vars::game;
    // A contact without damage must not shake the level or cost power, and nothing counts once the
    // game has ended.
    if (hitHp == 0 || level.isGameEnded) return;

    level.shakeMe();
    level.addTime(-hitHp * (1 + VQMath::randomSpread(DAMAGE_SPREAD)));
    level.loosePower();
    playHitAnimation();
    if (VQMath::randomProb(OUTCRY_CHANCE)) {
        UIController::popMessageOverObject(UITextPop::BADMESSAGE, *this, Direction::Up, OUTCRY_COLOR, OUTCRY_TIME);
    }
}

void Hero::playHitAnimation() {
    // A hit during a flinch does not start it over.
    if (!isFlinching()) flinch();
}

void Hero::playStateArmature(double fadeTime) {
    playArmature(visualStatePrev, fadeTime);
}

void Hero::updateInBounds(double inflateRate) {
    if (!parent()) return;
    CharacterAbstract::updateInBounds(inflateRate);
    // A quarter of the width goes from each side, so a box 120 px wide keeps its middle 60 px.
    inBounds = inBounds.inflated(-inBounds.width / 4, 0);
    placeRect();
}

void Hero::setShield(std::shared_ptr<HeroShield> shield) {
    shield_ = std::move(shield);
    shield_->activate();
    // A zero-time step puts the shield on the hero before it joins the plane. It has to follow
    // activate, because an empty shield ignores updates.
    shield_->onUpdate(0);
    // Index 0 puts it behind whatever is already on the plane.
    Vars::game->bulletsPlane->addChildAt(shield_, 0);
}

bool Hero::isShieldActive() const {
    return shield_ && shield_->isActive();
}

void Hero::onDispose() {
    shield_.reset();
    CharacterAbstract::onDispose();
}

}  // namespace korvath
