/*
 * Builds a one-bone skeleton in memory, passes it through the binary format and checks playback by
 * where the square's bounds lie. Since `walk` moves only x and `jump` moves y and alpha, a
 * coordinate tells which animation acts and how far it has come. Most tests advance one armature
 * by hand; the clock test drives several through the shared `SkeletonClock`, and the last covers
 * background parsing and damaged data.
 */
#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonClock.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "platform/system/MainQueue.h"

namespace platform {
namespace {

/// One square bone. "walk" loops from x 0 to 100 in a second; "jump" rises by 50 once, fading out.
SkeletonData smallData() {
    using enum Track::Channel;
    const auto line = [](Track::Channel channel, double from, double to) {
        return Track{.channel = channel, .shape = Track::Shape::Linear, .keys = {{0, from}, {1, to}}};
    };
    // No track names its part, so each moves part 0, the only joint. `walk` is the looping one of
    // the two; both last 1 s, so length alone cannot tell them apart.
    const Rig rig{{{.name = "body", .texture = "square"}},
                  {{"walk", 1, true, {line(X, 0, 100)}}, {"jump", 1, false, {line(Y, 0, -50), line(Alpha, 1, 0)}}}};
    return {{Bitmap(4, 4, 0xFFFFFFFF).toPng()}, {{"square", {.width = 4, .height = 4}}}, {{"bug", rig}}};
}

// Each test gets a factory filled from written bytes, so writing and parsing are exercised before
// any animation plays.
class Skeleton : public testing::Test {
protected:
    Skeleton() {
        factory.parseData(smallData().write());
        bug = factory.buildArmature("bug");
    }

    static Rectangle placeOf(const std::shared_ptr<Armature>& armature) { return armature->display()->bounds(); }

