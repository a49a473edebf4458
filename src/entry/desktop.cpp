/*
 * Starts the desktop game in a window of the preloader's size. A launch that only asks for an
 * error box ends with that box's status, before any game object exists.
 */
#include "app/Main.h"
#include "app/Preloader.h"
#include "entry/Program.h"
#include "platform/system/ErrorBox.h"
#include "platform/system/StandardStreams.h"
#include "progression/online/DesktopHost.h"

int main(int argc, char** argv) {
    platform::StandardStreams::guard();
    if (const auto status = platform::ErrorBox::showIfAsked(argc, argv)) return *status;
    using namespace korvath;
    return runProgram({.width = Preloader::WIDTH, .height = Preloader::HEIGHT}, [](platform::Engine& engine) {
        return std::make_shared<Main>(engine, Main::Build::Desktop, std::make_shared<DesktopHost>());
    });
}
