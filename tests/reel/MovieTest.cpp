/*
 * Plays small movies by time steps given by hand and checks the frame shown, the labels and
 * signals emitted and the state of the children. The movies come from movieOf, which puts a test's
 * layers into a small library as the movie "mc". They run at 30 frames a second, so a step of 0.05
 * s is one and a half frames; the expected values follow from adding up such steps and wrapping at
 * the movie's length. The last two tests leave the stepping to a Juggler and a MoviePlayer.
 */
#include <functional>
#include <tuple>

#include <gmock/gmock.h>

#include "platform/animation/Juggler.h"
#include "platform/display/Stage.h"
#include "reel/display/Movie.h"
#include "reel/display/MoviePlayer.h"
#include "support/SmallLibrary.h"

namespace reel {
namespace {

using platform::Rectangle;
using platform::Sprite;
using platform::Tie;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

/// Ten frames at 30 a second, with labels on frames 3 (two), 5 and 7.
const MovieMold TEN{
    .id = "ten",
    .layers = {{.name = "a", .keyframes = {{0, 3, "dot"}, {3, 2, "dot", "3a"}, {5, 2, "dot", "5"}, {7, 3, "bar", "7"}}},
               {.name = "b", .keyframes = {{0, 3}, {3, 1, {}, "3b"}}}}};
const auto FIRST = MovieMold::FIRST_FRAME;
const auto LAST = MovieMold::LAST_FRAME;

std::shared_ptr<Movie> movieOf(std::vector<LayerMold> layers) {
    // TEN is loaded alongside, so that layers can show the movie "ten" by its name.
    return test::loadSmallLibrary({TEN, {.id = "mc", .layers = std::move(layers)}})->createMovie("mc");
}

class MovieTest : public testing::Test {
protected:
    // Both fields have their initial values before this body runs, so the listener can use them.
    // It copies each label, since it is handed only a view.
    MovieTest() {
        movie->labelPassed.connect(Tie::none(), [this](std::string_view label) { labels.emplace_back(label); });
    }

    /// The labels that one advance emits.
    std::vector<std::string> advance(double dt) {
        labels.clear();
        movie->advanceTime(dt);
        return labels;
    }

