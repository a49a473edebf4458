#pragma once

#include "ui/UIWindow.h"

namespace korvath {

class UISubHelp;
class UISubLeaderBoard;
class UISubPedia;
class UISubSelection;
class UIWindowSub;

/// The hub, at the bottom of the window stack whenever no level runs: a top bar with the stars and the score,
/// a sliding menu panel, and one sub-window at a time, at first the chapter map.
class UISelectionMenu final : public UIWindow {
public:
    void init() override;
    void update() override;
    void show() override;

    void showDefaultSubWindow();
    /// Also takes the main menu out of the way, and remembers to bring it back.
    void showSubWindow(const std::shared_ptr<UIWindowSub>& window);
    void effectStarAdded();

    std::shared_ptr<UISubHelp> help;
    std::shared_ptr<UISubPedia> pedia;
    std::shared_ptr<UISubLeaderBoard> leaders;
    std::shared_ptr<UISubSelection> selection;

private:
    static constexpr double slidingPanelClosedY = 632;
    static constexpr double slidingPanelOpenY = 302;
    static constexpr double slidingPanelSlideTime = 0.15;  ///< s

    void initTopBar();
    void initSlidingPanel();
    template <class SubWindow>
    std::shared_ptr<SubWindow> makeSubWindow(std::string_view clipName);

    void generalButtonsHandler(const std::string& button);
    void slidingPanelHide();
    void slidePanelTo(double panelY, double arrowRotation);

    TextFieldPtr tfStars;
    TextFieldPtr tfScore;
    platform::DisplayObjectPtr progressLine;
    platform::DisplayObjectPtr star_;
    platform::SpritePtr slidingPanel;
    platform::DisplayObjectPtr slidingPanelArrow;
    platform::SpritePtr subContainer;
    std::shared_ptr<UIWindowSub> shownSubWindow_;
};

}  // namespace korvath
