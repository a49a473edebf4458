/*
 * Gives bosses their shared frame loop, steering, shooting and damage. On each frame a living boss
 * runs its current state function, then the common monster update, then its weapon, then
 * afterMoving. Its animation name is kept in bossStateName, to which it returns after a shot. Hits
 * count only while isVulnerable agrees, and the death sequence runs once.
 */
#include "enemies/bosses/MonsterBoss.h"

#include "app/Vars.h"
#include "config/ArtNames.h"
#include "config/WorldConstants.h"
#include "game/GamePlay.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Weapon.h"
#include "progression/AchievementController.h"
#include "sound/SoundManager.h"
#include "vq/math/VQMath.h"

namespace korvath {
namespace {

constexpr double WIND_UP = 0.35;        ///< s
constexpr double DEATH_FADE = 0.9;      ///< s
constexpr double Y_CONSTRAINTS = 0.15;  ///< share of its height that a boss keeps free above and below
constexpr double SWAY = 20;             ///< px either way, unless a boss sets a range of its own

}  // namespace

MonsterBoss::MonsterBoss() {
    isBoss = true;
    speed.zero();
    shootingAnimationFadeTime = WIND_UP;
    deathAnimationFadeTime = DEATH_FADE;
}

void MonsterBoss::initBoss(const BossRow& row) {
    bossCfg = row;
    id = _nameOnMap = row.id;
    hp = hpMax = row.hp;
    weapon = makeWeapon(row.weapon);

    horizontal.maxTarget = row.speedXMax;
    vertical.maxTarget = row.speedYMax;
    horizontal.changeProbability = vertical.changeProbability = row.speedChangeProbability;

    setScale(row.scale);
    addBossArmature(id);
}

void MonsterBoss::addBossArmature(std::string_view bossId) {
    attachArmature(ArtNames::bossRig(bossId));
    joinSkeletonClock();
    playArmature(bossStateName);
}

void MonsterBoss::updateInBounds(double inflateRate) {
    if (!parent()) return;
    const double fullWidth = width();
    const double fullHeight = height();
    placeBySize(fullWidth, fullHeight);

    // A deflation rate of 0.8 gives (0.8 - 1) / 2 = -0.1, which takes a tenth off each side and
    // leaves 0.8 of the size.
    const double rate = inflateRate == DEFAULT_INFLATE_RATE ? (defaultRectangleDeflationRate - 1) / 2 : inflateRate;
    inBounds = platform::Rectangle{0, 0, fullWidth, fullHeight}.inflated(fullWidth * rate, fullHeight * rate);
    // This has to come before placeRect, so that the hit box is placed with the adjusted bounds.
    adjuctInBounds();
    placeRect();
}

void MonsterBoss::placeBySize(double width, double height, double margin) {
    setPosition(Vars::VISIBLE_STAGE_X_RIGHT - width - margin, (WorldConstants::STAGE_HEIGHT - height) / 2);
    // The limits are for the top edge, so the height is taken off the lower one. If the stage were
    // 600 high and the boss 200, it would range from 30 to 370.
    vertical.low = height * Y_CONSTRAINTS;
    vertical.high = WorldConstants::STAGE_HEIGHT - height - vertical.low;
    horizontal.low = x() - SWAY;
    horizontal.high = x() + SWAY;
}

void MonsterBoss::narrowBody(double from, double share) {
    // The shift needs the old width, so it comes first: 200 wide, from 0.25 and share 0.5 move the
    // left edge by 50 and leave 100.
    inBounds.x += inBounds.width * from;
    inBounds.width *= share;
}

void MonsterBoss::onUpdate(double time) {
    // A dead boss still needs the common update for its skeleton, but it no longer moves or
    // shoots.
    if (isDead) return Monster::onUpdate(time);
    stateFunc(time);
    Monster::onUpdate(time);
    shootingAction();
    afterMoving(time);
}

void MonsterBoss::steerHorizontally() {
    // Position and speed are copied out because steer changes both in place; the results are then
    // written back.
    double place = x();
    double pace = speed.x();
    horizontal.steer(place, pace);
    setX(place);
    speed.setX(pace);
}

void MonsterBoss::steerVertically() {
    double place = y();
    double pace = speed.y();
    vertical.steer(place, pace);
    setY(place);
    speed.setY(pace);
}

void MonsterBoss::updateMovementSpeed() {
    steerVertically();
    steerHorizontally();
}

void MonsterBoss::shootingAction() {
    if (isShooting && weapon && weapon->isReadyToShoot()) onShoot();
}

void MonsterBoss::onShootFire() {
    // False also covers a missing weapon, which the next check would otherwise dereference.
    if (!fireMainWeapon()) return;
    // Like any monster, it gives its weapon up once it has fired from too far left.
    if (x() <= weapon->minShootX) weapon.reset();
}

bool MonsterBoss::fireMainWeapon() {
    if (isDead || !weapon) return false;
    fire(*weapon);
    playStateArmature();
    return true;
}

std::unique_ptr<Weapon> MonsterBoss::makeWeapon(std::string_view weaponId) const {
    return weaponId.empty() ? nullptr : std::make_unique<Weapon>(*this, weaponId);
}

bool MonsterBoss::fire(Weapon& gun, std::string_view sound) {
    if (!gun.isReadyToShoot()) return false;
    gun.fireOnce();
    if (!sound.empty()) Vars::soundManager->playFxSound(sound);
    return true;
}

bool MonsterBoss::checkHit(const Bullet& bullet) {
    return touches(bullet);
}

void MonsterBoss::onHit(double hitHp) {
    // A hit of zero is dropped here too, so that it causes no sound, health bar or flinch.
    if (isDead || hitHp == 0 || !isVulnerable()) return;
    hp -= hitHp * locustDamageModifier * bossGammaDamageMultiplier;
    isDead = hp <= 0;

    if (isDead) {
        Vars::soundManager->playFxSoundBossKilled(*this);
        // Reported from here, so that it counts once whatever dealt the blow; but not after the mission is lost.
        if (!Vars::game->isGameEnded) Vars::achievementsController->onBossKill(*this);
        dieMyDarling();
    } else {
        Vars::soundManager->playFxSoundBossDamaged(*this);
        showHealth();
        playHitAnimation();
    }
}

void MonsterBoss::dieMyDarling() {
    // The killing hit has already set isDead, so a flag of its own is needed to tell whether the
    // death animation has been started.
    if (isTotallyDead_) return;
    isTotallyDead_ = true;
    playDeath(1);
}

void MonsterBoss::setNewBossState(std::string_view name) {
    // A state change that arrives late must not replace the death animation.
    if (isDead) return;
    bossStateName = name;
    playStateArmature();
}

void MonsterBoss::playStateArmature(double fadeTime) {
    if (!isDead) playArmature(bossStateName, fadeTime);
}

void MonsterBoss::roar() {
    Vars::soundManager->playFxSoundBossRoar(*this);
}

double MonsterBoss::drawTime(double base, double spread) {
    // A base of 3 with a spread of 1 gives a time between 2 and 4.
    return base + vq::VQMath::randomSpread(spread);
}

}  // namespace korvath
