#pragma once

#include <functional>
#include <memory>

#include "platform/system/Disposable.h"
namespace platform {
class Engine;
}

namespace korvath {

class Root;

/// What every build does around the game: it sets the platform flags, makes the debug overlay and the root, and
/// takes everything down again when it is disposed.
class Entry : public platform::Disposable {
public:
    /// Null until the display is set up.
    const std::shared_ptr<Root>& root() const { return root_; }
    /// Whether start-up has reached the first screen.
    bool isReady() const;
    /// For when the program ends: leaves every window, and writes the profile if there is one yet.
    void save() const;

protected:
    /// `engine` must outlive the entry. `setPlatformFlags` runs first of all, so that even the debug overlay
    /// knows the build and the device.
    Entry(platform::Engine& engine, const std::function<void()>& setPlatformFlags);

    /// Puts the root at the bottom of the stage and begins its start-up.
    void startRoot();
    /// The last step of start-up.
    virtual void cb_assets_loaded() = 0;
    void onDispose() override;

    platform::Engine& engine;

private:
    std::shared_ptr<Root> root_;
};

}  // namespace korvath
