#pragma once

#include <array>

#include "ui/Controls.h"

namespace korvath {

class UICharacterMessage;
class UIMissionBanners;
class UISpotlight;
struct UITipEvent;

/// The head-up display of a running level: clock, score, power slots, progress, banners and the companions' tips.
///
/// One HUD serves every level. It runs on the UI scheduler, so it moves on while the level is paused.
class UIInGame final : public platform::Sprite {
public:
    void init();
    /// Moves the docks in from the sides by the width that the screen crops.
    void calculate_positions(double dx);

    /// Resets every display for a new level, and drops whatever the last one left under way.
    void updateOnStart();
    /// Once a frame.
    void update();

    void showMissionStartEffect();
    /// Tells the level when the banner is over, which opens the results.
    void showMissionEndEffect();
    void showCharacterMessage(const UITipEvent& tip);
    void timeChangeEffect(double seconds);
    void newStarEffect();

    /// While set, the level stands still.
    bool isBusy() const { return busy; }
    void setBusy() { busy = true; }
    void setNotBusy() { busy = false; }

private:
    /// Ten pictures in a row, of which the first few show.
    class SlotRow {
    public:
        void find(const Sprite& slots, std::string_view namePrefix);
        void showFirst(int count);

    private:
        std::array<platform::DisplayObjectPtr, 10> slots_;
        int shown_ = -1;
    };

    void initLeftDock();
    void initRightDock();
    void updateClock();
    void updateExperience();
    void restStar();

    bool busy = false;

    TextFieldPtr secondsLeftText;
    TextFieldPtr secondsPartsLeftText;
    platform::DisplayObjectPtr levelProgressBar;

    platform::SpritePtr dockLeft;
    double dockLeftX = 0;  ///< as designed
    SlotRow heroLevelSlots_, companionLevelSlots_, firePowerSlots_, superSlots_;
    ButtonPtr btnSuper;
    /// The dock's achievement strip. Achievements show in pop-ups of their own, so it never shows.
    platform::SpritePtr achievementPop;

    platform::SpritePtr dockRight;
    double dockRightX = 0;  ///< as designed
    TextFieldPtr experiencePointsText;
    platform::DisplayObjectPtr starProgressBar;
    platform::DisplayObjectPtr starIcon;
    platform::Point starIcon_pt;

    std::shared_ptr<UISpotlight> spotlight_;
    std::shared_ptr<UIMissionBanners> banners_;
    std::shared_ptr<UICharacterMessage> message_;
};

}  // namespace korvath
