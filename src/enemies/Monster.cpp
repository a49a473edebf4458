/*
 * Runs a monster from its idle state to its burst. On each frame the current state moves it, then
 * the skeleton and the health bar follow. A hit either wounds it, which shows the bar and drops
 * bones, or kills it, which ends the behaviour and starts a death animation. When that has faded
 * in, the body gives way to debris and is parked off the screen. The flag isDead is set before
 * dieMyDarling is called, and delayed work checks it.
 */
#include "enemies/Monster.h"

#include <algorithm>
#include <cmath>

#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/HealthBar.h"
#include "enemies/states/MStateCloseAttack.h"
#include "enemies/states/MStateFly.h"
#include "enemies/states/MStateIdle.h"
#include "game/GamePlay.h"
#include "game/heroes/Hero.h"
#include "game/weapons/Weapon.h"
#include "platform/display/Image.h"
#include "platform/skeleton/Armature.h"
#include "sound/SoundManager.h"
#include "vq/math/VQMath.h"

namespace korvath {
namespace {

using vq::VQMath;

// Whatever holds a monster drains it on every frame, so it reacts to only a few of those hits.
constexpr double HELD_FLINCH_CHANCE = 0.05;
constexpr double HELD_CRY_CHANCE = 0.015;

constexpr double HEALTH_BAR_MIN_Y = 50;
constexpr double GRAVE_X = -500;        ///< off the screen, where the level clears monsters away
constexpr double DEBRIS_SECONDS = 0.6;  ///< from the burst until the death counts as over

}  // namespace

Monster::Monster() {
    visualStateCurrent = Config::ENEMY_MONST_STATE_IDLE;
}

void Monster::startBehaviour(std::span<const FlyRecord> records) {
    // For two records the chain is idle, flight, flight, linked both ways, so a state can reach
    // its neighbours. Starting over replaces any earlier chain.
    chain_ = {std::make_shared<MStateIdle>(*this)};
    for (const FlyRecord& record : records) {
        const auto flight = std::make_shared<MStateFly>(*this, record);
        flight->prevState = chain_.back();
        chain_.back()->nextState = flight;
        chain_.push_back(flight);
    }
    state = chain_.front();
    state->onEnter();
}

void Monster::endBehaviour() {
    state.reset();
    chain_.clear();
}

void Monster::wake() {
    // Does nothing once the monster has left its idle state.
    if (const auto idle = std::dynamic_pointer_cast<MStateIdle>(state)) idle->wake();
}

bool Monster::isIdle() const {
    return dynamic_cast<const MStateIdle*>(state.get()) != nullptr;
}

bool Monster::isFlying() const {
    return dynamic_cast<const MStateFly*>(state.get()) != nullptr;
}

bool Monster::isInCloseAttack() const {
    return dynamic_cast<const MStateCloseAttack*>(state.get()) != nullptr;
}

void Monster::onUpdate(double time) {
    // While it is held, its state, its bones and its health bar all stand still.
    if (isFrozen) return;
    // A share of its own, because the update may end the state.
    if (const auto current = state) current->update(time);
    AbstractBoned::onUpdate(time);
    placeHealthBar();
}

void Monster::showHealth(double fadeTime) {
    if (!healthBar) healthBar = std::make_shared<HealthBar>();
    // Taken anew at every hit: a newborn can be hit while it is still growing to its size.
    healthBar->setScale(scaleX());
    // The bar is a child of the bullets' plane and not of the monster, so it doesn't move along by
    // itself and has to be placed again on each frame.
    Vars::game->bulletsPlane->addChild(healthBar);
    healthBar->show(hp / hpMax, fadeTime);
    placeHealthBar();
}

void Monster::placeHealthBar() {
    if (!healthBar || !healthBar->visible()) return;
    const platform::Point place = healthBarPlace();
    // Keeps the bar in view for a monster near the top edge: at a height of 20 the bar still sits
    // at 50.
    healthBar->setPosition(place.x, std::max(place.y, HEALTH_BAR_MIN_Y));
}

platform::Point Monster::healthBarPlace() const {
    return {x() + width() / 2, y()};
}

platform::Point Monster::topCenter() const {
    const platform::Rectangle area = display()->getBounds(Vars::game->monsterPlane.get());
    return {area.center().x, area.top()};
}

void Monster::onCloseAttack() {
    const auto flight = std::dynamic_pointer_cast<MStateFly>(state);
    // Only a flight can be interrupted, and it is handed to the attack state. This also keeps a
    // second bite from starting during the first.
    if (closeAttacks <= 0 || !flight) return;
    state = std::make_shared<MStateCloseAttack>(*this, flight);
    state->onEnter();
    --closeAttacks;
}

void Monster::onCloseHeroDamage() {
    Vars::game->hero->onHit(hitPower);
    // Holds the state in a local copy, since leaving it may replace the member while onExit is
    // still running.
    if (const auto attack = state) attack->onExit();
}

void Monster::explodeOnHero(std::string_view sound) {
    if (isDead) return;
    Vars::soundManager->playFxSound(sound);
    Vars::game->hero->onHit(hitPower);
    // Set by hand because this death bypasses onHit, and with it the call to onMonsterKill.
    isDead = true;
    dieMyDarling();
}

void Monster::windUp(Monster& shooter) {
    shooter.playArmature(Config::ENEMY_MONST_STATE_RANGEATT, shootingAnimationFadeTime);
    // The shot comes only after the wind-up, 0.2 s by default, and the monster may have died in
    // the meantime.
    Vars::game->juggler->delayCall(this, shootingAnimationFadeTime, [this] {
        if (!isDead) onShootFire();
    });
}

void Monster::onShootFire() {
    // Checked when the wind-up ends: by then the weapon may be gone, or a bite may have begun,
    // which cancels the shot.
    if (!weapon || isInCloseAttack()) return;
    weapon->fireOnce();
    playStateArmature();
    if (x() <= weapon->minShootX) weapon.reset();
}

void Monster::onHit(double hitHp) {
    // An idle or biting monster takes no damage unless it is held or being eaten. The dead are
    // turned away first, so that a kill is reported once.
    if (isDead || !(isFlying() || isFrozen || isEaten)) return;
    hp -= hitHp * locustDamageModifier;
    isDead = hp <= 0;
    if (!isDead) return reactToWound();

    Vars::game->onMonsterKill(*this);
    Vars::soundManager->playFxSoundMonsterKilled(*this);
    dieMyDarling();
}

void Monster::reactToWound() {
    showHealth();
    // A free monster flinches at every wound; the dice are rolled only for one that is held.
    if (!isFrozen || VQMath::randomProb(HELD_FLINCH_CHANCE)) playHitAnimation();
    deleteRemovableParts();
    if (!isFrozen || VQMath::randomProb(HELD_CRY_CHANCE)) Vars::soundManager->playFxSoundMonsterDamaged(*this);
}

void Monster::deleteRemovableParts() {
    const auto parts = std::ssize(removableBonesNames);
    // With 4 parts and 45 of 100 health left, 4 * 55 / 100 = 2.2, so the first two names on the
    // list are dropped. The count starts from the full list at each wound, not from the last one.
    const double lost = std::floor(static_cast<double>(parts) * (hpMax - hp) / hpMax);
    for (int i = 0; i < parts && i < lost; ++i) dropBone(removableBonesNames[i]);
}

void Monster::playHitAnimation() {
    flinch(Config::ENEMY_MONST_PIC_RANDOM_DAMAGES);
}

void Monster::dieMyDarling() {
    // The states must stop first, or the next update would go on steering a dying monster.
    endBehaviour();
    playDeath(Config::ENEMY_MONST_PIC_RANDOM_DEATHS);
}

void Monster::playDeath(int variants) {
    const auto animation =
        std::string(Config::ENEMY_MONST_STATE_DEATH) + std::to_string(VQMath::randomInt(0, variants));
    armature->play(animation, deathAnimationFadeTime);
    armature->onFadeInComplete(this, [this] { onDieAnimationDone(); });
}

void Monster::onDieAnimationDone() {
    GamePlay& level = *Vars::game;
    if (!cfg.deathParticleXML.empty()) {
        level.addBurst(cfg.deathParticleXML, cfg.deathParticleTex, position(), cfg.deathParticleTime);
    }
    // The body disappears now, but the flag waits until the debris has had time to fly.
    level.juggler->delayCall(this, DEBRIS_SECONDS, [this] { isDeadAnimationEnd = true; });

    leaveSkeletonClock();
    display()->setVisible(false);
    for (const auto& bone : armature->bones()) removeBoneVisual(*bone);

    // A newborn is still being carried to its place, which would fetch the body back onto the screen.
    level.juggler->removeTweens(this);
    setX(GRAVE_X);
    // The hit box has to follow the jump, or it would stay behind where the monster died.
    placeRect();
}

std::shared_ptr<platform::Image> Monster::bonePicture(std::string_view name) const {
    const auto bone = armature->getBone(name);
    return bone ? bone->display() : nullptr;
}

platform::Rectangle Monster::boneBounds(std::string_view name, const platform::DisplayObject* space) const {
    const auto picture = bonePicture(name);
    return picture ? picture->getBounds(space) : platform::Rectangle{};
}

void Monster::setBoneAlpha(std::string_view name, double alpha) {
    if (const auto picture = bonePicture(name)) picture->setAlpha(alpha);
}

void Monster::setBoneVisible(std::string_view name, bool visible) {
    if (const auto bone = armature->getBone(name)) bone->setVisible(visible);
}

void Monster::dropBone(std::string_view name) {
    if (const auto bone = armature->getBone(name)) removeBoneVisual(*bone);
}

void Monster::onDispose() {
    // The bar hangs on another plane, so it has to be disposed separately from the monster.
    if (healthBar) healthBar->dispose();
    healthBar.reset();
    endBehaviour();
    // A wind-up that is still pending finds this flag and doesn't fire.
    isDead = true;
    AbstractBoned::onDispose();
}

}  // namespace korvath
