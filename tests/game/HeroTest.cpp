/*
 * Tests how heroes move, shoot, take hits and carry their shield, and how Phagien's tentacles pick
 * and release their victims. Input is fed to the engine as touches and keys, time moves by single
 * steps or by seconds, and the outcome is read from the hero, the player, the level and the
 * controller. Input takes effect on the level only when time advances, but the controller's thrust
 * flag changes at once, so the tests of that flag need no level.
 */
#include <gmock/gmock.h>

#include "game/Controller.h"
#include "game/actors/Bonus.h"
#include "game/actors/Obstacle.h"
#include "game/gadgets/HeroShield.h"
#include "game/heroes/HeroPhagien.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Weapon.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/skeleton/Armature.h"
#include "support/Arena.h"

namespace korvath::test {
namespace {

using platform::KeyboardEvent;
using platform::TouchPhase;
using Heroes = Arena;

TEST_F(Heroes, RiseWhileThrustIsHeldAndSinkOtherwise) {
    startEmpty();
    EXPECT_EQ(hero().inBounds, (platform::Rectangle{50, 20, 60, 120}));

    engine.touch(0, TouchPhase::Began, {700, 300});
    run(0.5);
    EXPECT_EQ(hero().speed.y(), -400);
    EXPECT_EQ(hero().visualStateCurrent, "up");
    // Long enough to reach the top, where the hero has to stop exactly at the limit.
    run(2);
    EXPECT_EQ(hero().y(), Hero::MIN_Y);

    engine.touch(0, TouchPhase::Ended, {700, 300});
    run(0.5);
    EXPECT_EQ(hero().visualStateCurrent, "down");
    // The arrow key has to act just like the held touch.
    engine.key(KeyboardEvent::UP, true);
    run(0.5);
    EXPECT_LT(hero().speed.y(), 0);
    engine.key(KeyboardEvent::UP, false);
    run(3);
    EXPECT_EQ(hero().y(), Hero::MAX_Y);
}

TEST_F(Heroes, KeepTheirThrustWhileTheOtherThumbTaps) {
    engine.touch(1, TouchPhase::Began, {1000, 300});
    engine.touch(2, TouchPhase::Began, {50, 700});
    // Only the finger that began the thrust may end it, so lifting the second one changes nothing.
    engine.touch(2, TouchPhase::Ended, {50, 700});
    EXPECT_TRUE(Vars::controller->tapDown);
    engine.touch(1, TouchPhase::Ended, {1000, 300});
    EXPECT_FALSE(Vars::controller->tapDown);
}

TEST_F(Heroes, AskForTheSuperPowerOnTheKeysReleaseAndOnlyOnceAFrame) {
    startEmpty({.companionLevel = 3});
    engine.key(KeyboardEvent::SPACE, true);
    step();
    EXPECT_EQ(player().superPowers(), 3) << "pressing is not enough";

    // Two full presses within one frame cost a single charge, 3 to 2, and the step after that must
    // not spend another.
    for (int i = 0; i < 2; ++i) {
        engine.key(KeyboardEvent::SPACE, true);
        engine.key(KeyboardEvent::SPACE, false);
    }
    step();
    EXPECT_EQ(player().superPowers(), 2);
    EXPECT_TRUE(companion().isSpecialAbilityActivated());
    step();
    EXPECT_EQ(player().superPowers(), 2);
}

TEST_F(Heroes, WithALockButtonOnlyItGivesThrust) {
    // The button covers the first 100 by 100 px of the stage, so a touch at 700, 300 misses it and
    // one at 50, 50 hits.
    Vars::controller->lockButton = engine.stage().emplaceChild<platform::Quad>(100, 100);
    engine.touch(0, TouchPhase::Began, {700, 300});
    EXPECT_FALSE(Vars::controller->tapDown);
    engine.touch(0, TouchPhase::Ended, {700, 300});
    engine.touch(0, TouchPhase::Began, {50, 50});
    EXPECT_TRUE(Vars::controller->tapDown);
}

TEST_F(Heroes, CanInsteadSettleAtTheHeightOfThePointer) {
    startEmpty();
    player().controlAbsolutePosition = true;
    engine.touch(0, TouchPhase::Hover, {700, 300});
    run(2);
    level().advanceTime(0);
    EXPECT_NEAR(hero().centerY(), 300, 1e-6);
}

TEST_F(Heroes, FireOnlyWhileThereIsATarget) {
    startEmpty();
    run(1);
    EXPECT_TRUE(level().bullets.heroBullets().empty());

    const auto monster = dummy({900, hero().y() + 50}, 4);
    EXPECT_TRUE(runUntil([&] { return monster->isDead; }, 3));
    // Gives the bullets still in flight time to leave, so that any bullet left would be a new
    // shot.
    run(3);
    EXPECT_TRUE(level().bullets.heroBullets().empty());
}

TEST_F(Heroes, AHitCostsTimeAndScattersFirePowerDownToTheFloor) {
    startEmpty({.heroLevel = 5});
    // The second number is the total lying about, not what this hit adds. The second hit lowers
    // the power from 3 to 2 and adds one bonus; the third finds it at the floor and adds none.
    for (const auto& [power, scattered] : {std::pair{3, 2}, {2, 3}, {2, 3}}) {
        const double time = level().levelTime;
        hero().onHit(10);
        EXPECT_NEAR(level().levelTime, time - 10, 3);
        EXPECT_EQ(player().powerLevel(), power);
        EXPECT_EQ(level().bonuses.list().length(), scattered);
        EXPECT_EQ(std::ssize(hero().weapon->ammoType.front()), power) << "Humron's early guns add a bullet each";
    }
    EXPECT_TRUE(level().achDamageReceived);
    EXPECT_THAT(hero().visualStateCurrent, testing::StartsWith("damage"));

    run(0.6);
    EXPECT_EQ(hero().visualStateCurrent, "idle");
    EXPECT_EQ(level().scaleX(), 1) << "the shake is over";
    for (const auto& bonus : level().bonuses.list()) EXPECT_GT(bonus->x(), 550);
}

TEST_F(Heroes, UpgradesAndTheCompanionModifyEveryGunExactlyOnce) {
    start({.heroLevel = 10, .companion = "gamma9", .companionLevel = 10});
    EXPECT_EQ(level().bonuses.list().length(), 2);
    // The hero's upgrade and the companion's multiply, which makes 0.44.
    EXPECT_DOUBLE_EQ(level().bonuses.chances.probBonus, 0.4 * 1.1);

    for (const char* which : {"the first gun", "a rebuilt gun"}) {
        // Fetched anew in each round, because the hit at the end of the loop has the gun rebuilt.
        // A modifier applied twice would show here, for example as 1.44 in place of 1.2.
        const Weapon& gun = *hero().weapon;
        EXPECT_EQ(gun.ammoHpMultiplier, 1.2) << which;
        EXPECT_EQ(gun.powerShotNumber, 5) << which;
        EXPECT_EQ(gun.powerBulletMultiplier, 2 * 2) << which;
        EXPECT_EQ(gun.piercingBulletChance, 0.25) << which;
        EXPECT_EQ(gun.powerBulletChance, 0.2) << which;
        hero().onHit(1);
    }
}

TEST_F(Heroes, SyrinxBlastsWiderAndPhagienStartsWithMoreTime) {
    startEmpty({.hero = "syrinx", .heroLevel = 10});
    player().setPowerLevel(1);
    // Setting the power level alone leaves the old gun in the hero's hands.
    hero().updateWeaponLevel();
    // Not every bomb has the wider blast, so many are fired to see both. The set reduces them to
    // the two radii.
    for (int i = 0; i < 30; ++i) hero().weapon->shot(0);
    std::set<double> radii;
    for (const auto& bomb : level().bullets.heroBullets()) radii.insert(bomb->splashRadius);
    EXPECT_THAT(radii, testing::ElementsAre(120, 240));

    start({.hero = "phagien", .heroLevel = 6});
    EXPECT_EQ(level().levelTime, level().initialTime + 10);
}

TEST_F(Heroes, TheirShieldTakesItsPlaceBeforeTheyMove) {
    startEmpty({.companion = "sutura", .companionLevel = 2});
    engine.touch(0, TouchPhase::Began, {700, 300});
    // By now the hero is rising, so his places before and after the next step differ.
    run(0.3);
    const platform::Point before = hero().centerPT();
    step();
    EXPECT_LT(hero().centerY(), before.y);
    // The shield stands where the hero was before this step, one frame behind him.
    EXPECT_EQ(hero().shield()->position(), before);
}

class Tentacles : public Arena {
protected:
    Tentacles() { startEmpty({.hero = "phagien"}); }

