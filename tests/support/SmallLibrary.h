#pragma once

#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/system/Clock.h"
#include "platform/system/Console.h"
#include "platform/system/MainQueue.h"
#include "reel/display/Library.h"
#include "reel/display/LibraryLoader.h"
#include "reel/mold/LibraryMold.h"
#include "support/Waiting.h"

/// Clip libraries small enough to write down in a test.
namespace reel::test {

/// Runs timers and background work until `future` completes. False if it never does.
inline bool await(const Future& future) {
    // Freezing sets the clock back to 0, but the load's first timer is already set by the time that it showed.
    const double now = platform::Clock::seconds();
    platform::Clock::freeze();
    platform::Clock::advance(now);
    for (int tick = 0; tick < 100 && !future.isComplete(); ++tick) {
        korvath::test::pass(0.002);
        platform::MainQueue::finishBackgroundWork();
    }
    return future.isComplete();
}

/// Loads an archive as the game does, and throws what that fails with.
inline std::shared_ptr<Library> loadLibrary(const std::string& archive) {
    const auto future = LibraryLoader::loadBytes(archive, nullptr, 1);
    await(*future);
    if (future->isFailure()) throw std::any_cast<Future::Failure>(future->result());
    return LibraryLoader::libraryOf(future->result());
}

/// The movies, and the images "dot" (10 × 10, centred), "bar" (40 × 10) and "tile" (20 × 20) in "atlas.png".
inline LibraryMold smallLibrary(std::vector<MovieMold> movies) {
    const AtlasMold atlas{"atlas.png",
                          {{"dot", {0, 0, 10, 10}, {5, 5}}, {"bar", {0, 10, 40, 10}}, {"tile", {0, 20, 20, 20}}}};
    return {.frameRate = 30, .movies = std::move(movies), .textureGroups = {{.atlases = {atlas}}}};
}

inline ZipEntry smallAtlas(std::string name = "atlas.png") {
    return {std::move(name), platform::Bitmap(40, 40, 0xFFFF8000).toPng()};
}

/// Writes a small library as an archive and loads that.
inline std::shared_ptr<Library> loadSmallLibrary(std::vector<MovieMold> movies) {
    platform::Console::redirect([](std::string_view) {});
    return loadLibrary(LibraryArchive::write(smallLibrary(std::move(movies)), {smallAtlas()}));
}

/// A layer of one frame.
inline LayerMold still(std::string name, std::string symbol, double x = 0, double y = 0) {
    return {.name = std::move(name), .keyframes = {{.ref = std::move(symbol), .x = x, .y = y}}};
}

}  // namespace reel::test
