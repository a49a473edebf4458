/*
 * Flies a monster along one leg of its path. The constructor fills the gaps of the record and
 * builds the two triggers; entering then sets animation, velocity and spin, and each update
 * steers, shoots and runs the ability as far as the record asks for it. All of it works on the
 * monster's own velocity, so what one leg leaves behind is what the next one starts from.
 */
#include "enemies/states/MStateFly.h"

#include <algorithm>

#include "app/Vars.h"
#include "enemies/Monster.h"
#include "enemies/states/MStateTriggerHealth.h"
#include "enemies/states/MStateTriggerTime.h"
#include "enemies/states/MStateTriggerXLess.h"
#include "game/GamePlay.h"
#include "game/heroes/Hero.h"
#include "game/weapons/Weapon.h"
#include "vq/math/VQMath.h"

namespace korvath {
namespace {

using vq::VQMath;

/// A 0 in these places means that the record has no wish.
FlyRecord withDefaults(FlyRecord record) {
    constexpr FlyRecord DEFAULTS;
    if (record.anim.empty()) record.anim = DEFAULTS.anim;
    for (const auto key :
         {&FlyRecord::animFade, &FlyRecord::acceleration, &FlyRecord::followYSpeed, &FlyRecord::followYAccel}) {
        if (record.*key == 0) record.*key = DEFAULTS.*key;
    }
    return record;
}

/// Null without a type, or with a parameter of 0.
std::unique_ptr<MStateTrigger> makeTrigger(TriggerType type, double parameter, const Monster& monster) {
    // Tested before the type, so a trigger with a parameter of 0 is never built, whatever its
    // type.
    if (parameter == 0) return nullptr;
    switch (type) {
        case TriggerType::X: return std::make_unique<MStateTriggerXLess>(parameter, monster);
        case TriggerType::Time: return std::make_unique<MStateTriggerTime>(parameter, monster);
        case TriggerType::Hp: return std::make_unique<MStateTriggerHealth>(parameter, monster);
        case TriggerType::None: break;
    }
    return nullptr;
}

}  // namespace

MStateFly::MStateFly(Monster& monster, const FlyRecord& record) : MStateAbstract(monster), cfg_(withDefaults(record)) {
    animationId = cfg_.anim;
    triggerNext = makeTrigger(cfg_.trig, cfg_.trigParam, monster);
    triggerPrev = makeTrigger(cfg_.trigPrev, cfg_.trigPrevParam, monster);
}

void MStateFly::onEnter() {
    slave.playArmature(animationId, cfg_.animFade);
    // Both parts must be given. With only one, or none, the monster keeps the velocity that it
    // came in with.
    if (cfg_.speedX && cfg_.speedY) slave.speed = {*cfg_.speedX, *cfg_.speedY};
    slave.speedAngular = VQMath::toRadians(cfg_.angular);
    accelerate();
    if (cfg_.angle) headFor(VQMath::toRadians(*cfg_.angle));
    // Runs after the fixed angle and so wins over it. The vector points from the hero to the
    // monster: at 400 to the hero's right its angle is 0, and headFor sends the monster straight
    // left, towards him.
    if (cfg_.toHero) headFor((slave.position() - Vars::game->hero->position()).angle());
    MStateAbstract::onEnter();
}

void MStateFly::update(double time) {
    if (cfg_.follow) followHero();
    if (cfg_.shooting && slave.weapon && slave.weapon->isReadyToShoot()) slave.onShoot();
    if (cfg_.special) slave.updateAbility(time);
    MStateAbstract::update(time);
}

void MStateFly::onExit() {
    // Undoes accelerate: with an acceleration of 2, a velocity of -100 becomes -200 on entry and
    // -100 again here. Without it the factor would pile up from leg to leg.
    slave.speed.divXYSelf(cfg_.acceleration, cfg_.acceleration);
}

void MStateFly::accelerate() {
    slave.speed.scaleSelf(cfg_.acceleration);
}

void MStateFly::headFor(double radiansFromLeft) {
    // Keeps the speed and changes only the direction. An angle of 0 means left, the way that
    // monsters fly.
    slave.speed = vq::Vec2(-slave.speed.length(), 0).rotate(radiansFromLeft);
}

void MStateFly::followHero() {
    // Y grows downwards, so a monster below the hero needs a negative step. The step counts per
    // update, not per second.
    const double step = slave.y() > Vars::game->hero->y() ? -cfg_.followYAccel : cfg_.followYAccel;
    // With a limit of 100, a speed of 95 and a step of 10 give 100. The limit must not be
    // negative, or the bounds of the clamp would cross.
    slave.speed.setY(std::clamp(slave.speed.y() + step, -cfg_.followYSpeed, cfg_.followYSpeed));
}

}  // namespace korvath
