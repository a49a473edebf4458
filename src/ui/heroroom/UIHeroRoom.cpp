/*
 * Shows one character and trades stars for levels. `selectedCharName` is the state that the rest
 * follows: a portrait press sets it and calls `update`, which redraws the whole room from the
 * player's data. A purchase goes to the player first and then through `update` again, while a
 * skill press only replaces the description and moves the skill mark. `init` fills
 * `Skill::iconsList` before any `Skill` is built, and finds the controls before the rows are
 * filled.
 */
#include "ui/heroroom/UIHeroRoom.h"

#include <numbers>
#include <ranges>

#include <fmt/format.h>

#include "app/Vars.h"
#include "platform/animation/Juggler.h"
#include "progression/Player.h"
#include "progression/Saver.h"
#include "reel/display/Library.h"
#include "sound/SoundManager.h"
#include "ui/UIConfig.h"
#include "ui/UIController.h"
#include "ui/briefing/UICharItem.h"
#include "ui/briefing/UIStartMission.h"
#include "ui/heroroom/Skill.h"
#include "ui/hub/UISelectionMenu.h"
#include "utils/Locale.h"
#include "vq/VQUtils.h"

namespace korvath {

using namespace platform;
using std::numbers::pi;

namespace {

constexpr double PORTRAIT_SPACING = 168;  ///< px
constexpr int SKILLS_PER_ROW = 5;
constexpr double RIPPLE_DELAY = 1.0 / 30;  ///< s from one power mark or skill to the next

// Fades a mark in after level / 30 s, so level 3 starts at 0.1 s and the marks light up in order.
void fadeInMark(DisplayObject& mark, bool isVisible, int level) {
    mark.setVisible(isVisible);
    mark.setAlpha(0);
    restartTween(mark, 0.1, Ease::In).delay(level * RIPPLE_DELAY).alpha(1);
}

}  // namespace

void UIHeroRoom::init() {
    Skill::iconsList = Vars::libraryUI->imageSymbols();
    // Leaves only the skill pictures, the list that `Skill::symbolFor` searches for each row
    // without an icon name.
    std::erase_if(Skill::iconsList, [](const auto& symbol) { return !vq::VQUtils::contains(symbol, "skill_"); });
    findControls();
    fillPortraitRows();
    listen();
}

void UIHeroRoom::findControls() {
    charPortraits = requireControl(*this, "ui_hr_photos");
    charPowerIndicators = requireControl(*this, "ui_hr_indicators");
    selectorHero = requireControl(*this, "ui_hr_hero_select");
    selectorCompanion = requireControl(*this, "ui_hr_partners_select");
    captionHero = requireControl(*this, "ui_hr_your_hero");
    captionComp = requireControl(*this, "ui_hr_your_partner");
    captionNames = requireControl(*this, "ui_hr_text_name");
    charLevelN = requireControl(*this, "ui_hr_text_level_n");
    charLevelN->setTouchable(false);
    starStar = requireControl(*this, "ui_hr_star_star");
    starBack = requireControl(*this, "ui_hr_star_glow");
    skillContainer = requireControl(*this, "ui_hr_skills");
    selectorSkill = requireControl(*skillContainer, "ui_hr_skill_selection");
    selectorSkill->setTouchable(false);
    tfStarsAvailable = requireText(*this, "i_txt_star_count");
    tfDescription = requireText(*this, "i_txt_info");
    tfLevelUpPrice = requireText(*this, "i_txt_levelup_price");
}

void UIHeroRoom::fillPortraitRows() {
    // Both rows must start empty, because an item's x is worked out from the number of children
    // already there: 0, 168, 336.
    selectorHero->removeChildren(true);
    selectorCompanion->removeChildren(true);
    // Walked backwards, so the last character in the player's list stands first in its row.
    for (const auto& character : Vars::player->arrCharsProps | std::views::reverse) {
        Sprite& row = character->isHero ? *selectorHero : *selectorCompanion;
        const double x = row.numChildren() * PORTRAIT_SPACING;
        portraitItems_.emplace_back(row.emplaceChild<UICharItem>(character->name, false))->setX(x);
    }

    // Beside the rows, so that the mark shrinks with them.
    selectionMark = selectorHero->parent()->addChild(UICharItem::createSelectionMark());
}

void UIHeroRoom::listen() {
    connectButton(*this, "ui_hr_btn_level_up", this, [this] { onLevelUp(); });
    connectButton(*this, "ui_hr_btn_back", this, [this] { onBack(); });
    addEventListener(this, UIController::UIEVENT_HERO_PORTRAIT_TRIGGERED, [this](Event& event) {
        selectedCharName = event.data<std::string>();
        update();
    });
    // Heard here, on the window, since `showSkills` replaces the icons at each `update`. The
    // bubbling event needs no new listener for new icons.
    addEventListener(this, UIController::UIEVENT_SKILL_BUTTON_TRIGGERED,
                     [this](Event& event) { onSkill(*event.targetAs<Skill>()); });
}

void UIHeroRoom::show() {
    UIController::tweenKids(*this);
    UIWindow::show();
}

void UIHeroRoom::update() {
    const Player& player = *Vars::player;
    // Has to come first, as the steps below read `selectedCharName`. The name must be one the
    // player's data knows, for the result of the lookup is dereferenced at once.
    if (selectedCharName.empty()) selectedCharName = player.selectedHeroName;
    const CharProperties& character = *player.getCharProps(selectedCharName);

    tfStarsAvailable->setText(std::to_string(player.starsAvailable));
    showSpecs(character);
    showPower(character);
    showDescription(Locale::translate(fmt::format("CHAR_{}_DESCRIPTION", selectedCharName)));
    showSkills(character);
    showPortrait();
    markPortraitItem();
}

void UIHeroRoom::showSpecs(const CharProperties& character) {
    captionHero->setVisible(character.isHero);
    captionComp->setVisible(character.isCompanion);
    showOnlyNamed(*captionNames, character.name);
    // The level pictures are children named with two digits, so level 7 shows "07".
    showOnlyNamed(*charLevelN, fmt::format("{:02}", character.level()));
    tfLevelUpPrice->setText(std::to_string(Vars::player->getLevelUpPrice(character.name)));
}

void UIHeroRoom::showPower(const CharProperties& character) {
    for (int level = 1; level <= CharProperties::MAX_LEVEL; ++level) {
        // A level has three looks. With level 5 and power 3, marks 1 to 3 are lit, 4 and 5 show
        // neither picture, and those from 6 up show the lock.
        const bool isReached = level <= character.level();
        fadeInMark(*requireControl(*charPowerIndicators, fmt::format("ui_hr_ind_lock_{}", level)), !isReached, level);
        fadeInMark(*requireControl(*charPowerIndicators, fmt::format("ui_hr_ind_level_{}", level)),
                   isReached && level <= character.power, level);
    }
}

// Serves the character's story and the skill texts alike. The text unfolds from a hundredth of its
// height at each change.
void UIHeroRoom::showDescription(std::string text) {
    tfDescription->setText(std::move(text));
    tfDescription->setScaleY(0.01);
    restartTween(*tfDescription, 0.2, Ease::In).scaleY(1);
}

void UIHeroRoom::showSkills(const CharProperties& character) {
    // Taken out before the clearing, which disposes of what is left in the container. The mark is
    // kept for `onSkill`, which puts it back, so no skill is marked after an `update`.
    skillContainer->removeChild(*selectorSkill);
    skillContainer->removeChildren(true);
    for (int index = 0; index < std::ssize(character.skills); ++index) {
        // Fills rows of five from the left: index 7 lands in column 2 of row 1.
        const int column = index % SKILLS_PER_ROW;
        const int row = index / SKILLS_PER_ROW;
        const auto skill = skillContainer->emplaceChild<Skill>(character.skills[index]);
        // Index 0 belongs to level 1, so a character at level 3 has indices 0 to 2 active.
        skill->setActive(index < character.level());
        skill->setPosition(column * UIConfig::UI_SKILL_ICON_SIZE, row * UIConfig::UI_SKILL_ICON_SIZE);
        skill->setScale(0.1);
        // This fades the whole skill, while `setActive` dims the icon inside it. The tween can
        // therefore end at 1 without undoing the dimming.
        skill->setAlpha(0);
        skill->setRotation(pi / 2);
        restartTween(*skill, 0.15, Ease::In).delay(index * RIPPLE_DELAY).scale(1).alpha(1).rotation(0);
    }
}

void UIHeroRoom::showPortrait() {
    showOnlyNamed(*charPortraits, selectedCharName);
    charPortraits->setAlpha(0.1);
    restartTween(*charPortraits, 0.2, Ease::Out).alpha(1);
}

void UIHeroRoom::markPortraitItem() {
    for (const auto& item : portraitItems_) {
        item->update();
        if (item->charName == selectedCharName) {
            // An item's position is relative to its row, and the mark is a sibling of the rows, so
            // the row's own position has to be added.
            selectionMark->setPosition(item->position() + item->parent()->position());
        }
    }
    selectionMark->setAlpha(0);
    restartTween(*selectionMark, 0.3, Ease::OutBack).alpha(1);
}

void UIHeroRoom::onSkill(const Skill& skill) {
    showDescription(fmt::format("{} {}", Locale::translate("SKILL_DESCRIPTION_PREF"), skill.description));
    // Adding it last draws the mark above the icons. It shares their container, so the skill's
    // position can be used as it is.
    skillContainer->addChild(selectorSkill)->setPosition(skill.position());
    selectorSkill->setAlpha(0.1);
    selectorSkill->setScale(2);
    // The mark follows the icon's strength: over a dimmed one it ends at 0.45 + 0.2 = 0.65.
    restartTween(*selectorSkill, 0.25, Ease::OutBack).scale(1).alpha(skill.icon->alpha() + 0.2);
}

// The star pulses at every press, even one that buys nothing.
void UIHeroRoom::onLevelUp() {
    Player& player = *Vars::player;
    pulseStar();
    // Tested before the price, so a character at the top level does not send the player off to
    // find more stars.
    if (player.getCharProps(selectedCharName)->isAtMaxLevel()) return;
    if (!player.hasEnoughStars(player.getLevelUpPrice(selectedCharName))) {
        UIController::onStarsNeeded();
        return;
    }
    player.upgradeLevel(selectedCharName);
    // Reads the player's data again after the purchase, which refreshes the star count, the price,
    // the marks and the skills.
    update();
    Vars::soundManager->playFxSound("sfx_menus_ui_character_upgraded");
}

void UIHeroRoom::pulseStar() {
    starBack->setScale(1.5);
    restartTween(*starBack, 0.6, Ease::InOutElastic).scale(1);
    // Back to 0 first, since an earlier turn leaves another angle and the tween must cover a full
    // circle.
    starStar->setRotation(0);
    restartTween(*starStar, 0.7, Ease::OutBack).rotation(2 * pi);
}

void UIHeroRoom::onBack() {
    UIController::hideTopWindow();
    // The windows below may show what a purchase changed, such as the hub's star count, so both
    // are refreshed before the save.
    UIController::gameMap->update();
    UIController::missionStart->update();
    Vars::saver->save();
}

}  // namespace korvath
