/*
 * Runs a boss whose three orbiting satellites take turns to attack and be hurt. In a living frame
 * afterMoving steers, settles in mActive whose turn it is, turns the orbit and then runs that
 * satellite's gun or births. Attacks go through windUpActive, which delays them and drops them if
 * either party has died meanwhile. A hit wounds both the satellite in mActive and Agmon; with
 * mActive null, the body itself is the target. initBoss must come first, as satellites and weapons
 * are used without null checks.
 */
#include "enemies/bosses/MonsterBossAgmon.h"

#include <algorithm>

#include "app/Vars.h"
#include "config/WorldConstants.h"
#include "enemies/HealthBar.h"
#include "game/GamePlay.h"
#include "vq/math/VQMath.h"

namespace korvath {
namespace {

using vq::VQMath;

// The value is also the index into satellites and the multiplier of SPACING, so the order fixes
// the starting angles: 0, 120 and 240 degrees. The picture names count from 1 instead.
enum Role { STAR_THROWER, BOMBER, BREEDER };

constexpr double WIND_UP = 0.1;         ///< s
constexpr double NEWBORN_GROWTH = 0.2;  ///< s
constexpr double STARS_AHEAD = 30;      ///< px before their satellite
constexpr double SPACING = 120;         ///< degrees between satellites

constexpr double BODY_SHARE = 0.65;
constexpr platform::Point BODY_SHIFT{20, 30};
constexpr double LEFTMOST = 0.6 * WorldConstants::STAGE_WIDTH;
constexpr double RIGHT_MARGIN = 100;  ///< px
constexpr double ORBIT_MARGIN = 50;   ///< px
constexpr double BAR_GAP = 6;         ///< px between the orbit and Agmon's health bar

}  // namespace

void MonsterBossAgmon::initBoss(const BossRow& row) {
    ArmouredBoss::initBoss(row);
    weapon1_ = makeWeapon(row.weapon1);
    weapon2_ = makeWeapon(row.weapon2);
    shootingAnimationFadeTime = WIND_UP;
    display()->alignPivot();

    for (const Role role : {STAR_THROWER, BOMBER, BREEDER}) {
        satellites[role] = createSatellite(role);
        // onHit charges a satellite's wound to Agmon as well, so its pool has to contain theirs:
        // 100 for the body and 50 per satellite make 250.
        hpMax += row.hpSatellite;
    }
    hp = hpMax;
    mActive = satellites.front().get();
}

std::shared_ptr<MBAgmonSatellite> MonsterBossAgmon::createSatellite(int index) {
    const std::string number = std::to_string(index + 1);
    const auto satellite = std::make_shared<MBAgmonSatellite>();
    satellite->initSatellite("boss_agmon_m" + number, FLY);
    satellite->id = "SATELLITE_" + number;
    satellite->hp = satellite->hpMax = bossCfg.hpSatellite;
    setSatelliteAngle(*satellite, VQMath::toRadians(index * SPACING));
    return addChild(satellite);
}

void MonsterBossAgmon::setSatelliteAngle(MBAgmonSatellite& satellite, double radians) const {
    satellite.setOrbit(radians, bossCfg.satelliteDistance);
}

void MonsterBossAgmon::addSatelliteAngle(MBAgmonSatellite& satellite, double radians) const {
    setSatelliteAngle(satellite, satellite.currentAngle() + radians);
}

void MonsterBossAgmon::updateInBounds(double /*inflateRate*/) {
    if (!parent()) return;
    const platform::Rectangle picture = display()->getBounds(parent());
    placeBySize(picture.width, picture.height);

    // Half extents, because inflated grows a rectangle on either side: a picture 200 px wide gives
    // 65, so a box of 130 around BODY_SHIFT.
    const platform::Point half = platform::Point{picture.width, picture.height} * (BODY_SHARE / 2);
    inBounds = platform::Rectangle{BODY_SHIFT.x, BODY_SHIFT.y}.inflated(half.x, half.y);
    adjuctInBounds();
    placeRect();
}

void MonsterBossAgmon::adjuctInBounds() {
    const double radius = inBounds.width / 2;
    horizontal.low = LEFTMOST + radius;
    horizontal.high = Vars::VISIBLE_STAGE_X_RIGHT - RIGHT_MARGIN - radius;
    // Room for the whole orbit, not just the body: with a radius of 65 and a satellite distance of
    // 100, Agmon stays 215 px from the top and bottom.
    vertical.low = radius + bossCfg.satelliteDistance + ORBIT_MARGIN;
    vertical.high = WorldConstants::STAGE_HEIGHT - vertical.low;
}

void MonsterBossAgmon::afterMoving(double time) {
    updateMovementSpeed();
    checkActiveSatellite();
    // With no satellite on guard the body can be hurt, and shows it.
    if (const auto look = mActive ? FLY : SPECIAL; look != bossStateName) setNewBossState(look);

    const double turn = VQMath::toRadians(bossCfg.satelliteAngleSpeed) * time;
    for (const auto& satellite : satellites) {
        if (!satellite->isDead) addSatelliteAngle(*satellite, turn);
    }

    if (mActive == satellites[STAR_THROWER].get()) runGun(*weapon1_, STARS_AHEAD, "sfx_bosses_agmon_bulletstorm", time);
    if (mActive == satellites[BOMBER].get()) runGun(*weapon2_, 0, "sfx_bosses_agmon_shot", time);
    if (mActive == satellites[BREEDER].get()) runBirths(time);
}

// Under the orbit, clear of every satellite: over the body it would be taken for the bar of the satellite passing over
// the top.
platform::Point MonsterBossAgmon::healthBarPlace() const {
    double reach = 0;
    for (const auto& satellite : satellites) reach = std::max(reach, satellite->height() / 2);
    // The bar is drawn above its origin.
    const double barTop = healthBar->getBounds(healthBar.get()).top() * healthBar->scaleY();
    // barTop is negative, so subtracting it moves the origin down: at -12 the origin sits 12 px
    // lower and the bar's top edge keeps the full BAR_GAP.
    return {x(), y() + bossCfg.satelliteDistance + reach + BAR_GAP - barTop};
}

bool MonsterBossAgmon::satellitesAlive() const {
    return std::ranges::any_of(satellites, [](const auto& satellite) { return !satellite->isDead; });
}

bool MonsterBossAgmon::canIbeActive(const MBAgmonSatellite& satellite) const {
    const double angle = satellite.currentAngle();
    return !satellite.isDead && angle > VQMath::toRadians(bossCfg.activeAngleFrom) &&
           angle <= VQMath::toRadians(bossCfg.activeAngleTo);
}

void MonsterBossAgmon::checkActiveSatellite() {
    if (mActive && canIbeActive(*mActive)) return;
    const auto next = std::ranges::find_if(satellites, [this](const auto& other) { return canIbeActive(*other); });
    // Until another comes round, the one that has left the front keeps its turn.
    if (next != satellites.end()) mActive = next->get();
    for (const auto& satellite : satellites) satellite->setSatState(satellite.get() == mActive ? SPECIAL : FLY);
}

void MonsterBossAgmon::runGun(Weapon& gun, double muzzleAhead, std::string_view sound, double time) {
    // The gun is updated only during its satellite's turn. Readiness is tested here to start the
    // wind-up and again in fire when it ends.
    gun.onUpdate(time);
    if (!gun.isReadyToShoot()) return;
    windUpActive([&gun, muzzleAhead, sound](const MBAgmonSatellite& satellite) {
        // Set at the moment of firing, since the satellite goes on circling during the wind-up.
        gun.positionOnChar = {satellite.x() - muzzleAhead, satellite.y()};
        fire(gun, sound);
    });
}

void MonsterBossAgmon::runBirths(double time) {
    birthPauseTimeLeft_ -= time;
    if (birthPauseTimeLeft_ < 0) onBirth();
}

void MonsterBossAgmon::onBirth() {
    // Drawn before the wind-up: a countdown left below zero would start another birth on every
    // frame until this one is delivered.
    birthPauseTimeLeft_ = drawTime(bossCfg.birthPauseBase, bossCfg.birthPauseVar);
    windUpActive([this](const MBAgmonSatellite& breeder) { onBirthFire(breeder); });
}

void MonsterBossAgmon::onBirthFire(const MBAgmonSatellite& breeder) {
    births_.deliver(bossCfg, breeder.getBounds(parent()).center(), NEWBORN_GROWTH);
}

void MonsterBossAgmon::windUpActive(std::function<void(MBAgmonSatellite&)> action) {
    // The satellite is bound now, so it still finishes its attack if the turn passes to another
    // during the wind-up. Callers have just matched mActive with a satellite, so it is not null
    // here.
    MBAgmonSatellite& satellite = *mActive;
    satellite.playArmature(ActorConstants::ENEMY_MONST_STATE_RANGEATT, shootingAnimationFadeTime);
    Vars::game->juggler->delayCall(this, shootingAnimationFadeTime, [this, &satellite, action = std::move(action)] {
        if (isDead || satellite.isDead) return;
        action(satellite);
        satellite.playStateArmature();
    });
}

std::optional<platform::Rectangle> MonsterBossAgmon::weakSpot() const {
    return mActive ? mActive->getBounds(parent()) : rect;
}

void MonsterBossAgmon::onHit(double hitHp) {
    if (isDead || !isVulnerable()) return;
    if (mActive) {
        mActive->onHit(hitHp);
        // Cleared at once, which opens the body until checkActiveSatellite finds a living
        // satellite in front.
        if (mActive->isDead) mActive = nullptr;
    }
    ArmouredBoss::onHit(hitHp);
}

void MonsterBossAgmon::dieMyDarling() {
    mActive = nullptr;
    for (const auto& satellite : satellites) {
        if (!satellite->isDead) satellite->dieMyDarling();
    }
    ArmouredBoss::dieMyDarling();
}

}  // namespace korvath
