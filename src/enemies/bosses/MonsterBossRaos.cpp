/*
 * Runs a boss that fires from two guns and, every so often, opens one of three places for a
 * newborn. In FLY, stateFunc waits for the birth pause to run out; letBirthMiracleHappen then
 * enters SPECIAL, picks the place and schedules the rest on the juggler. Halfway through the open
 * time newMonsterArrived delivers, and at its end resetFlyState closes the cycle and draws the
 * next pause. currentBirthPlaceIndex_ is shared by the animation, the weak spot and the delivery,
 * so it must not change while a place is open.
 */
#include "enemies/bosses/MonsterBossRaos.h"

#include <array>
#include <cmath>

#include "app/Vars.h"
#include "config/WorldConstants.h"
#include "game/GamePlay.h"
#include "platform/display/Image.h"
#include "sound/SoundManager.h"
#include "vq/math/VQMath.h"

namespace korvath {
namespace {

using platform::Ease;

struct BirthPlace {
    std::string_view bone;
    std::string_view glow;
    std::array<std::string_view, 3> covers;  ///< in the order in which they open
};

constexpr std::array<BirthPlace, 3> PLACES{{
    {"boss_raos_fl_up", "boss_raos_glow_up", {"boss_raos_cover_up1", "boss_raos_cover_up2", "boss_raos_cover_up3"}},
    {"boss_raos_fl_centr",
     "boss_raos_glow_centr",
     {"boss_raos_cover_center3", "boss_raos_cover_center2", "boss_raos_cover_center1"}},
    {"boss_raos_fl_down",
     "boss_raos_glow_down",
     {"boss_raos_cover_down1", "boss_raos_cover_down2", "boss_raos_cover_down3"}},
}};

constexpr double WIND_UP = 0.2;  ///< s

// Shares of its width.
constexpr double LEAST_SHOWN = 0.65;
constexpr double BODY_FROM = 0.44;
constexpr double BODY_SHARE = 0.6;

// Shares of the time that a place stays open.
constexpr double COVER_STEP = 1.0 / 16;
constexpr double NEWBORN_GROWTH = 0.2;

}  // namespace

void MonsterBossRaos::initBoss(const BossRow& row) {
    ArmouredBoss::initBoss(row);
    weaponBottom_ = makeWeapon(row.weapon2);
    shootingAnimationFadeTime = WIND_UP;
    defaultRectangleDeflationRate = 1;

    for (const BirthPlace& place : PLACES) setBoneAlpha(place.glow, 0);
    setBoneVisible("boss_raos_glow", false);
    // Draws the first pause; birthPauseTimeLeft_ starts at 0, which would open a place on the
    // first frame.
    resetFlyState();
}

void MonsterBossRaos::adjuctInBounds() {
    setX(x() + (WorldConstants::STAGE_WIDTH - Vars::VISIBLE_STAGE_X_RIGHT) / 2);
    horizontal.low = x();
    horizontal.high = Vars::VISIBLE_STAGE_X_RIGHT - LEAST_SHOWN * inBounds.width;
    // Last, because the range above is worked out from the full width: at 400 px, at least 260 of
    // them stay within the visible stage.
    narrowBody(BODY_FROM, BODY_SHARE);
}

std::optional<platform::Rectangle> MonsterBossRaos::weakSpot() const {
    if (bossStateName == FLY) return std::nullopt;
    return boneBounds(PLACES[currentBirthPlaceIndex_].bone, parent());
}

void MonsterBossRaos::stateFunc(double time) {
    weaponBottom_->onUpdate(time);
    birthPauseTimeLeft_ -= time;
    if (bossStateName == FLY) updateFlyState();
}

void MonsterBossRaos::updateFlyState() {
    if (birthPauseTimeLeft_ >= 0) return;
    roar();
    letBirthMiracleHappen();
}

void MonsterBossRaos::resetFlyState() {
    setNewBossState(FLY);
    birthPauseTimeLeft_ = drawTime(bossCfg.birthPauseBase, bossCfg.birthPauseVar);
}

void MonsterBossRaos::letBirthMiracleHappen() {
    setNewBossState(SPECIAL);
    // Rounding makes the centre twice as likely as either end.
    currentBirthPlaceIndex_ = static_cast<int>(std::lround(vq::VQMath::randomNum(0, PLACES.size() - 1)));
    animateBirthPlace();

    auto& juggler = *Vars::game->juggler;
    juggler.delayCall(this, bossCfg.birthPlaceOpenTime / 2, [this] { newMonsterArrived(); });
    juggler.delayCall(this, bossCfg.birthPlaceOpenTime, [this] { resetFlyState(); });
}

void MonsterBossRaos::animateBirthPlace() {
    const BirthPlace& place = PLACES[currentBirthPlaceIndex_];
    const double open = bossCfg.birthPlaceOpenTime;
    // The glow peaks at half time, just when the newborn arrives.
    fadeBone(place.glow, 1, 0, open / 2, Ease::In);
    fadeBone(place.glow, 0, open / 2, open / 2, Ease::Out);

    const double step = open * COVER_STEP;
    double delay = 0;
    // Covers open one after another and close in reverse. With 8 s open, step is 0.5: the first
    // fades out at 0 and back at 7.5, the second at 0.5 and 7, the third at 1 and 6.5. delay grows
    // between the two calls so that the first cover is back exactly at 8.
    for (const std::string_view cover : place.covers) {
        fadeBone(cover, 0, delay, step, Ease::In);
        delay += step;
        fadeBone(cover, 1, open - delay, step, Ease::Out);
    }
}

void MonsterBossRaos::fadeBone(std::string_view bone, double alpha, double delay, double seconds, Ease curve) {
    const auto picture = bonePicture(bone);
    if (picture) Vars::game->juggler->tween(picture, seconds, curve).delay(delay).alpha(alpha);
}

void MonsterBossRaos::newMonsterArrived() {
    const auto place = weakSpot();
    if (place && !isDead) births_.deliver(bossCfg, place->center(), bossCfg.birthPlaceOpenTime * NEWBORN_GROWTH);
}

void MonsterBossRaos::onShootFire() {
    // Both calls are made before the test: joined directly by ||, a shot from the top would keep
    // the bottom gun from firing.
    const bool topFired = fire(*weapon);
    const bool bottomFired = fire(*weaponBottom_);
    if (topFired || bottomFired) Vars::soundManager->playFxSound("sfx_bosses_raos_bulletstorm1");
    playStateArmature();
}

}  // namespace korvath
