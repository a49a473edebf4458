#pragma once

#include <memory>
#include <string>

#include "app/Entry.h"
#include "platform/display/DisplayObject.h"

namespace korvath {

class ExpansionFileService;
class SocialSdk;

/// What a device offers beyond the platform layer. Either may be null where it has no such thing.
struct MobileServices {
    std::shared_ptr<ExpansionFileService> expansionFiles;  ///< needed on Android
    std::shared_ptr<SocialSdk> social;
};

/// The entry of phone and tablet builds. The stage covers the whole screen and is cropped to it, on Android
/// nothing starts until the store has delivered the archives, and once started the game pauses while it is in the
/// background.
class MainMobile final : public Entry {
public:
    MainMobile(platform::Engine& engine, MobileServices services);

    /// The device has joined or left a network: finds out whether it is online now.
    void onNetworkChange();

    /// The smallest viewport of the stage's shape that covers the screen, centred.
    static platform::Rectangle cover(platform::Point screen);

private:
    void runMainGame();
    void loadExternalResources();
    /// The expansion archive lies unpacked in `directory`.
    void onComplete(const std::string& directory);
    void setUpDisplay();
    void fitViewport();
    void cb_assets_loaded() override;
    void handleAppDeactivate();
    void handleAppActivate();

    MobileServices services_;
    platform::DisplayObjectPtr sptBg_;  ///< the backdrop, until start-up ends
    /// Owns the latest probe; replacing it silences the one before.
    std::shared_ptr<platform::Disposable> monitor_;
};

}  // namespace korvath
