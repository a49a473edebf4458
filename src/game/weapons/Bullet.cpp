/*
 * Turns a row of the bullet table into an actor with a picture, a damage value and an optional
 * particle trail. After construction a bullet can be made piercing or more powerful, and on impact
 * it can grow into a blast, set off its burst and slow a monster. The trail follows the actor on
 * each update and is stopped when the bullet is disposed.
 */
#include "game/weapons/Bullet.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/Monster.h"
#include "game/level/ParticleField.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "reel/display/Library.h"

namespace korvath {

using platform::BlurFilter;

namespace {

constexpr double GLOW_DENSITY = 4;
constexpr double GLOW_RESOLUTION = 0.4;

std::shared_ptr<platform::Image> createPicture(const BulletRow& row) {
    using platform::HAlign, platform::VAlign;
    // Indexed by the number behind the row's alignment, so the order must match those enums: 1 is
    // the centre in both arrays.
    constexpr std::array ACROSS{HAlign::Left, HAlign::Center, HAlign::Right};
    constexpr std::array DOWN{VAlign::Top, VAlign::Center, VAlign::Bottom};

    auto picture = Vars::library->createImage(row.model);
    picture->alignPivot(ACROSS[static_cast<int>(row.alignH)], DOWN[static_cast<int>(row.alignV)]);
    return picture;
}

}  // namespace

// Keeps a reference to the row's effects, so the row must outlive the bullet.
Bullet::Bullet(const BulletRow& row) : splashRadius(row.splashRadius), effects_(row.effects) {
    hp = row.hp;
    setDisplay(createPicture(row));
    if (!effects_.tailPs.empty()) tailPs = Config::getParticleSystem(effects_.tailPs, effects_.tailTex);
    if (tailPs) tailPs->start();
}

void Bullet::onUpdate(double time) {
    AbstractInteractive::onUpdate(time);
    // Comes after the base update so that the trail starts from this frame's position.
    if (tailPs) tailPs->setEmitter(x(), y());
}

void Bullet::onHit(double hitHp) {
    if (!isPiercing) AbstractInteractive::onHit(hitHp);
}

void Bullet::mutateToSplashDamage() {
    // A radius of 50 turns the 1 px box at the origin into one from -50 to 51. The radius must be
    // read here, before it is cleared below.
    inBounds = platform::Rectangle{0, 0, 1, 1}.inflated(splashRadius, splashRadius);
    placeRect();
    isSplash = true;
    // Above 0 would mean a blast still to come, so clearing it keeps the blast from setting off
    // another.
    splashRadius = 0;
}

void Bullet::setPiercing() {
    if (isSplash) return;
    isPiercing = true;
    glow(Config::BULLET_PIERCING_GLOW_COLOR, 0.75);
}

// Calls multiply: 10 damage powered twice by 1.5 becomes 22.5.
void Bullet::setPowered(double mult) {
    if (mult <= 1) return;
    hp *= mult;
    glow(Config::BULLET_POWERED_GLOW_COLOR, 0.8);
}

void Bullet::glow(std::uint32_t color, double blur) {
    // On the image rather than the actor, so that all bullets of one kind share the filtered picture.
    display()->setFilter(BlurFilter::createGlow(color, GLOW_DENSITY, blur, GLOW_RESOLUTION));
}

std::shared_ptr<platform::ParticleSystem> Bullet::getHitParticle() const {
    return ParticleField::startEffect(effects_.hitPs, effects_.hitPsTex, position(), effects_.hitPsTime);
}

void Bullet::applyEffectToMonster(Monster& monster) const {
    // The mark is on the monster, so slowing does not add up across bullets: at 0.5 a speed of 100
    // drops to 50 and stays there.
    if (slowingMultiplier == 1 || monster.isSlow) return;
    monster.speed.scaleSelf(slowingMultiplier);
    monster.isSlow = true;
}

void Bullet::onDispose() {
    // The field is emptied before the trail is stopped, so a repeated call finds nothing left to
    // stop.
    if (const auto trail = std::exchange(tailPs, nullptr)) trail->stop();
    AbstractInteractive::onDispose();
}

}  // namespace korvath
