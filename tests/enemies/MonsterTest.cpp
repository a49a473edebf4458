/*
 * Covers what monsters share whatever their kind: when they can be hurt, how they fall apart, what
 * a kill pays and when they drop their weapon. The tests hit them directly through onHit(),
 * without bullets, and read the result from hit points, debris on the monster plane and the level
 * time, which serves as both the reward and the price of a bite. The last test goes through the
 * monster table to catch missing animations, skins or parts.
 */
#include "enemies/EnemyTest.h"
#include "enemies/HealthBar.h"
#include "enemies/MonsterDeadPart.h"

namespace korvath::test {
namespace {

class MonsterTest : public EnemyTest {
protected:
    static auto debrisCount() { return countOn<MonsterDeadPart>(*level().monsterPlane); }
};

TEST_F(MonsterTest, IsHurtOnlyInFlightOrWhileHeld) {
    // Far to the right and without a step, so it has not woken. A hit must neither hurt it nor
    // bring up a health bar.
    const auto waiting = spawn("bufaro_01", {3000, 300});
    waiting->onHit(1);
    EXPECT_EQ(waiting->hp, waiting->hpMax);
    EXPECT_EQ(waiting->healthBar, nullptr);

    const auto biter = wake("bufaro_01");
    biter->onHit(1);
    EXPECT_EQ(biter->hp, biter->hpMax - 1);
    biter->onCloseAttack();
    biter->onHit(1);
    // The hit during the bite has been ignored, so the total is still one point.
    EXPECT_EQ(biter->hp, biter->hpMax - 1);

    // Holding it makes it vulnerable again, even in the middle of a bite. The bite is suspended
    // rather than ended, as the last check shows.
    biter->isFrozen = true;
    const auto heldAt = biter->position();
    biter->onHit(1);
    run(2);
    EXPECT_EQ(biter->hp, biter->hpMax - 2);
    EXPECT_EQ(biter->position(), heldAt);
    EXPECT_TRUE(biter->isInCloseAttack());
}

TEST_F(MonsterTest, ShedsPartsAndShowsItsHealthAsItIsHurt) {
    const auto monster = wake("bufaro_01", 1000, 10);
    ASSERT_EQ(monster->removableBonesNames.size(), 5U);
    // Ten points make the shares easy to follow: with five removable parts, losing half gives 2.5
    // and hides 2, losing 8 gives 4.
    monster->hp = monster->hpMax = 10;

    monster->onHit(5);
    EXPECT_EQ(hiddenBones(*monster), 2);
    monster->onHit(3);
    EXPECT_EQ(hiddenBones(*monster), 4);
    EXPECT_EQ(debrisCount(), 4);

    EXPECT_DOUBLE_EQ(monster->healthBar->bar->scaleX(), 0.2);
    // The monster is at a height of 10, yet its bar stays at 50 and so does not leave the top of
    // the screen.
    EXPECT_EQ(monster->healthBar->y(), 50);
    // The bar goes away about two seconds after the last hit.
    run(2.1);
    EXPECT_FALSE(monster->healthBar->visible());
    EXPECT_TRUE(runUntil([] { return debrisCount() == 0; }));
}

TEST_F(MonsterTest, AKillPaysOnceAndLeavesNothingBehind) {
    // Taken before the monster appears, so that the plane must return to exactly this number of
    // children.
    const int shown = level().monsterPlane->numChildren();
    const auto monster = wake("bufaro_01");
    const double before = level().levelTime;
    monster->onHit(1000);
    const double paid = level().levelTime;
    // The second blow falls on a dead monster and must not pay again.
    monster->onHit(1000);
    EXPECT_GT(paid, before);
    EXPECT_EQ(level().levelTime, paid);

    run(0.4);
    EXPECT_TRUE(monster->isDisposed());
    // The body is gone while its pieces are still falling; they are awaited below.
    EXPECT_GT(debrisCount(), 5);
    EXPECT_EQ(level().achMonstersOffScreenCount, 0);
    EXPECT_TRUE(runUntil([&] { return level().monsterPlane->numChildren() == shown; })) << "debris or soul";
}

TEST_F(MonsterTest, GivesUpItsWeaponAfterFiringPastTheLimit) {
    const auto far = wake("shago_06", 1250);
    // This one stands left of its weapon's limit and the other well to the right, so one volley
    // disarms only this one.
    const auto near = wake("shago_06", 690);
    ASSERT_TRUE(runUntil([&] { return !near->weapon; }));
    run(0.3);
    EXPECT_EQ(shots().size(), 2U) << "one volley each, although every frame of a wind-up asks for one";
    EXPECT_NE(far->weapon, nullptr);
}

TEST_F(MonsterTest, EveryKindHasItsSkinAndAnimationsAndFinishesItsBite) {
    // The first row of the table is skipped.
    for (const MonsterRow& row : Config::ENEMY_MONSTERS_PROPS | std::views::drop(1)) {
        SCOPED_TRACE(row.id);
        const auto monster = wake(row.id);
        std::vector<std::string_view> needed{"idle",    "closeattack", "damage0", "damage1",
                                             "damage2", "death0",      "death1",  "death2"};
        // Adds the animations named by the behaviour of this kind; the one for shooting is needed
        // only by monsters that carry a weapon.
        for (const FlyRecord& leg : Config::getCfg(row.states, Config::BEHAVIOURS).states) needed.push_back(leg.anim);
        if (monster->weapon) needed.push_back("rangeattack");
        for (const auto animation : needed) EXPECT_TRUE(monster->armature->hasAnimation(animation)) << animation;

        const auto skin = "mc_mon_" + std::string(row.model) + "_" + std::string(row.skin) + "/";
        EXPECT_TRUE(row.skin == "default" || !FactoryMonsters::boneFactory->getTextureNames(skin).empty());
        EXPECT_FALSE(monster->removableBonesNames.empty());

        const double before = level().levelTime;
        monster->hitPower = 10;
        monster->onCloseAttack();
        run(0.8);
        // 10 for the bite and 0.8 for the time played. The margin is 30 % of the bite, which is 3,
        // and 0.1 for the clock. A second bite would fall well outside it.
        EXPECT_NEAR(before - level().levelTime, 10.8, 3.1) << "one bite, give or take 30 %";
        // Taken away so that it cannot bite into the level time measured for the next kind.
        level().removeMonster(*monster);
    }
}

}  // namespace
}  // namespace korvath::test
