/*
 * Fires weapons in an otherwise empty level and checks the bullets that come out: their spacing,
 * angles, strength, aim and effect on monsters. Some tests drive a weapon of their own by hand
 * through `onUpdate`, `shot` or `fireOnce`; others place bullets directly and step the level so
 * that they strike.
 */
#include <gmock/gmock.h>

#include "game/weapons/Bullet.h"
#include "game/weapons/Weapon.h"
#include "support/Arena.h"

namespace korvath::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class Weapons : public Arena {
protected:
    Weapons() {
        startEmpty();
        // With the hero's own weapon gone, the list of hero bullets holds just what a test fires.
        hero().weapon.reset();
    }

    // Reads one value from each hero bullet, in list order. It takes a plain function pointer, so
    // the lambdas passed in must not capture anything.
    static std::vector<double> ofShots(double (*measure)(const Bullet&)) {
        std::vector<double> values;
        for (const auto& shot : level().bullets.heroBullets()) values.push_back(measure(*shot));
        return values;
    }
};

TEST_F(Weapons, ShotsDueInOneFrameAreSpacedAndIdleTimeIsNotSavedUp) {
    const WeaponRow row{.fireRate = 2, .speedX = 100, .charX = 0, .startDelay = 1};
    Weapon gun(hero(), row);
    gun.onUpdate(0.6);
    EXPECT_FALSE(gun.isReadyToShoot());
    // The start delay of 1 second ends here and nearly a minute of idling follows. Were that time
    // saved up, the next update would release over a hundred shots.
    gun.onUpdate(60);

    gun.setFiring(true);
    // At two shots a second, 1.2 seconds hold shots at 0, 0.5 and 1. The last two lie 50 apart,
    // which is 100 a second for half a second.
    gun.onUpdate(1.2);
    EXPECT_THAT(ofShots([](const Bullet& shot) { return shot.x(); }), ElementsAre(300, 300, 350));
    // This brings the time since the third shot to 0.49 seconds, just short of the next; the
    // following 0.02 passes the half second.
    gun.onUpdate(0.29);
    EXPECT_EQ(level().bullets.heroBullets().length(), 3);
    gun.onUpdate(0.02);
    EXPECT_EQ(level().bullets.heroBullets().length(), 4);
}

TEST_F(Weapons, ASalvoFansOutEvenlyAndMayOverdrawTheAmmunition) {
    const WeaponRow row{.qty = 2, .anglePerShot = 10, .ammoType = {Salvo(3, "default")}};
    Weapon gun(hero(), row);
    gun.setFiring(true);
    gun.onUpdate(5);

    EXPECT_THAT(ofShots([](const Bullet& shot) { return shot.speed.getDegrees(); }),
                ElementsAre(DoubleNear(10, 1e-9), DoubleNear(0, 1e-9), DoubleNear(-10, 1e-9)));
    // Ammunition counts bullets, not salvos: 2 - 3 = -1. A salvo that has begun is fired in full,
    // and no second one follows in the five seconds.
    EXPECT_EQ(gun.ammoQty, -1);
}

TEST_F(Weapons, EveryNthShotIsPoweredAndGlowsOnlyIfThatMakesItStronger) {
    const auto glows = [](const Bullet& shot) { return shot.display()->filter() ? 1.0 : 0.0; };
    Weapon gun(hero());
    gun.powerShotNumber = 3;
    gun.powerBulletMultiplier = 5;
    for (int i = 0; i < 6; ++i) gun.shot(0);
    EXPECT_THAT(ofShots([](const Bullet& shot) { return shot.hp; }), ElementsAre(2, 2, 10, 2, 2, 10));
    EXPECT_THAT(ofShots(glows), ElementsAre(0, 0, 1, 0, 0, 1));

    Weapon plain(hero());
    // Every shot counts as powered here, but the multiplier is left at its default and the
    // strength stays 2, so there is no glow.
    plain.powerShotNumber = 1;
    plain.shot(0);
    EXPECT_EQ(ofShots([](const Bullet& shot) { return shot.hp; }).back(), 2);
    EXPECT_EQ(ofShots(glows).back(), 0);
}

TEST_F(Weapons, AimedShotsOfBothSidesFindTheirTarget) {
    const auto monster = dummy({1000, 100});
    step();
    const WeaponRow ours{.aimToMonster = true};
    // The weapon is gone at the end of this statement; its bullet belongs to the level and flies
    // on.
    Weapon(hero(), ours).fireOnce();
    EXPECT_TRUE(runUntil([&] { return monster->hp < monster->hpMax; }, 3));

    const WeaponRow theirs{.owner = WeaponOwner::Enemy, .aimToHero = true, .speedX = -500};
    Weapon(*monster, theirs).fireOnce();
    const auto shot = level().bullets.enemyBullets().at(0);
    EXPECT_NEAR(shot->speed.getRads(), (hero().position() - shot->position()).angle(), 1e-9);
}

TEST_F(Weapons, ABombHurtsEverythingInItsSquareOnce) {
    const auto struck = dummy({800, 200});
    // This dummy is 100 away on both axes, about 141 in a straight line. It is hurt, so the splash
    // reaches over a square and not a circle.
    const auto near = dummy({900, 300});
    const auto far = dummy({1000, 200});
    const auto bomb = bullet(struck->centerPT(), true);
    bomb->splashRadius = 100;

    step();
    EXPECT_EQ(struck->hp, 1000) << "contact only sets it off";
    run(0.1);
    EXPECT_THAT((std::array{struck->hp, near->hp, far->hp}), ElementsAre(998, 998, 1000));
    EXPECT_TRUE(bomb->isDisposed());
}

TEST_F(Weapons, APlainBulletIsSpentButAPiercingOneHurtsEveryFrameAndSlowsOnce) {
    const auto monster = dummy({800, 200});
    monster->speed = {-8, 0};
    const auto plain = bullet(monster->centerPT(), true);
    const auto piercing = bullet(monster->centerPT(), true);
    piercing->setPiercing();
    piercing->slowingMultiplier = 0.5;

    run(3 * FRAME);
    EXPECT_TRUE(plain->isDisposed());
    EXPECT_FALSE(piercing->isDisposed());
    // The plain bullet takes 2 once and the piercing one 2 in each of three frames, 8 together.
    // Slowing three times would leave a speed of -1 instead of -4.
    EXPECT_EQ(monster->hp, 1000 - 4 * 2);
    EXPECT_EQ(monster->speed.x(), -4);
}

}  // namespace
}  // namespace korvath::test
