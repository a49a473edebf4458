/*
 * Flies monsters along chains of legs and checks their velocity, visual state, shots and broods.
 * The fixture's fly() hands out a monster that is already awake on its first leg. Tests then
 * either call onUpdate with chosen seconds, to land exactly on a trigger, or let the game run with
 * runUntil when guns, abilities or bites need time.
 */
#include "enemies/EnemyTest.h"

namespace korvath::test {
namespace {

class BehaviourTest : public EnemyTest {
protected:
    /// A monster on the first of these legs, whose own velocity is 100 px/s to the left.
    std::shared_ptr<Monster> fly(const std::vector<FlyRecord>& legs, std::string_view id = "shago_01") {
        const auto monster = spawn(id, {1000, 300});
        // Must come before startBehaviour, because a leg without a velocity of its own works from
        // this one: an acceleration of 2 turns -100 into -200.
        monster->speed = {-100, 0};
        monster->startBehaviour(legs);
        monster->wake();
        return monster;
    }
};

void expectSpeed(const Monster& monster, double x, double y) {
    // The tolerance absorbs the rounding of sines and cosines, which do not give an exact zero at
    // 90 degrees.
    EXPECT_NEAR(monster.speed.x(), x, 1e-6);
    EXPECT_NEAR(monster.speed.y(), y, 1e-6);
}

TEST_F(BehaviourTest, AMonsterWaitsUnseenThenWakesOrDivesIn) {
    // A monster wakes at x = 1300, so half a pixel beyond it stays hidden. Updates of zero seconds
    // test this without moving it.
    const auto waiting = spawn("shago_01", {1300.5, 300});
    waiting->onUpdate(0);
    EXPECT_FALSE(waiting->visible());
    waiting->setX(1300);
    waiting->onUpdate(0);
    EXPECT_TRUE(waiting->visible() && waiting->isFlying());

    for (const double y : {-50.0, 900.0}) {
        const auto diver = wake("shago_01", 1300, y);
        EXPECT_TRUE(diver->visible() && diver->isIdle());
        ASSERT_TRUE(runUntil([&] { return diver->isFlying(); }, 1.2));
        // The allowance is about 320.5, so the dive must end between 63.5 and 704.5.
        EXPECT_NEAR(diver->y(), 384, 307.2 + 800.0 / 60);
        expectSpeed(*diver, -150, 0);
    }
}

TEST_F(BehaviourTest, ALegSetsTheVelocity) {
    // Puts the hero 300 px to the left of the monster and 400 px below it, a distance of 500.
    // Flying at him with speed 100 therefore gives (-60, 80). Where an angle is set, only the
    // length of the leg's speed counts: 30 and 40 make 50, and angle 0 points left.
    hero().setPosition(700, 700);
    const struct {
        FlyRecord leg;
        double x, y;
    } cases[] = {
        {{.speedX = 50}, -100, 0},
        {{.speedX = 50, .speedY = 10, .acceleration = 2}, 100, 20},
        {{.speedX = 0, .speedY = 0, .angle = 30, .toHero = true}, 0, 0},
        {{.speedX = 30, .speedY = 40, .angle = 0}, -50, 0},
        {{.angle = 90}, 0, -100},
        {{.angle = 90, .toHero = true}, -60, 80},
        {{.acceleration = 0}, -100, 0},
    };
    for (const auto& [leg, x, y] : cases) expectSpeed(*fly({leg}), x, y);
}

TEST_F(BehaviourTest, FollowingSteersTowardTheHeroUpToItsLimit) {
    hero().setY(0);
    const auto monster = fly({{.follow = true}});
    monster->onUpdate(0);
    expectSpeed(*monster, -100, -30);
    // No time passes, so the steering goes by updates, not seconds. Ten more steps of 30 would
    // reach -330; -200 shows the limit.
    for (int frame = 0; frame < 10; ++frame) monster->onUpdate(0);
    expectSpeed(*monster, -100, -200);
}

TEST_F(BehaviourTest, TriggersLeadOnAndBackAndTheLastLegLasts) {
    const auto monster = fly({
        {.anim = "fly", .angular = 90, .acceleration = 2, .trig = TriggerType::X, .trigParam = 900},
        {.anim = "agred", .trig = TriggerType::Hp, .trigParam = 0.5},
        {.anim = "special",
         .acceleration = 2,
         .trig = TriggerType::X,
         .trigParam = 2000,
         .trigPrev = TriggerType::Time,
         .trigPrevParam = 1},
    });
    const auto legAfter = [&](double seconds) {
        monster->onUpdate(seconds);
        return monster->visualStateCurrent;
    };

    // The trigger fires only below 900, not at it.
    monster->setX(900);
    EXPECT_EQ(legAfter(0), "fly");
    monster->setX(899);
    EXPECT_EQ(legAfter(0), "agred");
    // The first leg's doubling and its spin must not carry over into the next leg.
    expectSpeed(*monster, -100, 0);
    EXPECT_EQ(monster->speedAngular, 0);

    EXPECT_EQ(legAfter(0), "agred");
    // The Hp parameter is a share of hpMax, and reaching exactly half is enough.
    monster->hp = monster->hpMax / 2;
    EXPECT_EQ(legAfter(0), "special");
    EXPECT_EQ(legAfter(5), "special") << "a frame in which the way on fires does not count toward the way back";
    expectSpeed(*monster, -200, 0);
    EXPECT_TRUE(monster->isFlying()) << "a way on that leads nowhere leaves the last leg as it was";
    EXPECT_EQ(legAfter(0.5), "special");
    // The two half seconds add up to the 1 s that leads back.
    EXPECT_EQ(legAfter(0.5), "agred");
    expectSpeed(*monster, -100, 0);
}

TEST_F(BehaviourTest, ALegSwitchesTheGunAndTheAbility) {
    // The first leg holds both back for 4 s: a zall would breed after 3 s, an armed shago fire when ready.
    const std::vector<FlyRecord> legs = {{.special = false, .trig = TriggerType::Time, .trigParam = 4},
                                         {.shooting = true}};
    const auto breeder = fly(legs, "zall_01");
    fly(legs, "shago_05");

    // Stops just short of the 4 s at which the second leg begins.
    EXPECT_FALSE(runUntil([&] { return !shots().empty() || breeder->visualStateCurrent == "special"; }, 3.9));
    EXPECT_TRUE(runUntil([] { return !shots().empty(); }, 1));
    EXPECT_TRUE(runUntil([] { return count("shago_01") > 0; }, 3.5));
}

TEST_F(BehaviourTest, ABiteSuspendsTheLegAndKeepsItsProgress) {
    const auto monster = fly({{.acceleration = 2, .trig = TriggerType::Time, .trigParam = 1}, {.anim = "agred"}});
    // Uses up three quarters of the leg's second before the bite.
    monster->onUpdate(0.75);
    monster->onCloseAttack();
    expectSpeed(*monster, -100, 0);

    ASSERT_TRUE(runUntil([&] { return monster->isFlying(); }));
    expectSpeed(*monster, -200, 0);
    monster->onCloseAttack();
    EXPECT_TRUE(monster->isFlying()) << "it had only one bite";

    // A quarter of a second is left, since the bite's own time does not count. The first eighth is
    // not enough and the second completes it; these fractions add up exactly in binary.
    monster->onUpdate(0.125);
    EXPECT_EQ(monster->visualStateCurrent, "fly");
    monster->onUpdate(0.125);
    EXPECT_EQ(monster->visualStateCurrent, "agred");
}

}  // namespace
}  // namespace korvath::test
