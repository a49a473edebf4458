/*
 * Plays missions by tapping through the windows. playMission spends stars at the briefing, flies,
 * and replays after a loss; fly waits for the level, plays it and waits for the results, and
 * throws if either does not come. Each tap lets time pass and then clears pop-ups, so that they do
 * not cover what is tapped next.
 */
#include "support/autopilot/Campaigner.h"

#include <stdexcept>

#include "app/Vars.h"
#include "progression/Player.h"
#include "support/GameHarness.h"
#include "ui/UIController.h"
#include "ui/alerts/UIAlertAbstract.h"
#include "ui/results/UILevelComplete.h"
#include "ui/social/UIPostOnFb.h"

namespace korvath::test {

namespace {

constexpr double PAUSE = 0.6;        ///< s after each tap
constexpr double COUNT_UP_TIME = 3;  ///< s

bool isOnTop(const std::shared_ptr<UIWindow>& window) {
    return !UIController::stack.empty() && UIController::stack.back() == window;
}

}  // namespace

Campaigner::Campaigner(GameHarness& game, Reflexes reflexes) : game_(game), reflexes_(reflexes) {
    for (const auto button : {"ui_mm_btn_play", "ui_sm_chs_btn_ch1", "ui_sm_slm_btn_m1"}) tap(button);
}

std::vector<Attempt> Campaigner::playMission() {
    spendStars();
    tap("ui_sm_btn_start");
    std::vector attempts{fly()};
    while (!attempts.back().isWon() && attempts.size() < Attempt::MOST_TRIES) {
        tap("ui_lc_btn_replay");
        attempts.push_back(fly());
    }
    if (attempts.back().isWon() && Vars::player->isThereNextMission()) tap("ui_lc_btn_next");
    return attempts;
}

/// The hero stays a level ahead of the companion.
void Campaigner::spendStars() {
    const Player& player = *Vars::player;
    while (true) {
        const CharProperties& hero = *player.currentHero();
        const CharProperties& companion = *player.currentCompanion();
        // From levels 1 and 1 the hero goes to 2, then the companion to 2, then the hero to 3.
        // Once the hero is at the top, the companion catches up.
        const bool isHerosTurn = !hero.isAtMaxLevel() && hero.level() <= companion.level();
        const CharProperties& next = isHerosTurn ? hero : companion;
        // Ends when the one whose turn it is cannot be paid for, even if the other could.
        if (next.isAtMaxLevel() || !player.hasEnoughStars(player.getLevelUpPrice(next.name))) return;

        const int level = next.level();
        levelUp(isHerosTurn ? "ui_sm_btn_upgrade_hero" : "ui_sm_btn_upgrade_partner");
        // Without this check, a button that does nothing would keep the loop going for ever.
        if (next.level() == level) throw std::runtime_error("The hero room does not level up " + next.name);
    }
}

void Campaigner::levelUp(std::string_view upgradeButton) {
    // The inner braces let the literals become string_views like the first element; bare, the list
    // would have no single type.
    for (const auto button : {upgradeButton, {"ui_hr_btn_level_up"}, {"ui_hr_btn_back"}}) tap(button);
}

Attempt Campaigner::fly() {
    if (!game_.runUntil([] { return Vars::game != nullptr; })) throw std::runtime_error("The mission does not start");
    Attempt attempt = Attempt::play(game_, reflexes_);
    if (!game_.runUntil([] { return UIController::levelComplete->isOnScreen(); })) {
        throw std::runtime_error("No results follow " + attempt.describe());
    }
    game_.run(COUNT_UP_TIME);
    closePopUps();
    return attempt;
}

/// Declines every offer: to share, and to visit the hero room.
void Campaigner::closePopUps() {
    // tap calls back here, so a window uncovered by closing this one is dealt with too, until
    // neither is on top.
    if (isOnTop(UIController::sharePopUp)) tap(UIController::sharePopUp->name() + "/ui_universal_btn_x");
    if (isOnTop(UIController::alertYES)) tap("ui_al_btn_cancel");
}

void Campaigner::tap(std::string_view path) {
    game_.tap(path);
    game_.run(PAUSE);
    closePopUps();
}

}  // namespace korvath::test
