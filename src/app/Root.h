#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
namespace platform {
class FileQueue;
}

namespace korvath {

class ArchiveQueue;
class LevelDirector;

/// The top of the game's display, and its start-up: archives and skeletons, sounds, the save, the profile, the
/// windows and the online services, in that order. Each step fills its fields of `Vars`.
///
/// The game cannot run without its start-up archives, so one that fails throws out of the main loop.
class Root final : public platform::Sprite {
public:
    Root();

    /// Called once, as the last step of start-up.
    std::function<void()> cb_assets_loaded;

    /// Begins start-up. The root must be on the stage.
    void start(std::shared_ptr<platform::FileQueue> assets);
    bool isInitialized() const { return canUpdateWidth_; }

    /// The file queue that `start` was given.
    const std::shared_ptr<platform::FileQueue>& assets() const { return assets_; }
    /// Loads the archives of start-up, and afterwards those of the chapters on a phone.
    const ArchiveQueue& queue() const { return *queue_; }

    /// Gives freed memory back to the system at once.
    static void forceGC();
    /// Registers the ten bitmap fonts, whose textures are in `Vars::library`.
    static void registerFonts();

private:
    void queueAssetsLoad();
    void boneFactoryInitialize();
    void onArtLoaded();
    void boneFactoryReady();
    void initialize();
    /// Before any window is built, so that the first screen already shows the saved profile.
    void applySave();
    /// Keeps the HUD and the bosses within what shows of the stage, of which `width` is hidden on each side.
    void borderUpdate(int width);
    /// Undoes start-up.
    void onDispose() override;

    std::shared_ptr<platform::FileQueue> assets_;
    std::shared_ptr<ArchiveQueue> queue_;
    std::shared_ptr<LevelDirector> levels_;
    int artLoadsLeft_ = 2;  ///< the archives and the skeletons, which are decoded side by side
    bool canUpdateWidth_ = false;
    int calculated_width_ = 0;
};

}  // namespace korvath
