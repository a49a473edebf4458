/*
 * Keeps a count of charges that decides everything else: above zero the shield follows the hero,
 * at zero it folds away. Each collision overload first spends a charge, then scales down the
 * strength of whatever touched it and, if the ability allows, turns it back. The overloads do not
 * check for charges themselves, so callers ask isActive first. The constructor leaves the shield
 * hidden and empty until activate fills it.
 */
#include "game/gadgets/HeroShield.h"

#include "app/Vars.h"
#include "config/rows/CompanionSpecialRow.h"
#include "enemies/Monster.h"
#include "game/GamePlay.h"
#include "game/actors/Effects.h"
#include "game/actors/Obstacle.h"
#include "game/heroes/Hero.h"
#include "game/weapons/Bullet.h"
#include "reel/display/Library.h"

namespace korvath {

using platform::Ease;

namespace {

constexpr double LEAD = 40;  ///< px by which the picture is ahead of the hero's middle
constexpr double FOLDED_SCALE = 0.1;
constexpr double UNFOLD_TIME = 0.4;  ///< s
constexpr double FOLD_TIME = 0.3;    ///< s

constexpr double KNOCK_DISTANCE = 15;
constexpr double KNOCK_TIME = 0.15;  ///< s

constexpr double REBOUND_HEAD_START = 1.0 / 20;  ///< s; takes a turned bullet clear of the hero
constexpr double PUSH_DAMAGE = 0.1;              ///< just enough to make the monster flinch
constexpr double PUSH_DISTANCE = 300;
constexpr double PUSH_TIME = 0.3;  ///< s

}  // namespace

HeroShield::HeroShield(const SuturaAbility& ability) : ability_(ability) {
    // The holder keeps two offsets apart: the picture stays LEAD px ahead inside it, while
    // spendCharge knocks the holder itself.
    const auto holder = std::make_shared<Sprite>();
    const auto picture = holder->addChild(Vars::library->createDisplayObject("sutura_hero_shield"));
    picture->alignPivot();
    picture->setX(LEAD);
    setDisplay(holder);
    setVisible(false);
}

void HeroShield::onUpdate(double /*time*/) {
    if (!isActive()) return;
    setPosition(Vars::game->hero->centerPT());
    placeRect();
}

void HeroShield::onCollision(Obstacle& obstacle) {
    spendCharge();
    obstacle.hp *= ability_.reduceDamage;
}

bool HeroShield::onCollision(Bullet& bullet) {
    spendCharge();
    bullet.hp *= ability_.reduceDamage;
    if (!ability_.repelBullets) return false;

    // Heading, spin and velocity are reversed together, so the picture keeps agreeing with the
    // flight.
    bullet.setRotation(bullet.rotation() + std::numbers::pi);
    bullet.speedRotation = -bullet.speedRotation;
    bullet.speed.negateSelf();
    bullet.onUpdate(REBOUND_HEAD_START);
    return true;
}

bool HeroShield::onCollision(Monster& monster) {
    spendCharge();
    monster.hitPower *= ability_.reduceDamage;
    if (!ability_.repelMonster || !monster.isMoveable) return false;
    pushBack(monster);
    return true;
}

void HeroShield::pushBack(Monster& monster) const {
    // Taken before the monster is moved below, so the push is measured from where it was hit: from
    // x = 500 it lands at 800.
    const double landingX = monster.x() + PUSH_DISTANCE;
    monster.onHit(PUSH_DAMAGE);
    // Sets the monster's left edge 1 px past the shield's right edge, so the two no longer
    // overlap. If its x is 40 px right of its left edge and the shield ends at 300, x becomes 341.
    monster.setX(rect.right() + std::abs(monster.x() - monster.rect.left()) + 1);
    Vars::game->juggler->tween(&monster, PUSH_TIME, Ease::Out).x(landingX);
}

void HeroShield::spendCharge() {
    // The contact that takes the last charge is still weakened, and may still be thrown back,
    // because the callers carry on after this returns.
    if (--charges_ <= 0) return deactivate();
    // The shield pales as it empties: 1 charge left of 4 gives an alpha of 0.35.
    setAlpha(0.1 + static_cast<double>(charges_) / ability_.shieldCharges);
    // Knocks the display and not the shield, whose own position onUpdate sets again while it is
    // active.
    display()->setX(-KNOCK_DISTANCE);
    Vars::game->juggler->tween(display(), KNOCK_TIME, Ease::InBack).x(1);
}

bool HeroShield::isCharged() const {
    return charges_ == ability_.shieldCharges;
}

void HeroShield::activate() {
    charges_ = ability_.shieldCharges;
    setVisible(true);
    springIn(*this, {.scale = FOLDED_SCALE, .seconds = UNFOLD_TIME});
}

void HeroShield::deactivate() {
    // Cleared before the fold starts, so isActive is false at once and the folding picture stays
    // where it was.
    charges_ = 0;
    Vars::game->juggler->removeTweens(this);
    Vars::game->juggler->tween(this, FOLD_TIME, Ease::InBack).alpha(0).scale(FOLDED_SCALE).onComplete(this, [this] {
        setVisible(false);
    });
}

}  // namespace korvath
