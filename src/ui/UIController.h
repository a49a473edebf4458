#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Direction.h"

namespace platform {
class DisplayObject;
class Juggler;
class Sprite;
}  // namespace platform

namespace korvath {

class Achievement;
class UIAchievements;
class UIAlertAbstract;
class UICredits;
class UIEndGame;
class UIExtras;
class UIGetStars;
class UIHeroRoom;
class UIInGame;
class UIInvite;
class UILevelComplete;
class UIMainMenu;
class UIOptions;
class UIPostOnFb;
class UISelectComp;
class UISelectHero;
class UISelectionMenu;
class UIStartMission;
class UITipsController;
class UIWindow;

/// How `UIController::tweenKids` scatters a container's children before they spring into place.
struct PopIn {
    double initAlpha = 0.2;
    double initScaleVar = 0.2;  ///< a child starts at scale 0.1 plus up to this
    double initRotation = 0;    ///< radians, at most
    double delayVar = 0.13;     ///< a child waits 0.1 s plus up to this
    double timeVar = 0.38;      ///< and takes 0.1 s plus up to this
    int startKidIndex = 1;      ///< the children before it are backdrops, which stay
};

/// The window manager: every window, the stack of those on screen, alerts, floating messages and their scheduler.
///
/// Windows are built once and kept for the whole run. The rest of the game reaches the user interface through here.
class UIController {
public:
    using Callback = std::function<void()>;

    UIController() = delete;

    /// Bubbles up from a portrait; carries the character's id.
    static constexpr std::string_view UIEVENT_HERO_PORTRAIT_TRIGGERED = "UIEVENT_HERO_PORTRAIT_TRIGGERED";
    /// Bubbles up from a skill's icon; carries the skill's description.
    static constexpr std::string_view UIEVENT_SKILL_BUTTON_TRIGGERED = "UIEVENT_SKILL_BUTTON_TRIGGERED";

    static constexpr std::uint32_t POP_COLOR = 0xFFFFAA;
    static constexpr std::uint32_t STAR_COLOR = 0xFFFF00;

    /// Where the windows are shown; the shell sets it before `initializeWindows`.
    static std::weak_ptr<platform::Sprite> root;
    static std::shared_ptr<platform::Sprite> uiContainer;
    /// Lies under the top window: dims everything below it and takes its touches.
    static std::shared_ptr<platform::DisplayObject> sprLocker;
    /// The windows on screen, the top one last.
    static std::vector<std::shared_ptr<UIWindow>> stack;
    /// Runs all timing of the user interface, also while the level is paused. Never null.
    static std::shared_ptr<platform::Juggler> juggler;
    /// While set, the running level stands still.
    static bool uiBusy;
    static std::shared_ptr<platform::Sprite> achievementsPopUpContainer;

    static std::shared_ptr<UIInGame> inGame;
    static std::shared_ptr<UIMainMenu> mainMenu;
    static std::shared_ptr<UISelectionMenu> gameMap;
    static std::shared_ptr<UIHeroRoom> heroRoom;
    static std::shared_ptr<UIAchievements> achievements;
    static std::shared_ptr<UIOptions> options;
    static std::shared_ptr<UILevelComplete> levelComplete;
    static std::shared_ptr<UIStartMission> missionStart;
    static std::shared_ptr<UISelectHero> selectHero;
    static std::shared_ptr<UISelectComp> selectComp;
    static std::shared_ptr<UIAlertAbstract> alertOK;
    static std::shared_ptr<UIAlertAbstract> alertYES;
    static std::shared_ptr<UIAlertAbstract> alertINFO;
    static std::shared_ptr<UIAlertAbstract> alertWAIT;
    static std::shared_ptr<UIPostOnFb> sharePopUp;
    static std::shared_ptr<UIExtras> extras;
    static std::shared_ptr<UICredits> credits;
    static std::shared_ptr<UIEndGame> endGame;
    static std::shared_ptr<UIInvite> invite;
    static std::shared_ptr<UIGetStars> getStars;
    static std::shared_ptr<UITipsController> tipsController;

    /// Builds every window and shows the main menu over the hub. Needs the libraries, fonts, profile and sounds.
    static void initializeWindows();
    /// Disposes every window and returns to the state before `initializeWindows`, with a fresh scheduler.
    static void reset();

    static void showWindow(const std::shared_ptr<UIWindow>& window);
    static void hideTopWindow();
    /// Hides the windows down to and including `window`, but never the bottom one.
    static void hideWindow(const UIWindow& window);
    static void hideAllUIWindows();
    /// Takes a window that has slid out off the display.
    static void doHideWindowComplete(UIWindow& window);
    static void updateLocker();
    static void showUI();
    /// Hides the windows' layer and lets a paused level go on.
    static void hideAllUI();
    static void updateAllVisibleWindows();
    /// Refreshes the windows that show the stars.
    static void updateAfterSpend();

    /// `message` and `header` are text ids, or texts already composed.
    static void showAlert(const std::shared_ptr<UIAlertAbstract>& alert, std::string_view message,
                          std::string_view header = "", Callback onOk = {}, Callback onCancel = {});
    static void showShareAlert(std::string_view shareId, Callback callback = {});
    static void showNoFacebookAlert(Callback onYes, Callback onNo);
    static void showNoInternetAlert();
    static void showRateAlert(Callback onYes);
    /// Asks whether to spend free stars now; yes leads to the hero room.
    static void offerUpgrade(Callback onNo = {});
    static void onStarsNeeded();
    static void onStarsAvailable();
    static void openLeaderBoards();
    static void openInvite();

    /// Floats a text, or a text id, away from (`x`, `y`) in `container`. A null container shows nothing.
    static void popMessage(std::string_view text, double x, double y, platform::Sprite* container,
                           Direction direction = Direction::Up, std::uint32_t color = POP_COLOR, double flyOutTime = 1,
                           std::string_view font = "default", double fontSize = -1);
    static void popMessageOverObject(std::string_view text, platform::DisplayObject& object,
                                     Direction direction = Direction::Up, std::uint32_t color = POP_COLOR,
                                     double flyOutTime = 1);
    static void showAchievementPopUp(const Achievement& achievement);
    /// Celebrates a new star wherever the player is.
    static void onStarAdded();

    static void tweenKids(platform::Sprite& container, const PopIn& popIn = {});
    /// Slides `object` in from beyond that edge of the stage to the origin.
    static void twinWindowFrom(platform::DisplayObject& object, Direction direction = Direction::Up, double toAlpha = 1,
                               double seconds = 0.15, Callback onComplete = {});
    /// Slides `object` out past that edge of the stage.
    static void twinWindowTo(platform::DisplayObject& object, Direction direction = Direction::Up, double toAlpha = 0,
                             double seconds = 0.2, Callback onComplete = {});

    /// The whole part of `value` with its digits grouped: "12 480".
    static std::string formatWithSpacesInt(double value, std::size_t groups = 3);

private:
    static void buildWindows();
};

}  // namespace korvath
