/*
 * Pins down how `Juggler` runs tweens and delayed calls, by advancing time by hand and checking
 * exact values. The fixture offers a juggler, a sprite that serves as target and owner, and a
 * counter that shows which callbacks ran. The later tests remove owners, or the juggler itself,
 * from within a callback.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "platform/animation/Juggler.h"
#include "platform/display/Sprite.h"

namespace platform {
namespace {

class Scheduling : public testing::Test {
protected:
    Juggler juggler;
    SpritePtr sprite = std::make_shared<Sprite>();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    // Several points follow from others: Out at 0.5 is 1 minus In at 0.5, and InOut at 0.25 is
    // half of In at 0.5, or 0.0625. The values are rounded to four places, hence the tolerance
    // below.
    const struct {
        Ease curve;
        double ratio, progress;
    } points[] = {
        {Ease::In, 0.5, 0.125},
        {Ease::Out, 0.5, 0.875},
        {Ease::InOut, 0.25, 0.0625},
        {Ease::InBack, 0.5, -0.0877},
        {Ease::OutBack, 0.5, 1.0877},
        {Ease::InOutBack, 0.75, 1.0438},
        {Ease::OutBounce, 0.5, 0.7656},
        {Ease::OutBounce, 2 / 2.75, 1},
        {Ease::OutInBounce, 0.25, 0.3828},
        {Ease::OutElastic, 0.15, 1.3536},
        {Ease::InOutElastic, 0.425, -0.1768},
    };
    for (const auto& [curve, ratio, progress] : points) {
        EXPECT_NEAR(ease(curve, ratio), progress, 1e-4) << static_cast<int>(curve);
    }
}

TEST_F(Scheduling, ATweenReadsItsStartAfterItsDelayAndEndsExactly) {
    juggler.tween(sprite, 2).delay(1).x(100).rotation(4 * std::numbers::pi).onComplete(sprite, count);
    juggler.advanceTime(0.5);
    sprite->setX(60);
    juggler.advanceTime(0.75);
    // At 1.25 s the tween has run 0.25 of its 2 s, an eighth. From the 60 set during the delay,
    // that is 60 + 40 / 8 = 65.
    EXPECT_EQ(sprite->x(), 65);
    EXPECT_NEAR(sprite->rotation(), std::numbers::pi / 2, 1e-9);
    juggler.advanceTime(9);
    // A second long step would show a completion that comes twice.
    juggler.advanceTime(9);
    EXPECT_EQ(sprite->x(), 100);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(juggler.containsTweens(sprite.get()));
}

TEST_F(Scheduling, TheLaterOfTwoTweensWinsAndRemovedOnesDoNotComplete) {
    juggler.tween(sprite, 1).x(100).onComplete(sprite, count);
    juggler.advanceTime(0.1);
    juggler.tween(sprite, 1).x(-100);
    // The first tween alone would stand near 90 now, so a negative x shows that the second has
    // taken over.
    juggler.advanceTime(0.8);
    EXPECT_LT(sprite->x(), 0);
    juggler.removeTweens(sprite.get());
    juggler.advanceTime(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(Scheduling, TheLaterMadeOfTwoTweensKeepsTheirPropertyAfterItEnds) {
    juggler.tween(sprite, 2).x(100).alpha(0);
    juggler.tween(sprite, 0.5).delay(0.2).x(-100);
    juggler.tween(sprite, 2).delay(0.5).y(50);  // starts after the later one, and still gives way to it
    juggler.tween(sprite, 1).y(-50);
    // Time ends at 1.7 s. The short x tween ended at 0.7 s and the later y tween at 1 s, while
    // both 2 s tweens still run; they must not take x or y back. Alpha had no rival and has gone
    // 0.85 of the way.
    for (const double seconds : {0.1, 0.5, 1.0, 0.1}) juggler.advanceTime(seconds);
    EXPECT_EQ(sprite->x(), -100);
    EXPECT_EQ(sprite->y(), -50);
    EXPECT_NEAR(sprite->alpha(), 0.15, 1e-9);
}

TEST_F(Scheduling, APlainNumberIsTweenedAndADelayedCallComesOnce) {
    double pulse = 0;
    juggler.tween(sprite, 2).value(pulse, 10);
    juggler.delayCall(sprite, 2, count);
    juggler.advanceTime(1.5);
    EXPECT_EQ(pulse, 7.5);
    EXPECT_EQ(calls, 0);
    juggler.advanceTime(5);
    juggler.advanceTime(5);
    EXPECT_EQ(pulse, 10);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scheduling, WhatIsAddedTwiceRunsOnceAndWhatIsAddedMeanwhileWaits) {
    const auto inner = std::make_shared<Juggler>();
    juggler.add(inner);
    juggler.add(inner);
    // The inner call is made during the first advance and must wait for the second, even with no
    // delay.
    juggler.delayCall(sprite, 0, [this] { juggler.delayCall(sprite, 0, count); });
    juggler.delayCall(sprite, 0, count).cancel();
    juggler.advanceTime(1);
    EXPECT_EQ(inner->elapsedTime(), 1);
    EXPECT_EQ(calls, 0);
    juggler.advanceTime(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scheduling, NothingRunsForAnOwnerThatWentInTheMiddleOfAnAdvance) {
    auto disposed = std::make_shared<Sprite>();
    juggler.tween(sprite, 1).x(5).onUpdate(sprite, [&] {
        sprite.reset();
        disposed->dispose();
    });
    // Its completion is tied to no owner, so a count of 0 shows that the tween itself stopped with
    // its sprite.
    juggler.tween(sprite, 1).y(5).onComplete(Tie::none(), count);
    juggler.delayCall(sprite, 0.5, count);
    juggler.tween(disposed, 1).y(5);
    // Two seconds would finish everything above, had the first update not removed both owners.
    juggler.advanceTime(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(disposed->y(), 0);
}

TEST_F(Scheduling, ACallMayDestroyItsOwnJuggler) {
    auto level = std::make_shared<Juggler>();
    juggler.add(level);
    level->delayCall(sprite, 0, [&] {
        level->dispose();
        level.reset();
    });
    // The sprite lives on, so nothing but the end of `level` can keep this call from running.
    level->delayCall(sprite, 0, count);
    juggler.advanceTime(1);
    juggler.advanceTime(1);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace platform
