/*
 * Plays the mission's opening and closing banners over a slowed and dimmed level. A show call
 * takes the spotlight, sweeps the pieces in with tweens, and books two delayed calls: one that
 * sends the pieces off and one that clears up. Both calls are booked under `this`, which lets
 * `reset` withdraw them together. The two banners share one spotlight and one owner key, so
 * whatever is left over from the first must be withdrawn before the second begins.
 */
#include "ui/hud/UIMissionBanners.h"

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "platform/animation/Juggler.h"
#include "progression/Player.h"
#include "reel/display/Movie.h"
#include "ui/UIController.h"
#include "ui/hud/UISpotlight.h"
#include "utils/Locale.h"

namespace korvath {

using namespace platform;

namespace {

// Becomes the level's `timeMultiplier` as it stands; it is not multiplied by the speed the level
// had before.
constexpr double BANNER_TIME_FACTOR = 0.1;
constexpr double ENTRANCE_TIME = 1.1;  ///< s
constexpr double RECOVERY_TIME = 1;    ///< s until the level is back to speed

// Seconds after a banner was shown.
constexpr double START_LEAVES_AT = 3.6;
// Must leave room for the slowest exit in `dismissStart`: 4.1 - 3.6 = 0.5 s, just what the two
// title lines take.
constexpr double START_GONE_AT = 4.1;
constexpr double END_LEAVES_AT = 3.1;
constexpr double END_GONE_AT = 3.4;

constexpr double NAME_LINE_Y = 102;
// Used both as offsets from a home position and as plain coordinates, for pieces whose home is at
// or near 0.
constexpr double FAR_LEFT = -1000;
constexpr double FAR_RIGHT = Config::STAGE_WIDTH;
constexpr double FAR_UP = -400;
constexpr double FAR_DOWN = 600;

// Needs a level in `Vars::game`. For level 3 the parts read chapter, "MISSION" text, 3; a boss
// level has no number.
std::string missionNumberLine() {
    const auto chapter = Locale::translate(fmt::format("CHAPTER_NAME_{}", Vars::player->chapterSelected()));
    if (Vars::game->isBoss) return fmt::format("{}: {}", chapter, Locale::translate("BOSS_BATTLE"));
    return fmt::format("{} {} {}", chapter, Locale::translate("MISSION"), Vars::player->levelSelected);
}

/// Brings `piece` to `home` from `fromX` beside it.
void sweepIn(DisplayObject& piece, Point home, double fromX, double fromAlpha, double delay) {
    // The piece is moved at once, not after the delay, so it waits out its delay at the far side
    // and not in its final place.
    piece.setPosition(home.x + fromX, home.y);
    piece.setAlpha(fromAlpha);
    restartTween(piece, ENTRANCE_TIME, Ease::OutBack).delay(delay).x(home.x).alpha(1);
}

// `toY` is a coordinate in the parent, not a distance, so a piece with a home of its own must have
// that added by the caller.
void sweepOut(DisplayObject& piece, double toY, double seconds) {
    UIController::juggler->tween(&piece, seconds, Ease::In).y(toY).alpha(0);
}

}  // namespace

// Members are initialised in the order the class declares them, so the two backs must stay
// declared ahead of the points read from them. Those points keep the layout's positions, which the
// sweeps later overwrite. The juggler must exist by now, as `reset` uses it.
UIMissionBanners::UIMissionBanners(const Sprite& hud, std::shared_ptr<UISpotlight> spotlight)
    : spotlight_(std::move(spotlight)),
      missionStart(requireControl(hud, "ui_ingm_mission_start")),
      tfMStartNum(requireText(*missionStart, "i_txt_mstart_mission_num")),
      tfMStartName(requireText(*missionStart, "i_txt_mstart_mission_name")),
      backTop_(requireControl(*missionStart, "ui_ingm_startend_bg_top")),
      backBottom_(requireControl(*missionStart, "ui_ingm_startend_bottom")),
      mstartbg_top_pt(backTop_->position()),
      mstartbg_btm_pt(backBottom_->position()),
      missionComplete(requireControl(hud, "ui_ingm_mission_complete")),
      tfMEnd(requireText(*missionComplete, "i_txt_mcomplete_complete")),
      endAnimation_(requireControl<reel::Movie>(*missionComplete, "ui_ingm_gameend_animation")) {
    missionStart->setTouchable(false);
    missionComplete->setTouchable(false);
    reset();
}

void UIMissionBanners::reset() {
    // Withdraws the delayed calls only; the spotlight keeps its current dimming and speed.
    UIController::juggler->removeCalls(this);
    missionStart->setVisible(false);
    missionComplete->setVisible(false);
}

void UIMissionBanners::showStart() {
    spotlight_->takeFor(this);
    spotlight_->slowGameTimeTo(BANNER_TIME_FACTOR, 0.2);
    spotlight_->showBlackBack(0.7, 0);

    tfMStartNum->setText(missionNumberLine());
    tfMStartName->setText(Locale::translate(fmt::format("MISSION_NAME_{}", Vars::player->levelSelected)));
    missionStart->setVisible(true);
    // The text fields' parents are moved, not the fields. The last pieces start at 0.33 s and land
    // at 1.43 s, which leaves over two seconds to read before the exit at 3.6 s.
    sweepIn(*tfMStartNum->parent(), {0, 0}, FAR_LEFT, 0.2, 0.11);
    sweepIn(*tfMStartName->parent(), {0, NAME_LINE_Y}, FAR_RIGHT, 0.2, 0.33);
    sweepIn(*backTop_, mstartbg_top_pt, FAR_LEFT, 0.1, 0.33);
    sweepIn(*backBottom_, mstartbg_btm_pt, FAR_RIGHT, 0.1, 0.33);

    UIController::juggler->delayCall(this, START_LEAVES_AT, [this] { dismissStart(); });
    UIController::juggler->delayCall(this, START_GONE_AT, [this] { missionStart->setVisible(false); });
}

void UIMissionBanners::dismissStart() {
    sweepOut(*tfMStartNum->parent(), FAR_UP, 0.5);
    sweepOut(*tfMStartName->parent(), FAR_DOWN, 0.5);
    // The backs have homes from the layout, so the distance is added to them; the title lines
    // above go to the bare coordinate.
    sweepOut(*backTop_, mstartbg_top_pt.y + FAR_UP, 0.15);
    sweepOut(*backBottom_, mstartbg_btm_pt.y + FAR_DOWN, 0.15);
    // A tip that opened under the banner has the spotlight now, and holds the level slow and dim until it is answered.
    if (!spotlight_->isOn(this)) return;
    spotlight_->hideBlackBack(RECOVERY_TIME);
    spotlight_->restoreGameTime(RECOVERY_TIME);
}

void UIMissionBanners::showEnd() {
    auto& juggler = *UIController::juggler;
    // Must come first. If the level ends within 3.6 s of its start, `dismissStart` is still
    // booked, and since the spotlight's speaker is again `this`, it would bring back light and
    // speed in the middle of this banner.
    reset();
    spotlight_->takeFor(this);
    spotlight_->slowGameTimeTo(BANNER_TIME_FACTOR, 0.1);
    spotlight_->showBlackBack(0.6, ENTRANCE_TIME);

    tfMEnd->setText(Locale::translate(Vars::game->isGameLost() ? "MISSION_FAILED" : "MISSION_COMPLETE"));
    missionComplete->setVisible(true);
    missionComplete->setAlpha(0.3);
    juggler.tween(missionComplete, ENTRANCE_TIME, Ease::Out).alpha(1);
    // Only x changes on the way in and out, so the parent's present y still serves as its home.
    sweepIn(*tfMEnd->parent(), {0, tfMEnd->parent()->y()}, 200, 1, 0);
    juggler.add(endAnimation_);
    endAnimation_->play();

    juggler.delayCall(this, END_LEAVES_AT, [this] { dismissEnd(); });
    juggler.delayCall(this, END_GONE_AT, [this] { finishEnd(); });
}

void UIMissionBanners::dismissEnd() {
    // Lasts 3.4 - 3.1 = 0.3 s, so the text has just left when `finishEnd` hides the banner.
    UIController::juggler->tween(tfMEnd->parent(), END_GONE_AT - END_LEAVES_AT, Ease::InBack).x(FAR_LEFT);
    spotlight_->restoreGameTime(RECOVERY_TIME);
}

void UIMissionBanners::finishEnd() {
    missionComplete->setVisible(false);
    UIController::juggler->remove(endAnimation_.get());
    spotlight_->hideBlackBack(0);
    // The level may be gone by now. It is told last, when the banner and the dimming are already
    // off.
    if (Vars::game) Vars::game->onMissionCompleteMessageEnd();
}

}  // namespace korvath
