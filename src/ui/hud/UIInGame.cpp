/*
 * Runs the HUD over a level. init finds the controls and remembers the designed places,
 * updateOnStart puts everything to rest for a new level, and update then copies the clock, score,
 * powers and progress from the game and the player. Banners and tips are left to helpers that
 * share one spotlight. Effects such as the new star are tweens on the UI juggler, which the next
 * updateOnStart has to cut short.
 */
#include "ui/hud/UIInGame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/Controller.h"
#include "game/GamePlay.h"
#include "game/heroes/Hero.h"
#include "platform/animation/Juggler.h"
#include "progression/Player.h"
#include "ui/UIController.h"
#include "ui/extras/UIOptions.h"
#include "ui/hud/UICharacterMessage.h"
#include "ui/hud/UIMissionBanners.h"
#include "ui/hud/UISpotlight.h"

namespace korvath {

using namespace platform;
using std::numbers::pi;

namespace {

/// How a gain or a loss of mission time floats away from the clock.
struct TimeChangeStyle {
    char sign;
    std::uint32_t color;
    Direction direction;
    double offsetX;  ///< px from the middle of the stage
};

constexpr TimeChangeStyle TIME_GAINED{'+', 0x00D330, Direction::Right, 50};
constexpr TimeChangeStyle TIME_LOST{'-', 0xF52F2F, Direction::Left, -50};
constexpr double TIME_CHANGE_DROP = 35;  ///< px below the clock's digits

}  // namespace

void UIInGame::SlotRow::find(const Sprite& slots, std::string_view namePrefix) {
    // The pictures are numbered from 1, so the ten slots take the prefix with 1 to 10.
    for (int number = 1; auto& slot : slots_) slot = requireControl(slots, fmt::format("{}{}", namePrefix, number++));
}

// A count of 3 shows pictures 1 to 3, and 0 hides them all. An unchanged count costs nothing,
// which matters as update asks every frame. The initial -1 matches no real count, so the first
// call does set the pictures.
void UIInGame::SlotRow::showFirst(int count) {
    if (std::exchange(shown_, count) == count) return;
    for (int number = 1; const auto& slot : slots_) slot->setVisible(number++ <= count);
}

void UIInGame::init() {
    secondsLeftText = requireText(*this, "ui_ingm_txt_time_sec");
    secondsPartsLeftText = requireText(*this, "ui_ingm_txt_time_sec_parts");
    levelProgressBar = requireControl(*this, "ui_ingm_progresslevel_bar");
    initLeftDock();
    initRightDock();

    // Made before the banners and the message, which both keep a share of it.
    spotlight_ = std::make_shared<UISpotlight>(*this);
    banners_ = std::make_shared<UIMissionBanners>(*this, spotlight_);
    message_ = std::make_shared<UICharacterMessage>(*this, spotlight_, Tie(this).guard([this] { setNotBusy(); }));
}

void UIInGame::initLeftDock() {
    dockLeft = requireControl(*this, "ui_ingm_left_dock");
    dockLeftX = dockLeft->x();

    const auto powerSlots = requireControl(*dockLeft, "ui_ingm_slots");
    heroLevelSlots_.find(*powerSlots, "ui_ingm_slot_power_empty");
    companionLevelSlots_.find(*powerSlots, "ui_ingm_slot_ability_empty");
    firePowerSlots_.find(*powerSlots, "ui_ingm_slot_powerup");
    superSlots_.find(*powerSlots, "ui_ingm_slot_superab");

    btnSuper = connectButton(*dockLeft, "ui_ingm_btn_superab", this, [] {
        // The button belongs to the HUD, which outlives a level, so there may be no game to act
        // on.
        if (Vars::game) Vars::game->releaseSuperPower();
    });

    achievementPop = requireControl(*dockLeft, "ui_ingm_achiev");
    requireControl(*achievementPop, "ui_ingm_achiev_icon_place");
    requireText(*achievementPop, "i_txt_ingm_achiev_name");
    achievementPop->setVisible(false);
}

void UIInGame::initRightDock() {
    dockRight = requireControl(*this, "ui_ingm_right_dock");
    dockRightX = dockRight->x();

    experiencePointsText = requireText(*dockRight, "ui_ingm_txt_score");
    starProgressBar = requireControl(*dockRight, "ui_ingm_progressbar_line");
    starIcon = requireControl(*dockRight, "ui_ingm_star");
    // The star's resting place in the dock, read before newStarEffect first moves it.
    starIcon_pt = starIcon->position();
    connectButton(*dockRight, "ui_ingm_btn_options", this, [] { UIController::showWindow(UIController::options); });

    // Unless thrust is locked to this button, a touch anywhere does its work and it would only hide the level.
    const auto btnUp = requireControl<Button>(*dockRight, "ui_ingm_btn_up");
    btnUp->setVisible(Vars::player->controlLockScreenButton);
    if (btnUp->visible()) Vars::controller->lockButton = btnUp;
}

// Counts from the designed places and not from the present ones, so repeated calls do not add up.
// With dx = 40 the left dock stands 40 px further right and the right dock 40 px further left.
void UIInGame::calculate_positions(double dx) {
    dockLeft->setX(dockLeftX + dx);
    dockRight->setX(dockRightX - dx);
}

// Needs the new level in Vars::game, since it ends with a full update. The hero's and companion's
// levels are shown here only, while the fire power and super powers are followed in each update.
void UIInGame::updateOnStart() {
    spotlight_->reset();
    banners_->reset();
    message_->reset();
    achievementPop->setVisible(false);
    restStar();

    heroLevelSlots_.showFirst(Vars::player->currentHero()->level());
    companionLevelSlots_.showFirst(Vars::player->currentCompanion()->level());
    update();
}

void UIInGame::update() {
    updateClock();
    updateExperience();
    firePowerSlots_.showFirst(Vars::player->powerLevel());
    superSlots_.showFirst(Vars::player->superPowers());
    const bool hasCharge = Vars::player->superPowers() > 0;
    if (btnSuper->enabled() != hasCharge) btnSuper->setEnabled(hasCharge);
    levelProgressBar->setScaleX(Vars::game->getProgress());
}

// Hundredths are rounded up, so the clock reads zero only when no time is left: 0.004 s shows as
// 00 and 01. For 12.995 s the rounding gives 100, which is held at 99 to stay within two digits.
// Time below zero shows as zero.
void UIInGame::updateClock() {
    double seconds = 0;
    const double fraction = std::modf(std::max(0.0, Vars::game->levelTime), &seconds);
    secondsLeftText->setText(fmt::format("{:02.0f}", seconds));
    secondsPartsLeftText->setText(fmt::format("{:02.0f}", std::min(std::ceil(fraction * 100), 99.0)));
}

void UIInGame::updateExperience() {
    // Text and bar both use the whole points, so 1234.9 counts as 1234 in each and the two agree.
    const double shownExperiencePoints = std::trunc(Vars::player->experiencePoints);
    experiencePointsText->setText(UIController::formatWithSpacesInt(shownExperiencePoints));
    starProgressBar->setScaleX(Vars::player->getScaleForProgress(shownExperiencePoints));
}

void UIInGame::showMissionStartEffect() {
    banners_->showStart();
}

void UIInGame::showMissionEndEffect() {
    // An open tip would stand over the banner, and answering it later would speed the world up under the results.
    message_->reset();
    banners_->showEnd();
}

void UIInGame::showCharacterMessage(const UITipEvent& tip) {
    // The level scrolls on under the end banner, when advice comes too late.
    if (!Vars::game->isGameEnded) message_->show(tip);
}

void UIInGame::timeChangeEffect(double seconds) {
    const auto& style = seconds > 0 ? TIME_GAINED : TIME_LOST;
    // The sign comes from the style and the amount is taken without its own, rounded to
    // hundredths: -2.456 becomes "- 2.46".
    const auto text = fmt::format("{} {}", style.sign, std::round(std::abs(seconds) * 100) / 100);
    // Measured to the bottom of the digits, not of the text field, whose box may be taller.
    const double digitsBottom = secondsLeftText->getBounds(this).top() + secondsLeftText->textBounds().bottom();
    UIController::popMessage(text, Config::STAGE_WIDTH / 2 + style.offsetX, digitsBottom + TIME_CHANGE_DROP, this,
                             style.direction, style.color, 1, "digits34");
}

/// The dock's star appears over the hero, spins home and settles.
void UIInGame::newStarEffect() {
    Hero& hero = *Vars::game->hero;
    auto& juggler = *UIController::juggler;
    juggler.removeTweens(starIcon.get());
    // The star is a child of the right dock, so the dock's x is taken off to bring it over the
    // hero.
    starIcon->setPosition(hero.centerX() - dockRight->x(), hero.rect.top());
    starIcon->setScale(0.1);
    starIcon->setAlpha(0.25);

    // Three tweens follow one another: 0.5 s of appearing, 1 s of flight from 0.5 s on, and 1 s of
    // settling from 1.5 s on. The flight ends at 4 pi, two full turns, so the star arrives
    // upright.
    juggler.tween(starIcon, 0.5, Ease::OutBack).alpha(1).scale(1).rotation(-pi);
    juggler.tween(starIcon, 1, Ease::OutBack)
        .delay(0.5)
        .moveTo(starIcon_pt.x, starIcon_pt.y)
        .scale(1.5)
        .rotation(4 * pi);
    juggler.tween(starIcon, 1, Ease::OutBack).delay(1.5).scale(1).rotation(0);
    UIController::popMessageOverObject("UI_NEW_STAR", hero, Direction::Up, UIController::STAR_COLOR, 2);
}

// Undoes newStarEffect at any point of its flight, so that a star earned at the end of one level
// does not go on flying in the next.
void UIInGame::restStar() {
    UIController::juggler->removeTweens(starIcon.get());
    starIcon->setPosition(starIcon_pt);
    starIcon->setScale(1);
    starIcon->setAlpha(1);
    starIcon->setRotation(0);
}

}  // namespace korvath
