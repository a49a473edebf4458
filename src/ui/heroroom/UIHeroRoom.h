#pragma once

#include <vector>

#include "ui/UIWindow.h"

namespace korvath {

class CharProperties;
class Skill;
class UICharItem;

/// Where stars become levels. It shows one character at a time, with its power, its story and its ten skills.
class UIHeroRoom final : public UIWindow {
public:
    void init() override;
    void show() override;
    void update() override;

    /// The character shown, kept from one opening to the next. Empty stands for the selected hero.
    std::string selectedCharName;

private:
    void findControls();
    void fillPortraitRows();
    void listen();

    void showSpecs(const CharProperties& character);
    void showPower(const CharProperties& character);
    void showSkills(const CharProperties& character);
    void showDescription(std::string text);
    void showPortrait();
    void markPortraitItem();

    void onSkill(const Skill& skill);
    void onLevelUp();
    void pulseStar();
    void onBack();

    platform::SpritePtr charPortraits;
    platform::SpritePtr charPowerIndicators;
    platform::SpritePtr selectorHero;
    platform::SpritePtr selectorCompanion;
    platform::SpritePtr captionHero;
    platform::SpritePtr captionComp;
    platform::SpritePtr captionNames;
    platform::SpritePtr charLevelN;
    platform::SpritePtr starStar;
    platform::SpritePtr starBack;
    platform::SpritePtr skillContainer;
    platform::SpritePtr selectorSkill;
    platform::SpritePtr selectionMark;
    TextFieldPtr tfStarsAvailable;
    TextFieldPtr tfDescription;
    TextFieldPtr tfLevelUpPrice;
    std::vector<std::shared_ptr<UICharItem>> portraitItems_;
};

}  // namespace korvath
