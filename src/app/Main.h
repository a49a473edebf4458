#pragma once

#include <memory>

#include "app/Entry.h"
#include "platform/geom/Rectangle.h"

namespace korvath {

class HostPage;

/// The entry of desktop and web builds: a loading screen, then the whole stage fitted into the window. The game
/// goes on playing and sounding while its window is in the background.
class Main final : public Entry {
public:
    enum class Build { Desktop, Web };

    /// `host` answers for the social network: the hosting page, or its stand-in on a desktop.
    Main(platform::Engine& engine, Build build, std::shared_ptr<HostPage> host);

    /// The largest viewport of the stage's shape that fits the screen, centred.
    static platform::Rectangle letterbox(platform::Point screen);

private:
    void cb_assets_loaded() override;
    void fitViewport();
};

}  // namespace korvath
