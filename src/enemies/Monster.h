#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/rows/MonsterRow.h"
#include "game/actors/AbstractBoned.h"

namespace platform {
class Image;
}

namespace korvath {

class HealthBar;
struct FlyRecord;
struct MonsterSpecialRow;

/// Any enemy: it follows a chain of behaviour states, sheds parts as it is hurt, and bursts into debris when it dies.
///
/// An ordinary monster can only be hurt in flight or while something holds it. Its death ends with a jump off the
/// screen, where the level finds and disposes it like any monster that has flown by.
class Monster : public AbstractBoned {
public:
    static constexpr double HEALTH_FADE = 2;  ///< s

    Monster();

    /// Hides the monster in its idle state, from which it goes on through one fly state for each record.
    void startBehaviour(std::span<const FlyRecord> records);
    /// Skips what is left of the idle state.
    void wake();
    bool isIdle() const;
    bool isFlying() const;
    bool isInCloseAttack() const;

    void onUpdate(double time) override;
    void showHealth(double fadeTime = HEALTH_FADE);

    /// The last step of creation. `row` may be null.
    virtual void initializeAbility(const MonsterSpecialRow* row) { abilityCfg = row; }
    /// Runs every frame in the fly states that allow it.
    virtual void updateAbility(double /*time*/) {}
    /// Runs between the idle state and the first fly state.
    virtual void onActivation() {}

    /// Starts a bite, if the monster is in flight and has one left.
    virtual void onCloseAttack();
    /// The bite lands, wherever the hero is by now.
    virtual void onCloseHeroDamage();

    /// Winds up; `onShootFire` follows. It may be asked for on every frame, since only a ready weapon fires.
    virtual void onShoot() { windUp(*this); }
    virtual void onShootFire();

    void onHit(double hitHp) override;
    /// Drops the share of the removable bones that matches the health lost.
    void deleteRemovableParts();
    virtual void playHitAnimation();
    virtual void dieMyDarling();

    bool isBoss = false;
    bool isEaten = false;  ///< by a boss: any hit counts, and the kill earns the player nothing
    std::string _nameOnMap;
    MonsterRow cfg;
    const MonsterSpecialRow* abilityCfg = nullptr;
    std::shared_ptr<HealthBar> healthBar;  ///< made on the first hit
    double hitPower = 1;                   ///< s that a bite costs the hero
    int closeAttacks = 1;
    double deathAnimationFadeTime = 0.3;     ///< s
    double shootingAnimationFadeTime = 0.2;  ///< s of wind-up
    bool isFrozen = false;                   ///< held by a net or a tentacle
    double locustDamageModifier = 1;         ///< on every hit, while a Hylocust shields it
    bool isSlow = false;
    bool isDeadAnimationEnd = false;
    double initialRotation = 0;                    ///< radians, as placed in the layout
    bool isMoveable = true;                        ///< the hero's shield may push it back
    std::vector<std::string> removableBonesNames;  ///< in the order in which they fall

protected:
    /// `shooter`, this monster or a part of it, draws back; then this one fires, if it is still alive.
    void windUp(Monster& shooter);
    /// Starts one of the first `variants` death animations; `onDieAnimationDone` follows when it has faded in.
    void playDeath(int variants);
    virtual void onDieAnimationDone();
    /// Hurts the hero and dies of it, which earns the player nothing.
    void explodeOnHero(std::string_view sound);

    void placeHealthBar();
    /// Where the health bar goes, in the level. This one suits a picture whose origin is its top left corner.
    virtual platform::Point healthBarPlace() const;
    /// The middle of the picture's upper edge, in the level.
    platform::Point topCenter() const;

    // Bones by name. One that the rig lacks has no picture, and empty bounds.
    std::shared_ptr<platform::Image> bonePicture(std::string_view name) const;
    platform::Rectangle boneBounds(std::string_view name, const platform::DisplayObject* space) const;
    void setBoneAlpha(std::string_view name, double alpha);
    void setBoneVisible(std::string_view name, bool visible);
    void dropBone(std::string_view name);

    void onDispose() override;

private:
    void reactToWound();
    void endBehaviour();

    std::vector<std::shared_ptr<MStateAbstract>> chain_;
};

}  // namespace korvath
