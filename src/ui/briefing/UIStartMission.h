#pragma once

#include "ui/UIWindow.h"

namespace korvath {

/// The briefing: it names the selected mission, shows who will fly it, and starts it.
class UIStartMission final : public UIWindow {
public:
    void init() override;
    void show() override;
    void hide() override;
    void update() override;

private:
    /// The hero's or the companion's half of the window.
    struct Card {
        void show(const std::string& charName) const;

        platform::SpritePtr portraits;
        TextFieldPtr name;
        TextFieldPtr level;
    };

    void connectButtons();
    void onStart();
    void startMission();

    TextFieldPtr tfMissionNumber;
    TextFieldPtr tfMissionName;
    TextFieldPtr tfMissionDesc;
    platform::SpritePtr contLevel;  ///< a title picture for each chapter
    Card hero_;
    Card partner_;
    /// Whether Start first offers to spend free stars. It is left to chance, so as not to nag.
    bool offerUpgrade = true;
};

}  // namespace korvath
