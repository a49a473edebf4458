/*
 * Checks how SoundManager fades, mixes, mutes and replaces sounds by reading the levels that leave
 * the mixer. The fixture registers steady signals, so a level tells which sounds are heard and how
 * loud: "left" and "right" fill one ear, and "effect" adds 0.25 to both. listen() and after() move
 * time on, so their lengths add up within a test. Until a test changes the volume, music settles
 * at 0.55 after a linear fade of two seconds.
 */
#include <filesystem>
#include <numbers>
#include <set>

#include <gmock/gmock.h>
#include <sndfile.hh>

#include "Listening.h"
#include "platform/audio/SoundChannel.h"
#include "platform/system/Console.h"
#include "platform/system/FileQueue.h"
#include "platform/system/Random.h"
#include "support/TemporaryDataHome.h"

namespace korvath {
namespace {

using platform::StereoFrame;

MATCHER_P2(IsAt, left, right, "") {
    *result_listener << "which is " << arg.left << ", " << arg.right;
    return std::abs(arg.left - left) < 0.005 && std::abs(arg.right - right) < 0.005;
}

/// The loop "left" is heard in one ear and "right" in the other, so each ear shows one volume.
class SoundManagerTest : public Listening {
protected:
    SoundManagerTest() {
        add("left", steadyWav(0.3, {1, 0}));
        add("right", steadyWav(0.3, {0, 1}));
        add("effect", steadyWav(0.2, {0.25, 0.25}));
    }

    StereoFrame after(double seconds) { return listen(seconds).back(); }

