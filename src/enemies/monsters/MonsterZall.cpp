/*
 * Runs a birth clock that drives how opaque the larvae are. When it runs out, a short labour
 * animation plays and a delayed call lets the brood out, counts it off and winds the clock again.
 * The clock stands still during a flinch, during labour, when health is below the hpMin share, and
 * once no births are left.
 */
#include "enemies/monsters/MonsterZall.h"

#include <algorithm>
#include <array>

#include "app/Vars.h"
#include "config/ActorConstants.h"
#include "enemies/Birth.h"
#include "game/GamePlay.h"
#include "sound/SoundManager.h"
#include "vq/math/VQMath.h"

namespace korvath {
namespace {

using vq::VQMath;

struct Cocoon {
    std::string_view larva;
    std::string_view glow;
};
constexpr Cocoon MIDDLE{"mon_zal_larva_mid", "mon_zal_cocoon_mid_glow_nodeath"};
constexpr Cocoon LEFT{"mon_zal_larva_left", "mon_zal_cocoon_left_glow_nodeath"};

/// Where the first, second and third of a brood come out.
struct Cradle {
    std::string_view larva;
    platform::Point offset;
};
constexpr std::array<Cradle, 3> CRADLES{{{MIDDLE.larva, {0, 0}}, {LEFT.larva, {0, 0}}, {MIDDLE.larva, {-20, 10}}}};

constexpr double GLOW_FROM_RIPENESS = 0.8;
constexpr double LABOUR_SECONDS = 0.3;
constexpr double SCATTER_SECONDS = 0.4;

}  // namespace

void MonsterZall::initializeAbility(const MonsterSpecialRow* row) {
    Monster::initializeAbility(row);
    showGrowth(0);
    if (!row) return;

    breeding_ = *row;
    currentBirthTimeLeft_ = row->birthPauseSec;
    // A single kid comes out of the first cradle, the middle one, so the left cocoon is hidden.
    if (row->multiKids < 2) {
        setBoneVisible(LEFT.larva, false);
        setBoneVisible(LEFT.glow, false);
    }
}

void MonsterZall::updateAbility(double time) {
    if (breeding_.birthCount <= 0 || hp / hpMax < breeding_.hpMin || isFlinching() || isReleasing_) return;
    currentBirthTimeLeft_ -= time;
    if (currentBirthTimeLeft_ <= 0) return startRelease();
    // With a pause of 10 s and 3 s left, ripeness is 0.7.
    showGrowth(1 - currentBirthTimeLeft_ / breeding_.birthPauseSec);
}

void MonsterZall::showGrowth(double ripeness) {
    for (const Cocoon& cocoon : {MIDDLE, LEFT}) {
        setBoneAlpha(cocoon.larva, ripeness);
        // The glow starts late: ripeness 0.9 gives it alpha 0.5, while 0.7 would map to -0.5 and
        // is held at 0.
        setBoneAlpha(cocoon.glow, std::max(0.0, VQMath::remap(ripeness, GLOW_FROM_RIPENESS, 1, 0, 1)));
    }
}

void MonsterZall::startRelease() {
    isReleasing_ = true;
    playArmature(ActorConstants::ENEMY_MONST_STATE_SPECIAL, LABOUR_SECONDS);
    Vars::game->juggler->delayCall(this, LABOUR_SECONDS, [this] {
        // Checked again because the Zall may have died or left the stage, or the game may have
        // ended, during the labour.
        if (!isDead && parent() && !Vars::game->isGameEnded) releaseBrood();
    });
}

void MonsterZall::releaseBrood() {
    isReleasing_ = false;
    --breeding_.birthCount;
    // Adding, rather than assigning, carries the overrun into the next pause: -0.02 s left and a 5
    // s pause give 4.98 s.
    currentBirthTimeLeft_ += breeding_.birthPauseSec;

    for (int kid = 0; kid < breeding_.multiKids; ++kid) {
        // Broods larger than three start over at the first cradle.
        const Cradle& cradle = CRADLES[kid % CRADLES.size()];
        const platform::Rectangle larva = boneBounds(cradle.larva, parent());
        const platform::Point start = platform::Point{larva.x, larva.y} + cradle.offset;
        const platform::Point scatter{VQMath::randomSpread(breeding_.radius), VQMath::randomSpread(breeding_.radius)};
        giveBirth(breeding_.kidType, start, start + scatter, SCATTER_SECONDS);
    }

    showGrowth(0);
    playStateArmature();
    Vars::soundManager->playFxSound("sfx_little_monsters_zall_breed_shaggos");
}

}  // namespace korvath
