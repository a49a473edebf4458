/*
 * Plays the embedded sounds through the mixer and measures what comes out: peak, loudness, length,
 * and the time that starting them takes. playThrough() and listen() turn a sound into stereo
 * frames, and peakOf() and decibelsOf() reduce those to one number to hold against a limit. The
 * start-up test uses a sound manager of its own, because it times the registering that the fixture
 * does in its constructor.
 */
#include <algorithm>
#include <chrono>
#include <ctime>
#include <set>

#include "Listening.h"
#include "platform/audio/SoundChannel.h"
#include "platform/system/FileQueue.h"

namespace korvath {
namespace {

using platform::StereoFrame;

float peakOf(std::span<const StereoFrame> frames) {
    float peak = 0;
    for (const auto& frame : frames) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

// Mean power of both ears in decibels: a steady 0.126 in both gives 10 * log10(0.0159), about -18.
// Silence gives minus infinity and an empty span NaN, so the tests check the length first.
double decibelsOf(std::span<const StereoFrame> frames) {
    double energy = 0;
    for (const auto& frame : frames) energy += frame.left * frame.left + frame.right * frame.right;
    return 10 * std::log10(energy / (2.0 * frames.size()));
}

class SoundContentTest : public Listening {
protected:
    SoundContentTest() { sounds->addEmbeddedSounds(); }

    /// One run through a sound, to the end of the step in which it completes.
    Recording playThrough(std::string_view id) {
        Recording heard;
        // A sound that does not start leaves the recording empty, which the caller's size check
        // reports.
        for (sounds->playSound(id); sounds->soundIsPlaying(id);) std::ranges::copy(listen(0.01), back_inserter(heard));
        return heard;
    }
};

TEST_F(SoundContentTest, EveryEffectIsItsOwnAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    constexpr std::size_t EDGE_FRAMES = 20;
    std::set<double> levels;
    for (const auto id : SoundManager::EXTERNAL_SOUNDS_LIST) {
        SCOPED_TRACE(id);
        const Recording heard = playThrough(id);
        ASSERT_GT(heard.size(), 2000U);
        EXPECT_GT(peakOf(heard), 0.05);
        EXPECT_LT(peakOf(heard), 0.97);
        EXPECT_LT(peakOf(std::span(heard).first(EDGE_FRAMES)), 0.03);
        EXPECT_LT(peakOf(std::span(heard).last(500)), 0.01);
        // Two effects with the same audio would have the same level and merge into one entry of
        // the set.
        levels.insert(decibelsOf(heard));
    }
    EXPECT_EQ(levels.size(), 101U);
}

TEST_F(SoundContentTest, ThePiecesAreEquallyLoudAndLoopWithoutASeam) {
    for (const auto id : {"music_main", "music_boss", "music_game_0", "music_game_1", "music_game_2", "music_game_3"}) {
        SCOPED_TRACE(id);
        sounds->playSound(id);
        // Fetched while the piece plays, as getSoundChannel() throws for a sound that is not
        // playing.
        const auto channel = sounds->getSoundChannel(id);
        Recording heard = listen(70);
        const double seconds = channel->position();
        ASSERT_GT(seconds, 40);
        ASSERT_LT(seconds, 69);
        // Drops the silence after the end. Left in, it would make a piece of 50 s read about 1.5
        // dB too quiet over 70 s, and back() would not be the piece's last frame.
        heard.resize(std::lround(seconds * platform::Mixer::FRAMES_PER_SECOND));

        EXPECT_NEAR(decibelsOf(heard), -18, 1.5);
        EXPECT_LT(peakOf(heard), 0.97);
        EXPECT_NEAR(heard.back().left, heard.front().left, 0.05);
        EXPECT_GT(decibelsOf(std::span(heard).last(2000)), -40) << "a gap before the seam";
    }
}

// Decoding a piece takes about 120 ms. That has to happen bit by bit on the audio thread, never at start-up or in
// the frame that asks for the music.
TEST(SoundStartTest, RegisteringEverythingAndStartingEveryPieceTakeLessThanAFrame) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' own work on every allocation swamps what this measures";
#endif
    // The frame thread's own time, which other programs running beside the test do not stretch.
    struct Watch {
        static std::chrono::nanoseconds now() {
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
        }
    };
    constexpr auto FRAME = std::chrono::microseconds(16'667);
    platform::Mixer::main().clear();
    const auto engine = std::make_shared<platform::Engine>(1366, 768);
    const auto sounds = std::make_shared<SoundManager>();

    auto started = Watch::now();
    sounds->addAllSounds(platform::FileQueue("."));
    EXPECT_LT(Watch::now() - started, FRAME / 4);

    started = Watch::now();
    for (const auto id : {"music_main", "music_boss", "music_game_0", "music_game_1", "music_game_2", "music_game_3"}) {
        sounds->playMusicLoop(id);
    }
    EXPECT_LT(Watch::now() - started, FRAME);
    // Rules out a fast result that comes from nothing having started.
    EXPECT_TRUE(sounds->soundIsPlaying("music_game_3"));
}

TEST_F(SoundContentTest, EveryBossAtOnceDoesNotClip) {
    sounds->playSound("music_boss");
    for (const auto id : SoundManager::EXTERNAL_SOUNDS_LIST) {
        if (id.starts_with("sfx_bosses")) sounds->playFxSound(id);
    }
    const float peak = peakOf(listen(3));
    // The lower limit shows that the mix is loud enough to put the upper one to the test.
    EXPECT_GT(peak, 0.9);
    EXPECT_LT(peak, 1);
}

}  // namespace
}  // namespace korvath
