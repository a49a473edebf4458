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
    void connectButtons();
    void updateAllPortraits();
    void onStart();
    void startMission();

    TextFieldPtr tfMissionNumber;
    TextFieldPtr tfMissionName;
    TextFieldPtr tfMissionDesc;
    platform::SpritePtr contLevel;  ///< a title picture for each chapter
    platform::SpritePtr contHero;   ///< a portrait for each hero
    platform::SpritePtr contPart;   ///< and for each companion
    TextFieldPtr tfHeroName, tfPartnerName;
    TextFieldPtr tfLevelHero, tfLevelComp;
    /// Whether Start first offers to spend free stars. It is left to chance, so as not to nag.
    bool offerUpgrade = true;
};

}  // namespace korvath
