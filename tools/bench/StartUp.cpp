// Launch to the first picture of the main menu, against the least that any start-up would have to do.

#include <sys/wait.h>
#include <unistd.h>

#include "app/BakedFiles.h"
#include "app/Main.h"
#include "app/Preloader.h"
#include "bench/Measure.h"
#include "config/Config.h"
#include "platform/display/Stage.h"
#include "platform/render/Bitmap.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/system/Console.h"
#include "platform/system/Engine.h"
#include "platform/system/Window.h"
#include "progression/online/DesktopHost.h"
#include "reel/archive/Zip.h"
#include "reel/executor/load/ReadUrl.h"
#include "support/FakeHttp.h"
#include "support/TemporaryDataHome.h"

namespace korvath::bench {

using namespace platform;

namespace {

// An odd number, so that the median is a real sample: the middle one of three.
constexpr int TRIES = 3;
const WindowOptions WINDOW{.width = Preloader::WIDTH, .height = Preloader::HEIGHT, .offscreen = true};

// Runs in a forked child and must never return, or the child would carry on with the parent's
// measurements.
[[noreturn]] void launchToMainMenu() {
    Console::redirect([](std::string_view) {});
    test::FakeHttp::install();
    Window window(WINDOW);
    Engine engine(Config::STAGE_WIDTH, Config::STAGE_HEIGHT);
    engine.setScreenSize(window.pixelSize());
    // Joining an empty name leaves the folder with a separator at its end.
    Config::EXTERNAL_STORAGE_URL = Window::executableFolder() / "";

    const auto entry = std::make_shared<Main>(engine, Main::Build::Desktop, std::make_shared<DesktopHost>());
    engine.stage().addEventListener(entry, Event::ENTER_FRAME, [&] {
        // Checked on each frame, so the run ends at the first one that finds the menu ready.
        if (entry->isReady()) engine.quit();
    });
    engine.run(window);
    // Waiting for the drawing keeps its cost within the measured time.
    window.finishDrawing();
    // _exit skips the exit handlers and stream buffers inherited from the parent, which would
    // otherwise run or be flushed in both processes.
    _exit(EXIT_SUCCESS);
}

// The lower bound for a launch: a window, and every PNG in the archives beside the executable and
// in the skeleton pages decoded, with no game around them.
[[noreturn]] void openWindowAndDecodePictures() {
    const Window window(WINDOW);
    std::vector<Bitmap> pictures;  // kept, as any start-up must
    for (const auto& file : std::filesystem::directory_iterator(Window::executableFolder())) {
        if (file.path().extension() != ".zip") continue;
        for (const auto& [name, bytes] : reel::readZip(reel::readUrl(file.path().string()))) {
            if (name.ends_with(".png")) pictures.push_back(Bitmap::fromPng(bytes));
        }
    }
    for (const auto& page : SkeletonData::read(bakedFiles().at("skeletons.bin")).pages) {
        pictures.push_back(Bitmap::fromPng(page));
    }
    _exit(EXIT_SUCCESS);
}

/// Each try is a process of its own, so that none profits from what the one before has set up.
double medianSecondsInNewProcess(void (*program)()) {
    std::vector<double> tries;
    while (tries.size() < TRIES) {
        // Made anew for each try and outside the timed part, so that its setup is not counted. It
        // lives until the child has ended.
        const test::TemporaryDataHome newPlayer;
        tries.push_back(secondsFor([&] {
            const pid_t child = fork();
            if (child == 0) program();
            int status = 0;
            // A failed fork is caught first, since waitpid with -1 would wait for any child. A
            // status other than zero covers both an error code and death by a signal.
            if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error("Start-up failed");
        }));
    }
    return percentile(tries, 50);
}

}  // namespace

void measureStartUp() {
    const double launch = medianSecondsInNewProcess(launchToMainMenu);
    report("startup_seconds", launch);
    // The ratio tells how many times the bare minimum a launch takes: 1.2 s against 0.4 s gives
    // 3.00.
    report("startup_ratio", launch / medianSecondsInNewProcess(openWindowAndDecodePictures));
}

}  // namespace korvath::bench