    std::shared_ptr<Movie> movie = movieOf(TEN.layers);
    std::vector<std::string> labels;
};

TEST_F(MovieTest, LoopsAndEmitsTheLabelsOfEveryFramePassed) {
    int loops = 0;
    movie->lastFrameReached.connect(Tie::none(), [&loops](Movie&) { ++loops; });
    EXPECT_THAT(advance(0.05), IsEmpty());
    // Two steps of 0.05 s come to frame 3, whose two labels follow the order of the layers.
    EXPECT_THAT(advance(0.05), ElementsAre("3a", "3b"));
    EXPECT_THAT(advance(0.1), ElementsAre("5"));
    EXPECT_THAT(advance(0.1), ElementsAre("7", LAST));
    // 0.35 s is frame 10.5, which wraps to 0.5 of the next loop.
    EXPECT_THAT(advance(0.05), ElementsAre(FIRST));
    EXPECT_EQ(movie->frame(), 0);
    EXPECT_EQ(loops, 1);

    movie->goTo(2);
    EXPECT_THAT(advance(0.34), ElementsAre("3a", "3b", "5", "7", LAST, FIRST));
    EXPECT_EQ(movie->frame(), 2);
    // 15 more frames lead from 2.2 round to 7.2, so "3a" to "7" come twice and the loop's own
    // labels once.
    EXPECT_THAT(advance(0.5), ElementsAre("3a", "3b", "5", "7", LAST, FIRST, "3a", "3b", "5", "7"));
    EXPECT_THAT(advance(0), ElementsAre("7"));
}

/// One advance of a worked example, and what it gives.
struct Step {
    double dt;  ///< seconds
    int frame;
    std::vector<std::string_view> labels;
    // Run ahead of the advance. Labels it causes are not counted, as the list is cleared after it.
    std::function<void(Movie&)> before = {};
};

/// A worked example of playback: a fresh movie of ten frames at 30 a second with a label on frame 5, set up, then
/// advanced step by step.
struct Playback {
    const char* what;
    std::function<void(Movie&)> setUp;
    std::vector<Step> steps;
    bool isPlayingAfter = true;
    int lastFramesReached = 0;
    double xAfter = 0;  ///< of the display of layer "a"
};

TEST(MoviePlayback, FollowsTheWorkedExamples) {
    // Layer "a" shows the 10-pixel dot on frames 0 to 4 and the 40-pixel bar from frame 5.
    const LayerMold twoLooks{.name = "a", .keyframes = {{0, 5, "dot"}, {5, 5, "bar", "5"}}};
    const auto goTo = [](int frame) { return [frame](Movie& movie) { movie.goTo(frame); }; };
    // For the third example, 1/3 s is a whole loop of ten frames; the millionth on top keeps
    // rounding from leaving it short of frame 2, and x is still 123 because nothing was drawn
    // again. On overshooting, 0.2 s leads from frame 1 to 7 while frame 3 is shown; 0.01 s after
    // loop() gives 7.3. In the last, an advance of 0 takes the time from frame 5.4 back to 5, so
    // 0.03 s more reaches 5.9 and not 6.3.
    const Playback examples[]{
        {"loops by itself",
         {},
         {{0.05, 1, {}}, {0.05, 3, {}}, {0.1, 6, {"5"}}, {0.1, 9, {LAST}}, {0.05, 0, {FIRST}}},
         true,
         1},
        {"passes each loop label once", goTo(2), {{0.5, 7, {"5", LAST, FIRST, "5"}}}, true, 1},
        {"comes round to its frame without drawing",
         [](Movie& movie) { movie.goTo(2).getChildByName("a")->setX(123); },
         {{1.0 / 3 + 1e-6, 2, {"5", LAST, FIRST}}},
         true,
         1,
         123},
        {"stops behind itself through the loop's end",
         [](Movie& movie) { movie.goTo(8).playTo(2); },
         {{0.05, 9, {LAST}}, {0.05, 0, {FIRST}}, {0.05, 2, {}}, {0.05, 2, {}}},
         false,
         1},
        {"stops at once on overshooting, and loops on from the advanced time",
         [](Movie& movie) { movie.goTo(1).playTo(3); },
         {{0.2, 3, {}}, {0.01, 7, {"5"}, [](Movie& movie) { movie.loop(); }}}},
        {"plays once from the last frame by not playing",
         [](Movie& movie) { movie.goTo(9).playOnce(); },
         {{0.05, 9, {}}},
         false},
        {"stops where it stands", [](Movie& movie) { movie.goTo(4).stopAt(4); }, {{0.05, 4, {}}}, false},
        {"counts an advance of 0 as a jump to the start of its frame",
         {},
         {{0.18, 5, {"5"}}, {0, 5, {"5"}}, {0.03, 5, {}}}},
    };
    for (const auto& [what, setUp, steps, isPlayingAfter, lastFramesReached, xAfter] : examples) {
        SCOPED_TRACE(what);
        const auto movie = movieOf({twoLooks});
        if (setUp) setUp(*movie);
        std::vector<std::string> emitted;
        int reached = 0;
        // Connected after the set-up, so labels that a goTo there may emit do not count.
        movie->labelPassed.connect(Tie::none(), [&emitted](std::string_view label) { emitted.emplace_back(label); });
        movie->lastFrameReached.connect(Tie::none(), [&reached](Movie&) { ++reached; });
        for (const auto& [dt, frame, labels, before] : steps) {
            if (before) before(*movie);
            emitted.clear();
            movie->advanceTime(dt);
            EXPECT_EQ(movie->frame(), frame) << "after " << dt << " s";
            EXPECT_THAT(emitted, testing::ElementsAreArray(labels)) << "after " << dt << " s";
        }
        EXPECT_EQ(movie->isPlaying(), isPlayingAfter);
        EXPECT_EQ(reached, lastFramesReached);
        EXPECT_EQ(movie->getChildByName("a")->x(), xAfter);
        // The keyframe cursor starts afresh with each loop, so frames 0 to 4 show the dot again.
        EXPECT_EQ(movie->bounds().width, movie->frame() < 5 ? 10 : 40);
    }
}

TEST(MoviePlayback, AStillMovieAdvancesOnlyWhatItHolds) {
    const auto movie = movieOf({test::still("a", "ten")});
    const auto nested = movie->getChildByName<Movie>("a");
    int labels = 0;
    movie->labelPassed.connect(Tie::none(), [&labels](std::string_view) { ++labels; });
    // Four steps make 0.2 s, six frames of the nested movie, while the parent stays on frame 0 and
    // emits no loop labels.
    for (int step = 0; step < 4; ++step) movie->advanceTime(0.05);
    EXPECT_TRUE(movie->isPlaying());
    EXPECT_EQ(std::tuple(movie->frame(), labels, nested->frame()), std::tuple(0, 0, 6));
}

TEST_F(MovieTest, StopsAtAFrameBehindItThroughTheLoopsEnd) {
    movie->goTo(8).playTo(2);
    for (const int frame : {9, 0, 2, 2}) {
        // A step is 1.47 frames: from 8 to 9.47, then 10.94, which wraps to 0.94, then 2.41, where
        // the movie stops. The fourth step changes nothing.
        advance(0.049);
        EXPECT_EQ(movie->frame(), frame);
    }
    // On its stop frame play() alone does not set the movie going; loop() does, as the next test
    // shows.
    EXPECT_FALSE(movie->play().isPlaying());
}

TEST_F(MovieTest, OvershootingTheStopFrameKeepsThePlayTime) {
    movie->goTo(1).playTo("3a");
    EXPECT_THAT(advance(0.2), ElementsAre("3a", "3b"));
    EXPECT_EQ(movie->frame(), 3);
    movie->loop();
    advance(0.01);
    EXPECT_EQ(movie->frame(), 7);
}

TEST_F(MovieTest, AListenersJumpCutsTheLabelsShort) {
    movie->labelPassed.connect(Tie::none(), [this](std::string_view label) {
        // Runs inside the advance. The jump drops "3b", due on the same frame, and brings "7"
        // instead, which does not match here and so causes no further jump.
        if (label == "3a") movie->goTo(7);
    });
    EXPECT_THAT(advance(0.12), ElementsAre("3a", "7"));
    EXPECT_EQ(movie->frame(), 7);
}

TEST_F(MovieTest, AListenerMayDisposeTheMovie) {
    // 0.3 s would pass five labels. Disposing at the first ends the emission, while the fixture's
    // pointer keeps the object alive.
    movie->labelPassed.connect(Tie::none(), [this](std::string_view) { movie->dispose(); });
    EXPECT_THAT(advance(0.3), ElementsAre("3a"));
}

TEST_F(MovieTest, SteppingWrapsAndStops) {
    movie->stepBackward();
    EXPECT_EQ(movie->frame(), 9);
    movie->stepForward();
    EXPECT_EQ(movie->frame(), 0);
    EXPECT_FALSE(movie->isPlaying());
}

TEST_F(MovieTest, MisuseIsReported) {
    const auto throws = [](const char* message) { return ThrowsMessage<std::exception>(StrEq(message)); };
    EXPECT_THAT([this] { movie->goTo(12); }, throws("Invalid frame [frame=12 validRange=0-9]"));
    EXPECT_THAT([this] { movie->goTo("end"); }, throws("No such label 'end'"));
    EXPECT_THAT([this] { movie->advanceTime(-0.1); }, throws("Invalid time [dt=-0.1]"));
    // Without layers the movie has no frames, so the valid range ends at -1.
    EXPECT_THAT([] { movieOf({}); }, throws("Invalid frame [frame=0 validRange=0--1]"));
    EXPECT_THAT([] { movieOf({{.name = "a"}}); }, throws("Layer 'a' of movie 'mc' has no keyframes"));
}

TEST(MovieLayers, TweensFollowTheEase) {
    struct Case {
        double ease;
        bool tweened;
        double halfway;
    };
    // Frame 2 of 4 is t = 0.5. The values match t squared for ease 1, 25, and 1 - (1 - t) squared
    // for ease -1, 75. A fraction mixes that with the straight line: 0.5 takes half of 25 and half
    // of 50, which is 37.5.
    for (const auto [ease, tweened, halfway] :
         {Case{0, true, 50}, {1, true, 25}, {-1, true, 75}, {0.5, true, 37.5}, {-0.5, true, 62.5}, {0, false, 0}}) {
        const auto movie = movieOf({{.name = "a",
                                     .keyframes = {{.duration = 4, .ref = "dot", .tweened = tweened, .ease = ease},
                                                   {.index = 4, .ref = "dot", .x = 100}}}});
        EXPECT_EQ(movie->goTo(2).getChildByName("a")->x(), halfway) << ease;
        EXPECT_EQ(movie->goTo(4).getChildByName("a")->x(), 100);
        EXPECT_EQ(movie->numChildren(), 1);
    }
}

TEST(MovieLayers, OnlyWhatShowsIsNamedAndMeasured) {
    const auto movie = movieOf({{.name = "a", .keyframes = {{0, 2, "bar"}, {2, 2, "tile"}, {4, 6}}},
                                {.name = "short", .keyframes = {{0, 4, "dot"}}}});
    // Held on to from here, as the name "a" passes to the tile on frame 2.
    const auto bar = movie->getChildByName("a");
    EXPECT_EQ(movie->bounds(), (Rectangle{0, 0, 40, 10}));
    EXPECT_EQ(movie->goTo(2).bounds(), (Rectangle{0, 0, 20, 20}));
    EXPECT_TRUE(bar->name().empty() && !bar->visible());
    EXPECT_FALSE(movie->goTo(4).getChildByName("short")->visible());
    EXPECT_TRUE(movie->goTo(0).getChildByName("short")->visible());
    EXPECT_TRUE(bar->name() == "a" && bar->visible());

    const auto blank = movieOf({{.name = "a", .keyframes = {{0, 1}}}});
    blank->setPosition(3, 4);
    EXPECT_EQ(blank->bounds(), (Rectangle{3, 4, 0, 0}));
}

TEST(MovieLayers, ANestedMovieRestartsWhenItShowsAndFollowsItsParentsState) {
    const auto movie = movieOf({{.name = "a", .keyframes = {{0, 3, "dot"}, {3, 30, "ten"}}}});
    // Taken by position, since its layer does not show it yet and so has not named it.
    const auto nested = std::dynamic_pointer_cast<Movie>(movie->getChildAt(1));
    nested->goTo(5);
    movie->advanceTime(0.11);
    // The advance that brings the nested movie up, to frame 3.3 of the parent, resets it to 0 and
    // does not move it on.
    EXPECT_EQ(nested->frame(), 0);
    movie->playChildrenOnly().advanceTime(0.11);
    EXPECT_EQ(std::pair(movie->frame(), nested->frame()), std::pair(3, 3));
    movie->stop().advanceTime(0.11);
    EXPECT_EQ(nested->frame(), 3);
}

TEST_F(MovieTest, LeavesItsSchedulerWithTheStageUntilItIsAddedAgain) {
    const auto stage = std::make_shared<platform::Stage>(100, 100);
    const auto juggler = std::make_shared<platform::Juggler>();
    const auto holder = stage->emplaceChild<Sprite>();
    juggler->add(holder->addChild(movie));
    // Taking an ancestor off the stage also takes the movie out of its juggler, and putting it
    // back does not undo that.
    holder->removeFromParent();
    stage->addChild(holder);
    juggler->advanceTime(0.05);
    EXPECT_EQ(movie->frame(), 0);
    juggler->add(movie);
    juggler->advanceTime(0.05);
    EXPECT_EQ(movie->frame(), 1);
}

TEST(MoviePlayer, AdvancesEachMovieBelowItsRootOnce) {
    const auto root = std::make_shared<Sprite>();
    const auto player = std::make_shared<MoviePlayer>(*root);
    const auto holder = std::make_shared<Sprite>();
    const auto nested = holder->addChild(movieOf({test::still("a", "ten")}))->getChildByName<Movie>("a");
    root->addChild(holder);
    player->advanceTime(0.07);
    // 0.07 s is 2.1 frames. Advanced by its parent and again by the player, the movie would be on
    // frame 4.
    EXPECT_EQ(nested->frame(), 2);
    holder->removeFromParent();
    player->advanceTime(0.07);
    EXPECT_EQ(nested->frame(), 2);
}

}  // namespace
}  // namespace reel
