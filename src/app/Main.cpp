/*
 * Runs start-up on desktop and web: Entry sets the flags, the viewport is fitted and follows each
 * resize, and the loading screen's callback starts the root.
 */
#include "app/Main.h"

#include <algorithm>
#include <cmath>

#include "app/BuildData.h"
#include "app/Preloader.h"
#include "config/Config.h"
#include "platform/display/Stage.h"
#include "platform/system/Engine.h"
#include "progression/online/ExternalUtils.h"

namespace korvath {

Main::Main(platform::Engine& engine, Build build, std::shared_ptr<HostPage> host)
    : Entry(engine, [build] {
          BuildData::isPC = build == Build::Desktop;
          BuildData::isWeb = build == Build::Web;
      }) {
    ExternalUtils::hostPage = std::move(host);

    engine.setBackgroundColor(Preloader::BACKGROUND_COLOR);
    fitViewport();
    engine.addEventListener(this, platform::Event::RESIZE, [this] { fitViewport(); });

    const auto screen = engine.stage().emplaceChild<Preloader>(platform::Tie(this).guard([this] { startRoot(); }));
    // The loading screen is laid out in units of its own, 1024 by 576, and is stretched to the
    // stage.
    screen->setScaleX(Config::STAGE_WIDTH / Preloader::WIDTH);
    screen->setScaleY(Config::STAGE_HEIGHT / Preloader::HEIGHT);
}

platform::Rectangle Main::letterbox(platform::Point screen) {
    // Whole pixels, so that a 16:9 window, whose shape is a hair off the stage's, has no bar at all.
    const double scale = std::min(screen.x / Config::STAGE_WIDTH, screen.y / Config::STAGE_HEIGHT);
    // Without max(), a rounding error just below zero would be floored to -1. With 81 spare pixels
    // the bar is 40 and the view 80 narrower than the screen, so the odd pixel goes to the view.
    const double left = std::floor(std::max(screen.x - Config::STAGE_WIDTH * scale, 0.0) / 2);
    const double top = std::floor(std::max(screen.y - Config::STAGE_HEIGHT * scale, 0.0) / 2);
    return {left, top, screen.x - 2 * left, screen.y - 2 * top};
}

void Main::cb_assets_loaded() {
    constexpr std::uint32_t LETTERBOX_COLOR = 0x000000;
    engine.setBackgroundColor(LETTERBOX_COLOR);
}

void Main::fitViewport() {
    engine.setViewport(letterbox(engine.screenSize()));
}

}  // namespace korvath
