#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/system/Clock.h"
#include "platform/system/Engine.h"
#include "platform/system/MainQueue.h"
#include "sound/SoundManager.h"

namespace korvath {

/// A 16-bit stereo WAV file that holds one level in each ear, so that a mix shows its gains as plain numbers.
inline std::string steadyWav(double seconds, platform::StereoFrame level,
                             int rate = platform::Mixer::FRAMES_PER_SECOND) {
    const auto frames = static_cast<int>(std::lround(seconds * rate));
    const auto bytes = [](long value, int count) { return std::string(reinterpret_cast<const char*>(&value), count); };
    std::string file = "RIFF" + bytes(36 + frames * 4, 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) + bytes(2, 2) +
                       bytes(rate, 4) + bytes(rate * 4, 4) + bytes(4, 2) + bytes(16, 2) + "data" + bytes(frames * 4, 4);
    const auto frame = bytes(std::lround(level.left * 32767), 2) + bytes(std::lround(level.right * 32767), 2);
    for (int i = 0; i < frames; ++i) file += frame;
    return file;
}

/// A sound manager on a frozen clock, with the test in place of the sound device.
class Listening : public testing::Test {
protected:
    using Recording = std::vector<platform::StereoFrame>;

    Listening() {
        platform::Clock::freeze();
        platform::Mixer::main().clear();
    }

    void add(std::string_view id, std::string file) {
        sounds->addSound(id, std::make_shared<platform::Sound>(std::make_shared<const std::string>(std::move(file))));
    }

    /// Lets time pass in steps of 10 ms and returns what was heard.
    Recording listen(double seconds) {
        constexpr double STEP = 0.01;
        constexpr std::size_t STEP_FRAMES = platform::Mixer::FRAMES_PER_SECOND / 100;
        Recording heard(std::lround(seconds / STEP) * STEP_FRAMES);
        for (std::size_t at = 0; at < heard.size(); at += STEP_FRAMES) {
            platform::Clock::advance(STEP);
            engine->step(STEP);
            platform::Mixer::main().render(std::span(heard).subspan(at, STEP_FRAMES));
            platform::MainQueue::serve();
        }
        return heard;
    }

    std::shared_ptr<platform::Engine> engine = std::make_shared<platform::Engine>(1366, 768);
    std::shared_ptr<SoundManager> sounds = std::make_shared<SoundManager>();
};

}  // namespace korvath
