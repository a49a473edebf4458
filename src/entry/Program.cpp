#include "entry/Program.h"

#include <cstdlib>

#include "app/BakedFiles.h"
#include "config/Config.h"
#include "platform/audio/AudioOutput.h"
#include "platform/render/Bitmap.h"
#include "platform/system/Engine.h"

namespace korvath {

namespace {

constexpr const char* TITLE = "Korvath: Quillane";

void play(const platform::WindowOptions& options, const MakeEntry& makeEntry) {
    platform::Window window(options);
    window.setIcon(platform::Bitmap::fromPng(bakedFiles().at("window_icon.png")));
    const platform::AudioOutput audio;
    platform::Engine engine(Config::STAGE_WIDTH, Config::STAGE_HEIGHT);
    engine.setScreenSize(window.pixelSize());
    Config::EXTERNAL_STORAGE_URL = platform::Window::executableFolder() / "";

    const auto entry = makeEntry(engine);
    try {
        engine.run(window);
    } catch (...) {
        entry->dispose();
        throw;
    }
    entry->save();
    entry->dispose();
}

}  // namespace

int runProgram(platform::WindowOptions options, const MakeEntry& makeEntry) {
    options.title = TITLE;
    // The box that tells of an error comes once the window has gone, and must find the display as the window left it.
    const platform::Window::DisplayHold display(options);
    try {
        play(options, makeEntry);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::Window::showError(TITLE, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace korvath