    // The cast is unchecked and relies on the constructor having started the level with this hero.
    static bool isAfter(const AbstractInteractive& actor) { return static_cast<HeroPhagien&>(hero()).isAfter(actor); }
    // The bone is hidden while the first tentacle is out, so its visibility tells whether it has
    // come home.
    static bool isFirstAtRest() { return hero().armature->getBone("char_pha_tentacle_0_1")->visible(); }
};

TEST_F(Tentacles, DragTheWeakHomeAndStrikeTheStrongAndTheFixed) {
    // A strike takes 10 points, which is just enough for this one. The strong one keeps 15 of its
    // 25 and must stay where it is, and the gun dies on the spot.
    const auto weak = dummy({650, 500}, 10);
    const auto strong = dummy({660, 600}, 25);
    const auto gun = dummy({670, 700}, 1, "gun_01");
    ASSERT_TRUE(runUntil([&] { return weak->isFrozen; }, 1));
    EXPECT_FALSE(isFirstAtRest());

    run(0.6);
    EXPECT_TRUE(weak->isDead && gun->isDead);
    EXPECT_EQ(strong->hp, 15);
    EXPECT_EQ(strong->centerX(), 660);
    EXPECT_TRUE(isFirstAtRest());
    run(0.4);
    EXPECT_EQ(strong->hp, 15) << "they rest for a second";
    // From 15 points it takes two more strikes, with a rest before each.
    EXPECT_TRUE(runUntil([&] { return strong->isDead; }, 4));
    EXPECT_TRUE(runUntil([] { return level().monsters.list().empty(); }, 1));
}

TEST_F(Tentacles, ShareOutObstaclesFirstAndThenTheNearestMonsters) {
    const auto far = dummy({650, 500});
    const auto middle = dummy({600, 500});
    const auto near = dummy({550, 500});
    const auto crust = obstacle({660, 450}, "obstacle_hits9");
    step();
    // Of three tentacles one goes to the obstacle, though it is the farthest to the right, and the
    // other two to the monsters at 550 and 600. The one at 650 goes without.
    EXPECT_TRUE(isAfter(*crust) && isAfter(*near) && isAfter(*middle));
    EXPECT_FALSE(isAfter(*far));
    EXPECT_TRUE(runUntil([&] { return crust->isDisposed(); }, 0.5));
}

TEST_F(Tentacles, LetGoOfAVictimThatDiesOrLeavesOnTheWay) {
    // A victim may be taken out of the level without dying or be killed by someone else's hit, and
    // the tentacle has to come home from both.
    const std::function<void(Monster&)> fates[] = {[](Monster& victim) { level().removeMonster(victim); },
                                                   [](Monster& victim) { victim.onHit(100); }};
    for (const auto& fate : fates) {
        const auto victim = dummy({650, 500}, 5);
        // Both rounds share one level, so the wait also covers the rest after the previous strike.
        ASSERT_TRUE(runUntil([&] { return victim->isFrozen; }, 2));
        fate(*victim);
        run(1.5);
        EXPECT_TRUE(victim->isDisposed());
        EXPECT_TRUE(isFirstAtRest());
        EXPECT_TRUE(level().particles.list().empty()) << "the trail has stopped";
    }
}

}  // namespace
}  // namespace korvath::test