    SkeletonFactory factory;
    std::shared_ptr<Armature> bug;
};

// 2.25 s into a 1 s loop is a quarter of the third round, hence x 25. The jump gets 0.9 + 0.6 =
// 1.5 s, past its end, and must hold its last key, y -50, rather than wrap.
TEST_F(Skeleton, ALoopGoesOnAndAOneShotStopsAtItsEnd) {
    EXPECT_FALSE(bug->isPlaying());
    bug->play("walk", 10);
    bug->advanceTime(2.25);
    EXPECT_DOUBLE_EQ(placeOf(bug).x, 25) << "the first animation has nothing to fade from";
    EXPECT_TRUE(bug->isPlaying());

    bug->getBone("body")->display()->setAlpha(0.3);
    bug->play("jump");
    bug->advanceTime(0.9);
    EXPECT_TRUE(bug->isPlaying());
    bug->advanceTime(0.6);
    EXPECT_FALSE(bug->isPlaying());
    EXPECT_DOUBLE_EQ(placeOf(bug).y, -50);
    EXPECT_EQ(bug->getBone("body")->display()->alpha(), 0.3) << "the image's alpha is the game's";
}

// The second `walk` carries on from 0.25 s, so another 0.25 s gives x 50 and not 25. `jump` is
// just as long but does not loop, so it begins at its first key, y 0.
TEST_F(Skeleton, OnlyALoopOfTheSameLengthTakesUpTheBeat) {
    bug->play("walk");
    bug->advanceTime(0.25);
    bug->play("walk");
    bug->advanceTime(0.25);
    EXPECT_DOUBLE_EQ(placeOf(bug).x, 50);
    bug->play("jump");
    EXPECT_DOUBLE_EQ(placeOf(bug).y, 0);
}

// `jump` has no x track, so x fades from 80 towards 0: halfway through the 0.4 s it is 40. The
// unknown animation then cuts that fade short and starts its own from 40. After 0.3 s nothing has
// been told; after 0.5 s the fade is over and the square is back at its rest place.
TEST_F(Skeleton, AFadeStartsFromThePresentPoseAndTellsOnceWhenItEnds) {
    bug->play("walk");
    bug->advanceTime(0.8);
    bug->play("jump", 0.4);
    int calls = 0;
    bug->onFadeInComplete(Tie::none(), [&] { ++calls; });
    EXPECT_DOUBLE_EQ(placeOf(bug).x, 80);
    bug->advanceTime(0.2);
    EXPECT_DOUBLE_EQ(placeOf(bug).x, 40);

    // An animation that the rig lacks must still fade in, or whoever waits for it would wait for ever.
    bug->play("no such thing", 0.4);
    EXPECT_DOUBLE_EQ(placeOf(bug).x, 40);
    bug->advanceTime(0.3);
    EXPECT_EQ(calls, 0);
    bug->advanceTime(0.2);
    EXPECT_EQ(placeOf(bug), (Rectangle{0, 0, 4, 4}));
    // A further animation must not call the callback again; the count stays at 1.
    bug->play("walk");
    bug->advanceTime(1);
    EXPECT_EQ(calls, 1);
}

// The bug's callback runs during the first advance and changes the list being walked. `removed`
// comes after the bug and must not move any more, while `late` joins only from the second advance,
// hence x 25. `staying` is added twice yet advances once each time: 50, not 100.
TEST_F(Skeleton, TheClockSurvivesWhatCallbacksDoInTheMiddleOfAnAdvance) {
    const auto removed = factory.buildArmature("bug");
    const auto staying = factory.buildArmature("bug");
    const auto late = factory.buildArmature("bug");
    for (const auto& armature : {bug, removed, staying, late}) armature->play("walk");
    for (const auto& armature : {bug, removed, staying, staying}) SkeletonClock::add(armature);

    // Fetched beforehand, because the callback empties `bug` and the bone's display is still to be
    // checked at the end.
    const auto bone = bug->getBone("body");
    auto owner = std::make_shared<Disposable>();
    bug->onFadeInComplete(Tie::none(), [&] {
        SkeletonClock::remove(removed);
        SkeletonClock::add(late);
        std::exchange(bug, nullptr)->dispose();
        owner.reset();
    });
    // Registered second, so the first callback has already released `owner` when this one's turn
    // comes.
    bug->onFadeInComplete(owner, [] { ADD_FAILURE() << "its owner is gone"; });
    SkeletonClock::advanceTime(0.25);
    SkeletonClock::advanceTime(0.25);

    EXPECT_DOUBLE_EQ(placeOf(removed).x, 0);
    EXPECT_DOUBLE_EQ(placeOf(staying).x, 50);
    EXPECT_DOUBLE_EQ(placeOf(late).x, 25);
    EXPECT_TRUE(bone->display()->isDisposed());
}

// The callback must wait for the main queue, so the armature is not reported before
// `finishBackgroundWork`. Each damage breaks one reference: a joint that is its own parent, a
// track for part 1 where only part 0 exists, and a region on page 1 where only page 0 exists.
TEST(SkeletonFile, IsParsedInTheBackgroundAndRefusedWhenDamaged) {
    const auto bytes = smallData().write();
    const auto factory = std::make_shared<SkeletonFactory>();
    bool isReady = false;
    factory->parseData(bytes, Tie::none(), [&] { isReady = factory->hasArmature("bug"); });
    EXPECT_FALSE(isReady);
    MainQueue::finishBackgroundWork();
    EXPECT_TRUE(isReady);
    EXPECT_THROW(factory->buildArmature("ghost"), std::out_of_range);

    const std::function<void(SkeletonData&)> damages[] = {
        [](SkeletonData& data) { data.rigs["bug"].joints[0].parent = 0; },
        [](SkeletonData& data) { data.rigs["bug"].motions[0].tracks[0].part = 1; },
        [](SkeletonData& data) { data.regions["square"].page = 1; },
    };
    for (const auto& damage : damages) {
        auto data = smallData();
        damage(data);
        EXPECT_THROW(factory->parseData(data.write()), std::runtime_error);
    }
    // One missing byte at the end is enough for the file to be refused.
    EXPECT_THROW(factory->parseData(std::string_view(bytes).substr(0, bytes.size() - 1)), std::runtime_error);
}

}  // namespace
}  // namespace platform