    void settleOn(std::string_view loop) {
        sounds->playMusicLoop(loop);
        listen(2.1);
    }
};

TEST_F(SoundManagerTest, MusicFadesInLoopsWithoutAGapAndCrossFades) {
    sounds->playMusicLoop("left");
    EXPECT_THAT(after(1), IsAt(0.275, 0));
    listen(1.1);
    // Asking again for the loop that plays must not restart its fade. One second also takes the
    // 0.3 s sound across its seam several times.
    sounds->playMusicLoop("left");
    EXPECT_THAT(listen(1), testing::Each(IsAt(0.55, 0)));

    sounds->playMusicLoop("right");
    // A quarter of the way through the fade: 0.55 * 0.75 = 0.4125 and 0.55 * 0.25 = 0.1375.
    EXPECT_THAT(after(0.5), IsAt(0.4125, 0.1375));
    EXPECT_THAT(after(1.6), IsAt(0, 0.55));
    EXPECT_FALSE(sounds->soundIsPlaying("left"));
}

TEST_F(SoundManagerTest, ALoopTakenBackRisesFromWhereItWas) {
    settleOn("left");
    sounds->playMusicLoop("right");
    listen(1);
    sounds->playMusicLoop("left");
    // Both loops stood at 0.275 when "left" was taken back. One second later it has covered half
    // of the way up to 0.55, and "right" half of the way down to 0.
    EXPECT_THAT(after(1), IsAt(0.4125, 0.1375));
    EXPECT_THAT(after(1.1), IsAt(0.55, 0));
    EXPECT_FALSE(sounds->soundIsPlaying("right"));
}

TEST_F(SoundManagerTest, AnEarlierCrossFadeDoesNotCutALaterOneShort) {
    settleOn("left");
    sounds->playMusicLoop("right");
    listen(0.5);
    sounds->playMusicLoop("left");
    listen(1);
    sounds->playMusicLoop("right");
    // The first fade-out of "left" would have ended 0.5 s into this one. If that end still stopped
    // the loop, "left" would be silent here instead of near 0.24.
    EXPECT_GT(after(1).left, 0.2);
    EXPECT_THAT(after(1.1), IsAt(0, 0.55));
}

TEST_F(SoundManagerTest, MusicTurnedDownDuringItsFadeInStaysDown) {
    sounds->playMusicLoop("left");
    listen(0.5);
    sounds->setVolumeMusic(0.1);
    listen(0.25);
    // Covers 0.75 to 2.75 s, past the moment at which the fade-in would have reached 0.55.
    EXPECT_THAT(listen(2), testing::Each(IsAt(0.1, 0)));
}

TEST_F(SoundManagerTest, WithoutAnIdEveryMissionLoopGetsItsTurn) {
    sounds->addEmbeddedSounds();
    platform::Random::seed(1);
    std::set<std::string> chosen;
    for (int i = 0; i < 40; ++i) {
        sounds->playMusicLoop();
        chosen.insert(sounds->currentMusicLoopId());
    }
    EXPECT_THAT(chosen, testing::ElementsAre("music_game_0", "music_game_1", "music_game_2", "music_game_3"));
}

TEST_F(SoundManagerTest, MutingSilencesWhileFadesGoOn) {
    settleOn("left");
    sounds->playMusicLoop("right");
    listen(0.5);
    sounds->muteAll();
    listen(0.01);
    sounds->muteAll();  // a second deactivation changes nothing
    EXPECT_THAT(listen(0.9), testing::Each(IsAt(0, 0)));
    sounds->playFxSound("effect");
    EXPECT_THAT(listen(0.08), testing::Each(IsAt(0, 0)));

    sounds->muteAll(false);
    sounds->muteAll(false);
    EXPECT_FALSE(sounds->isMuted());
    // The cross-fade is now 1.5 s old, so "left" is down to 0.55 * 0.25 = 0.1375. The effect began
    // 0.09 s ago, while muted, and lasts 0.2 s, so it still adds its 0.25.
    EXPECT_THAT(after(0.01), IsAt(0.1375 + 0.25, 0.4125 + 0.25));
}

TEST_F(SoundManagerTest, AnEffectOverlapsItselfOnlyAfter50Ms) {
    // The calls come at 0, 0.02 and 0.06 s, and the second is dropped. The first sound ends at 0.2
    // s and the other at 0.26 s, so the readings at 0.07, 0.22 and 0.28 s find two, one and none.
    sounds->playFxSound("effect");
    listen(0.02);
    sounds->playFxSound("effect");
    EXPECT_THAT(after(0.04), IsAt(0.25, 0.25));
    sounds->playFxSound("effect");
    EXPECT_THAT(after(0.01), IsAt(0.5, 0.5));

    EXPECT_THAT(after(0.15), IsAt(0.25, 0.25));
    EXPECT_TRUE(sounds->soundIsPlaying("effect")) << "the end of the first must leave the second alone";
    EXPECT_THAT(after(0.06), IsAt(0, 0));
    EXPECT_FALSE(sounds->soundIsPlaying("effect"));
}

TEST_F(SoundManagerTest, TheEffectsVolumeAppliesToLaterEffectsOnly) {
    sounds->playFxSound("effect");
    sounds->setVolumeFx(0.5);
    sounds->playFxSound("right");
    EXPECT_THAT(after(0.01), IsAt(0.25, 0.75));
}

TEST_F(SoundManagerTest, PanningRepetitionsAndAForeignSampleRateAreHonoured) {
    add("slow", steadyWav(0.1, {0.5, 0.5}, 22050));
    sounds->playSound("slow", 1, 3, 0.5);
    // Three runs of 0.1 s last 0.3 s, so there is still sound at 0.29 s and silence at 0.31 s. The
    // panning of 0.5 halves the left ear alone.
    EXPECT_THAT(listen(0.29), testing::Each(IsAt(0.25, 0.5)));
    EXPECT_TRUE(sounds->soundIsPlaying("slow"));
    EXPECT_THAT(after(0.02), IsAt(0, 0));
    EXPECT_FALSE(sounds->soundIsPlaying("slow"));
}

TEST_F(SoundManagerTest, StoppingGlidesOutButRemovingLetsTheSoundRing) {
    sounds->playSound("left", 0.5);
    sounds->playSound("right", 0.5);
    listen(0.05);
    // Removal takes "right" out of the manager's reach, so stopAllSounds() passes it by.
    sounds->removeSound("right");
    sounds->stopAllSounds();
    const Recording heard = listen(0.01);
    EXPECT_THAT(heard.front(), IsAt(0.495, 0.5));
    EXPECT_THAT(heard.back(), IsAt(0, 0.5));
}

TEST_F(SoundManagerTest, BusyChannelsRefuseASoundAndFreeThemselvesWithNobodyListening) {
    // Uses playSound(), because playFxSound() would drop repeats that come within 50 ms.
    for (int i = 0; i < platform::Mixer::CHANNEL_COUNT; ++i) sounds->playSound("effect");
    sounds->playSound("left");
    EXPECT_FALSE(sounds->soundIsPlaying("left"));

    // Passes the 0.2 s of the effects without a listen(), so the channels have to come free by the
    // clock alone.
    platform::Clock::advance(0.21);
    sounds->playSound("left");
    EXPECT_TRUE(sounds->soundIsPlaying("left"));
}

TEST_F(SoundManagerTest, ADamagedFileIsSilent) {
    for (const auto& file : {std::string(), std::string("not audio at all"), steadyWav(1, {1, 1}).substr(0, 30)}) {
        add("damaged", file);
        sounds->playFxSound("damaged");
        EXPECT_FALSE(sounds->soundIsPlaying("damaged"));
    }
}

TEST_F(SoundManagerTest, MisuseNamesTheSound) {
    const auto saying = [](const char* text) {
        return testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(text));
    };
    EXPECT_THAT([&] { sounds->playFxSound("x"); },
                saying("The sound you are trying to play (x) is not in the Sound Manager. "
                       "Try adding it to the Sound Manager first."));
    EXPECT_THAT([&] { sounds->setVolume("left", 1); }, saying("This sound (id = left ) is not currently playing"));
    EXPECT_THROW(sounds->removeSound("x"), std::invalid_argument);
    EXPECT_THROW(sounds->getSoundChannel("left"), std::invalid_argument);
    EXPECT_NO_THROW(sounds->stopSound("x"));
    EXPECT_NO_THROW(sounds->tweenVolume("x"));
}

/// An MP3 file of a tone in the left ear, whose loudness is `level` (RMS).
void writeMp3Tone(const std::filesystem::path& path, double seconds, double level) {
    constexpr int RATE = platform::Mixer::FRAMES_PER_SECOND;
    constexpr double PITCH_HZ = 440;
    std::vector<float> frames;
    for (int i = 0; i < seconds * RATE; ++i) {
        // The RMS of a sine is its peak divided by the square root of two, so a level of 0.25
        // needs a peak of about 0.354.
        frames.push_back(
            static_cast<float>(level * std::numbers::sqrt2 * std::sin(2 * std::numbers::pi * PITCH_HZ * i / RATE)));
        frames.push_back(0);
    }
    SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, RATE);
    ASSERT_EQ(file.writef(frames.data(), std::ssize(frames) / 2), std::ssize(frames) / 2) << file.strError();
}

