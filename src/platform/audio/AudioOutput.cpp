/*
 * Opens the default sound device and lets SDL pull the mix from the shared mixer through a
 * callback on SDL's own audio thread. The constructor starts the audio subsystem, opens the device
 * and sets it running; the destructor closes the device before it lets the subsystem go. If either
 * opening step fails, the device id stays 0 and the program carries on in silence.
 */
#include "platform/audio/AudioOutput.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/audio/Mixer.h"
#include "platform/system/Console.h"

namespace platform {

namespace {

/// 23 ms: short enough for a shot to sound on time, long enough to ride out a busy machine.
constexpr Uint16 FRAMES_PER_BUFFER = 1024;

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    // SDL counts bytes, the mixer frames of two floats: 8192 bytes are 1024 frames.
    static_cast<Mixer*>(mixer)->render({reinterpret_cast<StereoFrame*>(buffer), bytes / sizeof(StereoFrame)});
}

}  // namespace

AudioOutput::AudioOutput() {
    const SDL_AudioSpec format{.freq = Mixer::FRAMES_PER_SECOND,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = FRAMES_PER_BUFFER,
                               .callback = fillBuffer,
                               .userdata = &Mixer::main()};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);

    if (isOpen()) {
        // SDL opens a device paused, so the callback is first called after this.
        SDL_PauseAudioDevice(device_, 0);
    } else {
        Console::log(fmt::format("Running without sound: {}", SDL_GetError()));
    }
}

AudioOutput::~AudioOutput() {
    if (isOpen()) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
