#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/MainMobile.h"
#include "platform/display/Sprite.h"
#include "platform/render/Bitmap.h"
#include "support/FakeHttp.h"
#include "support/TemporaryDataHome.h"

namespace platform {
class Button;
class Window;
}  // namespace platform

namespace korvath {
class HostPage;
}

namespace korvath::test {

/// A desktop's 16:9 shows the whole stage; a tablet's 4:3 crops it the most.
enum class Screen { Wide, Tablet };
/// Names it in the names of tests.
std::ostream& operator<<(std::ostream& out, Screen shape);

/// The build, the machine and the surroundings in which a harness runs the game.
struct HarnessOptions {
    enum class Build { Desktop, Web, Mobile };

    /// The build that runs on such a screen.
    static HarnessOptions on(Screen shape);

    Build build = Build::Desktop;
    std::uint64_t seed = 1;
    platform::Point screen{1366, 768};  ///< pixels
    std::string manufacturer = "Linux";
    /// Where the archives are; by default beside the running program.
    std::optional<std::filesystem::path> archives;
    /// Give two harnesses in turn the same one to restart the game on its save. By default the player is new.
    std::shared_ptr<TemporaryDataHome> dataHome;
    std::shared_ptr<HostPage> host;  ///< by default the desktop's on a desktop, and none on the web
    MobileServices services;
    /// False leaves the game at launch, for the test to step through start-up.
    bool boot = true;
};

/// The real game, from the baked archives, without a display, sound card or network.
///
/// Time passes only when it is stepped, and a seed always gives the same run. One exists at a time.
///
///     GameHarness game;
///     game.tap("ui_mm_btn_play");
///     game.run(0.5);
///     game.savePng("map.png");
class GameHarness {
public:
    /// Boots to the main menu, at rest.
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();

    platform::Engine& engine() { return *engine_; }
    Entry& entry() { return *entry_; }
    FakeHttp& http() { return *http_; }
    /// Every console line so far, and every address handed to the browser.
    const std::vector<std::string>& console() const { return console_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // Time.
    void step(int frames = 1);
    /// One frame that took this long on the clock.
    void frame(double seconds);
    void run(double seconds);
    /// Steps until `isDone` holds. False if it still does not after `seconds`.
    bool runUntil(const std::function<bool()>& isDone, double seconds = 10);
    /// Steps through start-up. What makes that fail is thrown.
    void boot();
    /// The game learns how much of the stage is cropped only some seconds after start-up.
    void waitForCrop() { run(5); }
    /// Starts a mission, unlocked or not, as the briefing's start button does.
    void startMission(int level);

    // Looking. A path is a name, or names joined by "/" of which each lies somewhere inside the one before.
    /// The topmost visible object on the stage with that path; null if there is none or it is no `T`.
    template <class T = platform::DisplayObject>
    std::shared_ptr<T> find(std::string_view path) const {
        const auto found = findAll(path);
        return found.empty() ? nullptr : std::dynamic_pointer_cast<T>(found.front());
    }
    std::vector<platform::DisplayObjectPtr> findAll(std::string_view path) const;
    bool isShowing(std::string_view path) const { return find(path) != nullptr; }
    /// Every enabled button that a tap on its middle would press.
    std::vector<std::shared_ptr<platform::Button>> buttonsWithinReach() const;
    /// The text of a visible field, or of the field in a placeholder. Throws if there is none.
    std::string textOf(std::string_view path) const;
    platform::Bitmap screenshot();
    void savePng(const std::filesystem::path& file);

    // Input, by the way that a player's takes. Points are on the stage.
    /// Presses and releases the middle of the object. It waits a moment for a window that is still sliding in, and
    /// throws, saying why, if the object is missing, off the screen or covered.
    void tap(std::string_view path);
    void tap(const platform::DisplayObject& object);
    void tapAt(platform::Point point);
    void touch(platform::TouchPhase phase, platform::Point point, int finger = 0);
    /// Holds the key for one frame.
    void press(int keyCode);
    void key(int keyCode, bool isDown);

private:
    void launch();
    void shutDown();
    /// Why a tap on the object would miss it; empty if it would not.
    std::string obstacleTo(const platform::DisplayObject& object) const;

    HarnessOptions options_;
    std::vector<std::string> console_;
    std::vector<std::string> openedUrls_;
    std::shared_ptr<FakeHttp> http_;
    std::unique_ptr<platform::Window> window_;  ///< opened for the first picture
    std::shared_ptr<platform::Engine> engine_;
    std::shared_ptr<Entry> entry_;
};

}  // namespace korvath::test