double rmsOf(std::span<const StereoFrame> frames, float StereoFrame::*ear) {
    double energy = 0;
    for (const auto& frame : frames) energy += frame.*ear * frame.*ear;
    return std::sqrt(energy / static_cast<double>(frames.size()));
}

TEST_F(SoundManagerTest, ExternalMp3FilesReplaceEffectsAndMissingOnesDoNotHoldUpLoading) {
    const test::TemporaryDataHome home;
    std::filesystem::create_directories(home.path() / "external_sfx");
    writeMp3Tone(home.path() / "external_sfx/sfx_obstacle_hit.mp3", 1, 0.25);
    std::size_t complaints = 0;
    platform::Console::redirect([&](std::string_view) { ++complaints; });

    platform::FileQueue assets(home.path());
    SoundManager::enqueueExternalSounds(assets);
    std::vector<double> progress;
    assets.loadQueue(platform::Tie::none(), [&](double ratio) { progress.push_back(ratio); });
    // The complaints are complete only once the background work is done. The redirect then has to
    // end before `complaints`, which it holds by reference, goes out of scope.
    platform::MainQueue::finishBackgroundWork();
    platform::Console::redirect({});
    EXPECT_EQ(complaints, SoundManager::EXTERNAL_SOUNDS_LIST.size() - 1);
    EXPECT_EQ(std::ranges::count(progress, 1.0), 1);

    sounds->addEmbeddedSounds();
    sounds->addExternalSounds(assets);
    sounds->playFxSound("sfx_obstacle_hit");
    const Recording heard = listen(0.5);
    // Leaves out the start of the tone, where MP3 coding blurs the onset.
    const auto steady = std::span(heard).subspan(heard.size() / 2);
    EXPECT_NEAR(rmsOf(steady, &StereoFrame::left), 0.25, 0.01);
    EXPECT_LT(rmsOf(steady, &StereoFrame::right), 0.001);
    // This effect has no external file here, so its embedded sound must still be in place.
    sounds->playFxSound("sfx_mission_fail");
    EXPECT_TRUE(sounds->soundIsPlaying("sfx_mission_fail"));
}

}  // namespace
}  // namespace korvath
