/*
 * Shows how a level ended and pays its bonus into the player's experience. `show` picks the
 * header, works out the scores and asks for a top list or picks a tip; `animScore` then books
 * itself again and again, adding a small step each time. `finishCountUp` pays whatever is still
 * owed, and the exits call it so that leaving early costs nothing. The top list comes back through
 * a callback, which is matched against the number of the showing that asked for it.
 */
#include "ui/results/UILevelComplete.h"

#include <algorithm>
#include <numbers>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "platform/animation/Juggler.h"
#include "progression/Player.h"
#include "progression/online/ExternalUtils.h"
#include "ui/UIController.h"
#include "ui/briefing/UIStartMission.h"
#include "ui/results/UIEndGame.h"
#include "ui/results/UITopLevelItem.h"
#include "utils/Locale.h"
#include "vq/math/VQMath.h"

namespace korvath {

using namespace platform;
using vq::VQMath;

namespace {

constexpr double COUNT_UP_DELAY = 0.5;      ///< s
constexpr double COUNT_UP_INTERVAL = 0.02;  ///< s
// A fortieth per step, so at 0.02 s between steps the count takes about 0.8 s however large the
// bonus is.
constexpr double COUNT_UP_STEP = 0.025;     ///< share of the bonus

constexpr int FAIL_TIP_COUNT = 16;
constexpr double UPGRADE_OFFER_CHANCE = 0.5;
constexpr std::size_t SHAREABLE_PLACES = 3;

void showNumber(TextField& field, double value) {
    field.setText(UIController::formatWithSpacesInt(value));
}

}  // namespace

void UILevelComplete::init() {
    headerFail = requireControl(*this, "ui_lc_title_failed");
    headerComplete = requireControl(*this, "ui_lc_title_complete");
    tfScoreAchievementsCount = requireText(*this, "ui_lc_txt_achievements");
    tfScoreAchievementsBonus = requireText(*this, "ui_lc_txt_achievements_bonus");
    tfScoreTimeBonus = requireText(*this, "ui_lc_txt_time_bonus");
    tfScoreLevel = requireText(*this, "ui_lc_txt_level_score");
    tfScoreTotal = requireText(*this, "ui_lc_txt_total_score");
    totalProgress = requireControl(*this, "ui_sm_top_progress_bar_line");
    star = requireControl(*this, "ui_sm_top_btn_star");
    star->setTouchable(false);
    topHeader = requireControl(*this, "ui_lc_text_leaders");
    topCont = requireControl(*this, "ui_lc_top_cont");
    initTipPanel();

    btnNext = connectButton(*this, "ui_lc_btn_next", this, [this] { onNext(); });
    connectButton(*this, "ui_lc_btn_replay", this, [this] { onReplay(); });
    UIWindow::init();
}

/// The tips are spoken by the same portraits as in the HUD, which are in the other library.
void UILevelComplete::initTipPanel() {
    tipCont = requireControl(*this, "ui_lc_fail_tips");
    tfTip = requireText(*tipCont, "ui_lc_txt_tip");
    const auto place = requireControl(*tipCont, "ui_lc_heroes");
    // Clears what the layout put in this place, so that the portraits added next are its only
    // children.
    place->removeChildren(true);
    tipHeroes = place->emplaceChild<Sprite>();
    buildFromSymbol(*tipHeroes, "ui_ingame_tip_portraits", *Vars::library);
}

void UILevelComplete::show() {
    // With no level there is nothing to report: the window stays shut and `isOn` stays as it was.
    if (!Vars::game) return;
    Player& player = *Vars::player;
    const bool isLost = Vars::game->isGameLost();
    UIController::uiBusy = true;
    // Raised before the top list is asked for below, so that the request carries the new number.
    ++showing_;

    headerFail->setVisible(isLost);
    headerComplete->setVisible(!isLost);
    // Does not depend on the outcome: after a loss the button is still on if the next mission is
    // already unlocked.
    btnNext->setEnabled(player.isNextMissionUnlocked() && player.isThereNextMission());
    showScores();
    showTopListOrTip(isLost);
    UIController::tweenKids(*this, {.delayVar = 0.1, .timeVar = 0.3, .startKidIndex = 2});
    UIWindow::show();
    isOn_ = true;

    // Comes after `UIWindow::show`, as do the two windows below, so the results are already up
    // when these open. The upgrade is offered after about half of the losses where one is
    // possible.
    if (isLost && player.canUpgradeSelectedChars() && VQMath::randomProb(UPGRADE_OFFER_CHANCE)) {
        UIController::offerUpgrade();
    }
    if (!shareId.empty()) UIController::showShareAlert(shareId);
    if (!isLost && player.isHeWinAllGame()) {
        UIController::showWindow(UIController::endGame);
        player.gameCompleted = 1;
    }
}

void UILevelComplete::hide() {
    isOn_ = false;
    finishCountUp();
    UIWindow::hide();
}

// Each way out pays the rest of the bonus first: the shell saves, and the next level takes its starting score,
// before the event's dispatch returns.

void UILevelComplete::onBtnX() {
    finishCountUp();
    dispatchEventWith(Config::EVENT_GAME_OVER, true);
}

void UILevelComplete::onReplay() {
    finishCountUp();
    UIController::uiBusy = false;
    dispatchEventWith(Config::EVENT_GAME_START, true);
}

void UILevelComplete::onNext() {
    finishCountUp();
    UIController::uiBusy = false;
    dispatchEventWith(Config::EVENT_GAME_OVER, true);
    if (!Vars::player->isThereNextMission()) return;
    // Raised only after the event, so its listeners still see the mission just played, and before
    // the next window opens.
    ++Vars::player->levelSelected;
    UIController::showWindow(UIController::missionStart);
}

// Expects experience that does not yet hold the bonuses. Say the level began at 1000 points,
// stands at 1300 and earns bonuses of 200: the level's score is 1300 - 1000 + 200 = 500, the total
// shown starts at 1300, and the count-up heads for 1500 in steps of 200 * 0.025 = 5.
void UILevelComplete::showScores() {
    const Player& player = *Vars::player;
    const auto scoreTimeBonus = static_cast<double>(player.getScoreForSeconds());
    const auto achievementsBonus = static_cast<double>(player.getScoreForAchievements());
    const double bonus = scoreTimeBonus + achievementsBonus;
    scoreLevel = player.experiencePoints - Vars::game->initialScore + bonus;
    countUpTarget_ = player.experiencePoints + bonus;

    showNumber(*tfScoreAchievementsCount, Vars::game->achievementsCount);
    showNumber(*tfScoreAchievementsBonus, achievementsBonus);
    showNumber(*tfScoreTimeBonus, scoreTimeBonus);
    showNumber(*tfScoreLevel, scoreLevel);
    showTotal();

    // The server gets the final figures now, without waiting for the count-up; the casts drop
    // fractions. The first call sends the overall total, the second this level's score under its
    // number.
    ExternalUtils::db_send_scores(static_cast<std::int64_t>(*countUpTarget_));
    ExternalUtils::db_send_scores(static_cast<std::int64_t>(scoreLevel), std::to_string(player.levelSelected));
    UIController::juggler->delayCall(this, COUNT_UP_DELAY, [this, bonus] { animScore(bonus * COUNT_UP_STEP); });
}

void UILevelComplete::animScore(double step) {
    // The step that would reach the target is not taken; `finishCountUp` pays the exact rest
    // instead. With no bonus the step is 0 and the target is already met, so the first call ends
    // the count. The target is set whenever this runs, because `finishCountUp` clears it and
    // withdraws the pending call together.
    if (Vars::player->experiencePoints + step >= *countUpTarget_) {
        finishCountUp();
        return;
    }
    Vars::player->addExperiencePoints(step);
    showTotal();
    UIController::juggler->delayCall(this, COUNT_UP_INTERVAL, [this, step] { animScore(step); });
}

void UILevelComplete::finishCountUp() {
    UIController::juggler->removeCalls(this);
    // Taking the target out makes a second call harmless: a button pays the rest, and the `hide`
    // that may follow finds nothing owed. Stopped at 1340 on the way to 1500, the first call pays
    // 160.
    const auto target = std::exchange(countUpTarget_, std::nullopt);
    if (!target) return;

    Player& player = *Vars::player;
    player.addExperiencePoints(*target - player.experiencePoints);
    // The steps were fractions: leave no rounding error just short of a star.
    player.experiencePoints = *target;
    // Adds nothing, but takes the now exact total through the player's own accounting once more.
    player.addExperiencePoints(0);
    showTotal();
}

void UILevelComplete::showTotal() {
    showNumber(*tfScoreTotal, Vars::player->experiencePoints);
    updateProgressBar();
}

void UILevelComplete::updateProgressBar() {
    totalProgress->setScaleX(Vars::player->getScaleForProgress());
}

void UILevelComplete::effectAddStar() {
    // The tween runs from the present values, so the star is first set large, faint and half a
    // turn round, then lands in its normal state.
    star->setAlpha(0.5);
    star->setScale(2.4);
    star->setRotation(std::numbers::pi);
    restartTween(*star, 0.25, Ease::OutBack).alpha(1).rotation(0).scale(1);
    UIController::popMessageOverObject("UI_NEW_STAR", *star, Direction::Up, UIController::STAR_COLOR, 3);
}

void UILevelComplete::showTopListOrTip(bool isLost) {
    // A tip is not only for losses: it also fills the space after a win when the Facebook check
    // fails.
    const bool showsTopList = !isLost && ExternalUtils::checkFacebook(false, false);
    topHeader->setVisible(showsTopList);
    topCont->setVisible(showsTopList);
    tipCont->setVisible(!showsTopList);
    if (showsTopList) {
        refreshTop();
    } else {
        chooseTip();
    }
}

void UILevelComplete::chooseTip() {
    tfTip->setText(Locale::translate(fmt::format("FAILTIP_{}", VQMath::randomInt(0, FAIL_TIP_COUNT)), true));
    const auto speaker = tipHeroes->getChildAt(VQMath::randomInt(0, tipHeroes->numChildren()));
    // Exactly one portrait stays visible, and the others are hidden again in case an earlier
    // showing had picked them.
    for (const auto& portrait : tipHeroes->children()) portrait->setVisible(portrait == speaker);
}

void UILevelComplete::refreshTop() {
    topCont->removeChildren(true);
    // `askedFor` is a copy made when asking. An answer asked for in showing 3 that arrives in
    // showing 4 is dropped, since it may belong to another level.
    const auto onAnswer = [this, askedFor = showing_](const Users& top) {
        if (askedFor == showing_) topReceived(top);
    };
    ExternalUtils::db_get_top_on_level(std::to_string(Vars::player->levelSelected), Tie(this).guard(onAnswer));
}

void UILevelComplete::topReceived(const Users& top) {
    Vars::_log(fmt::format("TOP RECEIVED {}", top.size()));
    // Without a known player a blank one stands in, so the code below needs no null checks.
    const auto me = ExternalUtils::fb_me() ? ExternalUtils::fb_me() : std::make_shared<User>();
    const Users ranked = rankedWith(me, top);

    const auto addRow = [this](const std::shared_ptr<User>& person) {
        // Read before the row is added, so it equals the row's own position: the third row gets
        // index 2, rank 3 and y = 2 * 76 = 152.
        const int index = topCont->numChildren();
        auto row = topCont->emplaceChild<UITopLevelItem>();
        buildFromSymbol(*row, "ui_lc_leader_slot");
        row->init(person, index + 1);
        row->setY(index * topSpaceY);
        return row;
    };
    for (const auto& person : ranked) addRow(person);
    // Sits below the ranked rows, so at most sixth, at y = 380. The blank person is there only to
    // satisfy `init`; `setInvite` then replaces the texts.
    addRow(std::make_shared<User>())->setInvite();
    checkPosition(ranked, *me);
}

/// The best of `top`, with the player among them if this level's score has earned it and the server lacks it.
Users UILevelComplete::rankedWith(const std::shared_ptr<User>& me, Users top) const {
    const bool isListed = std::ranges::any_of(top, [&](const auto& person) { return person->id == me->id; });
    // Relies on `top` being sorted from best to worst. An equal score counts as beaten: with 900,
    // 700, 500 and a level score of 700, the player goes in second, ahead of the other 700. A
    // player who beats nobody is not added, even if the list is short.
    const auto firstBeaten = std::ranges::find_if(
        top, [&](const auto& person) { return static_cast<double>(person->scores) <= scoreLevel; });
    if (!isListed && firstBeaten != top.end()) {
        // Written into the shared `User`, so other holders of that object see this level's score
        // as well.
        me->scores = static_cast<std::int64_t>(scoreLevel);
        top.insert(firstBeaten, me);
    }
    // Cut after inserting, so a newcomer pushes out the last of five; a player placed below fifth
    // is cut too.
    if (top.size() > topCount) top.resize(topCount);
    return top;
}

/// The player is known by id: a namesake's place is not the player's to share.
void UILevelComplete::checkPosition(const Users& ranked, const User& me) const {
    // The answer may arrive after the window has been left, when an offer to share would be out of
    // place.
    if (!isOnScreen()) return;
    for (std::size_t place = 1; place <= std::min(ranked.size(), SHAREABLE_PLACES); ++place) {
        // Second place, for instance, offers "place_02_lvl".
        if (ranked[place - 1]->id == me.id) UIController::showShareAlert(fmt::format("place_0{}_lvl", place));
    }
}

}  // namespace korvath
