/*
 * Brings up the mobile build: on Android the constructor first waits for the expansion archive's
 * directory, elsewhere it goes straight to setUpDisplay(), which fits the stage and starts the
 * root behind a backdrop. Pausing and resuming are hooked up when start-up ends. The width that
 * the crop hides is shared through Vars::dx, from which the root moves the visible edges.
 */
#include "app/MainMobile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/ExpansionFileService.h"
#include "app/Preloader.h"
#include "app/Root.h"
#include "app/Vars.h"
#include "config/Config.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"
#include "platform/system/Device.h"
#include "platform/system/Engine.h"
#include "platform/system/Window.h"
#include "progression/online/ExternalUtils.h"
#include "progression/online/FaceBookMobile.h"
#include "sound/SoundManager.h"

namespace korvath {

namespace {

constexpr std::uint32_t BACKGROUND_COLOR = 0xFFFFFF;
/// This one screen has the stage squeezed onto it rather than cropped.
constexpr platform::Point SQUEEZED_SCREEN{1024, 552};

// Serves both a missing service and a failed delivery: start-up cannot go on without the archives,
// so it ends in an exception.
[[noreturn]] void failDelivery(const std::string& cause) {
    throw std::runtime_error("The game's data could not be delivered. " + cause);
}

void netConnectivity(bool isReachable) {
    ExternalUtils::internet_connection_exists = isReachable;
}

}  // namespace

MainMobile::MainMobile(platform::Engine& engine, MobileServices services)
    : Entry(engine,
            [] {
                BuildData::isMobile = true;
                BuildData::isWeb = false;
                BuildData::detectDevice();
                // Chapters are loaded one at a time, as their missions start.
                Vars::DEBUG_LOAD_ONLY_FIRST_CHAPTER = true;
            }),
      services_(std::move(services)) {
    engine.setBackgroundColor(BACKGROUND_COLOR);
    runMainGame();
}

void MainMobile::runMainGame() {
    if (Vars::isAndroid()) {
        loadExternalResources();
    } else {
        setUpDisplay();
    }
}

void MainMobile::onNetworkChange() {
    // The old owner goes before the new probe starts, so a late answer to an earlier change cannot
    // overwrite the newer one.
    monitor_ = std::make_shared<platform::Disposable>();
    platform::Http::probe(monitor_, std::string(Config::REACHABILITY_URL), netConnectivity);
}

platform::Rectangle MainMobile::cover(platform::Point screen) {
    if (screen == SQUEEZED_SCREEN) return {0, 0, screen.x, screen.y};
    // The larger ratio fills both axes and lets one overflow, where letterbox() takes the smaller.
    // A width 200 too large gives x = -100, half of it cut off on each side.
    const double scale = std::max(screen.x / Config::STAGE_WIDTH, screen.y / Config::STAGE_HEIGHT);
    const double width = Config::STAGE_WIDTH * scale;
    const double height = Config::STAGE_HEIGHT * scale;
    return {(screen.x - width) / 2, (screen.y - height) / 2, width, height};
}

void MainMobile::loadExternalResources() {
    if (!services_.expansionFiles) failDelivery("This device has no expansion-file service.");
    const auto onDelivered = [this](const std::string& directory) { onComplete(directory); };
    services_.expansionFiles->deliver({.version = Config::OBB_VERSION,
                                       .size = Config::OBB_SIZE,
                                       .onDelivered = platform::Tie(this).guard(onDelivered),
                                       .onFailed = failDelivery});
}

void MainMobile::onComplete(const std::string& directory) {
    Config::EXTERNAL_STORAGE_URL = "file://" + directory + (directory.ends_with('/') ? "" : "/");
    setUpDisplay();
}

void MainMobile::setUpDisplay() {
    FaceBookMobile::FB_Object = services_.social;
    fitViewport();
    engine.addEventListener(this, platform::Event::RESIZE, [this] { fitViewport(); });
    startRoot();
    // Needs the root that startRoot() has just made, and covers it until cb_assets_loaded().
    sptBg_ = root()->addChild(Preloader::makeBackdrop(Config::STAGE_WIDTH, Config::STAGE_HEIGHT));
}

void MainMobile::fitViewport() {
    const auto viewport = cover(engine.screenSize());
    engine.setViewport(viewport);
    // Turns the crop from screen pixels into stage units: x = -100 in a viewport twice as wide as
    // the stage gives 50.
    Vars::dx = std::abs(viewport.x * Config::STAGE_WIDTH / viewport.width);
    // Or the new crop could hide the pause button, and with it the only way out of a level.
    if (isReady()) ExternalUtils::cb_border_update(static_cast<int>(Vars::dx));
}

void MainMobile::cb_assets_loaded() {
    std::exchange(sptBg_, nullptr)->removeFromParent(true);
    // Listened for only from here on, because the handlers use Vars::soundManager, which the root
    // makes late in its start-up.
    engine.addEventListener(this, platform::Event::DEACTIVATE, [this] { handleAppDeactivate(); });
    engine.addEventListener(this, platform::Event::ACTIVATE, [this] { handleAppActivate(); });
}

void MainMobile::handleAppDeactivate() {
    engine.stop();
    platform::Window::setKeepAwake(false);
    Vars::soundManager->muteAll();
}

// Undoes handleAppDeactivate() step by step; a step added to one needs its counterpart in the
// other.
void MainMobile::handleAppActivate() {
    engine.start();
    platform::Window::setKeepAwake(true);
    Vars::soundManager->muteAll(false);
}

}  // namespace korvath
