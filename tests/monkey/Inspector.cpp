/*
 * Checks the rules that the game must keep while the monkey plays, and throws at the first one
 * broken. `checkAlways` holds at any moment and is meant to be repeated, because it compares with
 * the experience, levels and slow spells noted earlier. `checkAtRest` first lets the windows
 * settle and then asks for more. `findWayOut` and `findWayIn` build on it to tap through to the
 * main menu and from there to the newest mission.
 */
#include "monkey/Inspector.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/Controller.h"
#include "game/GamePlay.h"
#include "game/companions/Companion.h"
#include "game/heroes/Hero.h"
#include "platform/animation/Juggler.h"
#include "platform/display/Button.h"
#include "progression/Player.h"
#include "support/GameHarness.h"
#include "ui/UIController.h"
#include "ui/briefing/UIStartMission.h"
#include "ui/hub/UIMainMenu.h"
#include "ui/hub/UISelectionMenu.h"
#include "ui/results/UILevelComplete.h"

namespace korvath::test {

namespace {

// A window must finish its slide within this time, or the check at rest reports it as stuck.
constexpr double SLIDE_SECONDS = 0.7;
constexpr int MOST_TAPS_TO_GET_OUT = 30;

/// The buttons that lead out, the most direct first.
constexpr std::string_view EXITS[]{"ui_op_btn_abort",     "ui_universal_btn_x", "ui_sm_btn_x",
                                   "ui_hr_btn_back",      "ui_al_btn_cancel",   "ui_al_btn_ok",
                                   "ui_universal_btn_ok", "ui_top_btn_back",    "ui_ingm_btn_options"};

// The message may name the subject with one placeholder or have none, as a spare argument is
// ignored. The subject is worked out even when the condition holds, so it must be valid in either
// case.
void require(bool holds, std::string_view otherwise, std::string_view subject = "") {
    if (!holds) throw std::runtime_error(fmt::format(fmt::runtime(otherwise), subject));
}

bool isOpen(const platform::DisplayObjectPtr& window) {
    return std::ranges::count(UIController::stack, window) > 0;
}

bool isAtMainMenu() {
    return !UIController::stack.empty() && UIController::stack.back() == UIController::mainMenu;
}

/// Where no button is known as an exit, as in the choosers, any must do.
platform::DisplayObjectPtr exitAmong(const std::vector<std::shared_ptr<platform::Button>>& buttons) {
    // The rank is the place in `EXITS`. Unknown names get the end of the list and so come last,
    // and among equals the first button wins. If an alert offers both, cancel is chosen before ok.
    const auto rank = [](const auto& button) { return std::ranges::find(EXITS, button->name()); };
    // `min` must not be given an empty range, hence the null.
    return buttons.empty() ? nullptr : std::ranges::min(buttons, {}, rank);
}

}  // namespace

void Inspector::checkAlways() {
    checkWindowStack();
    checkProfile();
    followLevel();
    checkSlowMotion();
}

void Inspector::checkWindowStack() const {
    for (const auto& window : UIController::stack) {
        require(std::ranges::count(UIController::stack, window) == 1, "{} is open twice", window->name());
        require(window->isOnScreen() && window->stage(), "{} is open but not on the screen", window->name());
        coverage_.windows.insert(window->name());
    }
    require(!Vars::game || !isOpen(UIController::gameMap), "The map is open over a level");
    require(Vars::game || !isOpen(UIController::levelComplete), "The results are open without a level");
}

void Inspector::checkReach(const platform::DisplayObject& button) const {
    const auto& stack = UIController::stack;
    // With windows open, a button counts as reachable only inside the topmost one. With none open,
    // any button may be pressed.
    require(stack.empty() || stack.back()->contains(button), "{} can be pressed under another window", button.name());
}

void Inspector::checkProfile() {
    const Player& player = *Vars::player;
    require(player.starsAvailable >= 0, "Stars were spent that the player did not have");
    require(player.levelSelected <= player.levelLastUnlocked, "A locked mission is selected");
    // The count-up of the results adds fractions and rounds at the end.
    require(player.experiencePoints > experience_ - 1, "Experience was lost");
    // The mark moves with each check, so the rule is about a drop of 1 or more since the last one.
    experience_ = player.experiencePoints;
}

void Inspector::followLevel() {
    const auto& level = Vars::game;
    if (!level) return;
    // A level is noted once, when it first differs from the latest. The pointers are weak so that
    // watching a level does not keep it alive, which `checkNothingIsLeft` relies on.
    if (levels_.empty() || levels_.back().lock() != level) levels_.push_back(level);
    coverage_.missionsStarted.insert(level->levelId);
    if (level->isGameEnded && !level->isGameLost()) coverage_.missionsWon.insert(level->levelId);

    require(level->levelId == Vars::player->levelSelected, "The level is not of the selected mission");
    // One test covers three values, because a sum with an infinity or a NaN in it is never finite.
    require(std::isfinite(level->levelTime + level->hero->y() + level->companion->y()),
            "The level has lost its numbers");
}

/// Banners and tips slow the level down more than any companion does, and they overlap in every way.
void Inspector::checkSlowMotion() {
    constexpr double CRAWL = 0.11;
    constexpr double LONGER_THAN_TWO_BANNERS = 12;  ///< s
    const double now = UIController::juggler->elapsedTime();
    // Without a level, at a faster pace or with tips showing, the start of the slow spell moves up
    // to now. A crawl noted last at 100 seconds thus fails from 112 on, and any break in between
    // starts the count again.
    if (!Vars::game || Vars::game->timeMultiplier > CRAWL || game_.isShowing("ui_ingm_tips")) {
        unexplainedSlowSince_ = now;
    }
    require(now - unexplainedSlowSince_ < LONGER_THAN_TWO_BANNERS, "The level is stuck in slow motion");
}

void Inspector::checkAtRest() {
    // A chapter that loads, a banner that ends or a late answer may bring the next window.
    auto before = UIController::stack;
    do {
        // At least one round is run, and another follows whenever the stack differs from what it
        // was before the round.
        game_.run(SLIDE_SECONDS);
    } while (std::exchange(before, UIController::stack) != UIController::stack);
    checkAlways();
    checkWindowsAtRest();
    if (Vars::game) checkLevelAtRest();
}

void Inspector::checkWindowsAtRest() const {
    for (const auto& child : UIController::uiContainer->children()) {
        const auto window = std::dynamic_pointer_cast<UIWindow>(child);
        if (!window) continue;
        require(isOpen(window), "{} is closed but still showing", window->name());
        require(window->position().length() < 1 && window->alpha() > 0.99, "{} is stuck on its way", window->name());
    }
    require(Vars::game || isOpen(UIController::gameMap), "There is neither a level nor the map");
}

void Inspector::checkLevelAtRest() {
    // Noted before the step, since the step itself could open or close a window.
    const bool isCovered = !UIController::stack.empty();
    const double timeBefore = Vars::game->levelTime;
    game_.step();
    // The clock stops when a level ends, so a still clock would say nothing about windows.
    if (Vars::game->isGameEnded) return;
    const bool isRunning = Vars::game->levelTime != timeBefore;
    // Exactly one of the two must hold: the clock moves, or a window covers the level.
    require(isRunning != isCovered, isCovered ? "The level runs on under a window" : "The level stands still");
    require(isCovered || !UIController::uiContainer->visible(), "The level runs on in the shade of a closed window");
}

void Inspector::findWayOut() {
    checkAtRest();
    for (int taps = 0; !isAtMainMenu(); ++taps) {
        // There may be no button for a while. Then nothing is tapped and the round just waits, but
        // it still counts towards the limit.
        const auto exit = exitAmong(game_.buttonsWithinReach());
        require(taps < MOST_TAPS_TO_GET_OUT, "There is no way out; the best button is '{}'", exit ? exit->name() : "");
        if (exit) game_.tap(*exit);
        checkAtRest();
    }
    // This comes after the last rest, when closed windows and ended levels have had time to go.
    checkNothingIsLeft();
}

void Inspector::findWayIn() {
    // The last unlocked mission can be numbered past the end of the game, so it is held to the
    // last that exists.
    const int mission = std::min(Vars::player->levelLastUnlocked, Config::LEVELS_COUNT);
    // The way leads from the main menu to the chapter and then the mission. Buttons count from 1
    // within a chapter; taking 1 off before the remainder gives a chapter's last mission its own
    // number instead of 0.
    for (const auto& button :
         {std::string("ui_mm_btn_play"), fmt::format("ui_sm_chs_btn_ch{}", Player::getChapterOfMission(mission)),
          fmt::format("ui_sm_slm_btn_m{}", (mission - 1) % Config::LEVELS_PER_CHAPTER + 1)}) {
        game_.tap(button);
        // The next button belongs to a window that the tap has yet to bring in.
        checkAtRest();
    }
    require(isOpen(UIController::missionStart) && Vars::player->levelSelected == mission, "The map leads nowhere");
}

void Inspector::checkNothingIsLeft() {
    require(UIController::stack.size() == 2 && !Vars::game, "More than the map lies under the main menu");
    // Everything that held a level must have let go of it by now; a single remaining owner keeps
    // its weak pointer from expiring.
    require(std::ranges::all_of(levels_, &std::weak_ptr<GamePlay>::expired),
            "A level that has ended is still in memory");
    require(!Vars::controller->tapDown, "Thrust is on though nothing is held");
    levels_.clear();
}

}  // namespace korvath::test
