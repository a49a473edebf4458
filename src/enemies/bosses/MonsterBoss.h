#pragma once

#include <memory>
#include <string_view>

#include "config/ActorConstants.h"
#include "config/rows/BossRow.h"
#include "enemies/Monster.h"
#include "enemies/bosses/Steering.h"

namespace korvath {

class Bullet;

/// The guardian of a chapter: a monster without behaviour states that moves, changes phase and shoots by itself.
///
/// Every boss has two phases, named after the animations that show them. `initBoss` comes first; adding the boss to
/// the level then places it at the right edge. From its killing hit on it only drifts and falls apart.
class MonsterBoss : public Monster {
public:
    static constexpr std::string_view FLY = ActorConstants::ENEMY_MONST_STATE_FLY;
    static constexpr std::string_view SPECIAL = ActorConstants::ENEMY_MONST_STATE_SPECIAL;

    MonsterBoss();

    virtual void initBoss(const BossRow& row);
    void onUpdate(double time) final;
    /// Whether the bullet is stopped by the boss. If so, `onHit` must follow before another bullet is tested.
    virtual bool checkHit(const Bullet& bullet);
    /// Whether a hit would hurt now.
    virtual bool isVulnerable() const { return true; }
    void onHit(double hitHp) override;
    void onShootFire() override;
    void dieMyDarling() override;
    void playHitAnimation() override { flinch(1); }
    void playStateArmature(double fadeTime = STATE_FADE) override;
    /// Places the boss, then measures its body box and the range that it may roam.
    void updateInBounds(double inflateRate = DEFAULT_INFLATE_RATE) override;

    double bossGammaDamageMultiplier = 1;  ///< on every hit, while Gamma9 has it in its sights
    std::string_view bossStateName = FLY;  ///< the phase
    Steering horizontal{.step = 20};
    Steering vertical{.step = 30};

protected:
    // The steps of a living boss's frame. It moves between the first two.
    virtual void stateFunc(double time) = 0;
    virtual void shootingAction();
    virtual void afterMoving(double time) = 0;

    /// Corrects the body box and the ranges after the boss has been placed.
    virtual void adjuctInBounds() {}
    /// At the right edge of the visible stage, halfway down.
    void placeBySize(double width, double height, double margin = EDGE_MARGIN);
    /// Cuts the body box down to `share` of its width, starting `from` that share of it.
    void narrowBody(double from, double share);

    std::string_view visualPhase() const override { return bossStateName; }
    void setNewBossState(std::string_view name = FLY);
    void roar();
    void steerHorizontally();
    void steerVertically();
    /// Steers along both axes.
    void updateMovementSpeed();
    void changeXSpeed() { horizontal.drawTarget(); }
    void changeYSpeed() { vertical.drawTarget(); }

    /// Null for an empty id.
    std::unique_ptr<Weapon> makeWeapon(std::string_view weaponId) const;
    /// Fires the main weapon if it is ready, and returns to the phase. Tells whether a living boss had a weapon to try.
    bool fireMainWeapon();
    /// Fires one volley, with `sound` if one is given, provided that the weapon is ready. Tells whether it was.
    static bool fire(Weapon& gun, std::string_view sound = {});
    /// `base` seconds, give or take `spread`.
    static double drawTime(double base, double spread);

    BossRow bossCfg;
    bool isShooting = true;  ///< it winds up by itself whenever its weapon is ready

private:
    static constexpr double EDGE_MARGIN = 20;  ///< px

    void addBossArmature(std::string_view bossId);

    bool isTotallyDead_ = false;
};

}  // namespace korvath
