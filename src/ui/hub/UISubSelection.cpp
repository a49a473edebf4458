/*
 * Drives the hub's map, which switches between the chapters and one chapter's missions. All
 * switching goes through setState, which refreshes locks and checks from the player's progress and
 * then sets off the tweens for the new view. The chapter items are the same objects in both views:
 * they shrink into a row above the missions and fly back to their own places afterwards. Choosing
 * a mission stores its level in the player and opens the mission start window.
 */
#include "ui/hub/UISubSelection.h"

#include <numbers>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "platform/animation/Juggler.h"
#include "progression/Player.h"
#include "ui/UIController.h"
#include "ui/briefing/UIStartMission.h"
#include "ui/hub/UISubSelectChapterItem.h"
#include "vq/math/VQMath.h"

namespace korvath {

using namespace platform;
using vq::VQMath;

namespace {

// Each is followed by a number.
constexpr std::string_view CHAPTER_BT_PREF = "ui_sm_chs_btn_ch";
constexpr std::string_view MISSION_BT_PREF = "ui_sm_slm_btn_m";
constexpr std::string_view CHECK_PREF = "ui_sm_slm_check";
constexpr std::string_view LOCK_PREF = "ui_sm_lock";

constexpr double PANEL_SLIDE_TIME = 0.2;  ///< s
constexpr double CHAPTER_STAGGER = 0.05;  ///< s from one chapter's start to the next one's
/// A chapter shrinking into the row sets off a hair short of a full turn, which the display list keeps as a slight
/// tilt that it straightens out on the way.
constexpr double CHAPTER_SHRINK_TURN = 2 * std::numbers::pi - 0.01;  ///< radians

std::string numbered(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

// The delay grows with the chapter's number: chapter 1 sets off at once, chapter 3 after 0.1 s.
// The random duration keeps them from landing in step.
void moveChapter(UISubSelectChapterItem& item, Point to, double scale, double alpha) {
    restartTween(item, VQMath::randomNum(0.1, 0.3), Ease::OutBack)
        .delay(CHAPTER_STAGGER * (item.chapterN - 1))
        .moveTo(to.x, to.y)
        .rotation(0)
        .scale(scale)
        .alpha(alpha);
}

}  // namespace

UISubSelection::UISubSelection(SpritePtr clip)
    : UIWindowSub(std::move(clip)),
      missionSelect(requireControl(*mc, "ui_sm_chs_select_mission")),
      missionSelectY(missionSelect->y()),
      chapterBg(requireControl(*mc, "ui_sm_chs_select_chapter_bg")) {
    for (int chapter = 1; chapter <= Config::CHAPTERS_COUNT; ++chapter) {
        const auto button =
            connectButton(*mc, numbered(CHAPTER_BT_PREF, chapter), this, [this, chapter] { onChapterButton(chapter); });
        buttons.push_back(mc->emplaceChild<UISubSelectChapterItem>(button, chapter));
    }
    // First all of the panel's children are closed to touches, then the mission buttons alone are
    // opened again below, so a lock or check mark lying over a button cannot swallow its taps.
    for (const auto& child : missionSelect->children()) child->setTouchable(false);
    for (int mission = 1; mission <= Config::LEVELS_PER_CHAPTER; ++mission) {
        connectButton(*missionSelect, numbered(MISSION_BT_PREF, mission), this, [this, mission] {
            onMissionButton(mission);
        })->setTouchable(true);
    }
}

void UISubSelection::init() {
    missionSelect->setY(missionSelectHiddenY);
    UIWindowSub::init();
}

void UISubSelection::show() {
    update();
    UIWindowSub::show();
}

void UISubSelection::update() {
    for (const auto& item : buttons) item->update();
    updateMissionLocks();
}

// A mission has its check mark once the next one is playable. For the last mission that asks for
// LEVELS_PER_CHAPTER + 1, the same test by which a chapter item shows its own mark.
void UISubSelection::updateMissionLocks() {
    const auto isOpen = [this](int mission) { return Vars::player->isMissionPlayable(selectedChapter, mission); };
    for (int mission = 1; mission <= Config::LEVELS_PER_CHAPTER; ++mission) {
        requireControl(*missionSelect, numbered(CHECK_PREF, mission))->setVisible(isOpen(mission + 1));
        // The first mission needs no lock, because onSelectChapter does not let the player into a
        // chapter that is not playable.
        if (mission == 1) continue;
        requireControl<Button>(*missionSelect, numbered(MISSION_BT_PREF, mission))->setEnabled(isOpen(mission));
        requireControl(*missionSelect, numbered(LOCK_PREF, mission))->setVisible(!isOpen(mission));
    }
}

void UISubSelection::setState(State next) {
    // The new state is stored before anything else runs. If nothing changes, the method ends here
    // and the tweens are not started again.
    if (std::exchange(state, next) == next) return;
    update();
    chapterBg->setVisible(state == State::Chapters);
    if (state == State::Chapters) {
        showChapters();
    } else {
        showMissions();
    }
}

void UISubSelection::showChapters() {
    restartTween(*missionSelect, PANEL_SLIDE_TIME, Ease::InBack).y(missionSelectHiddenY);
    for (const auto& item : buttons) moveChapter(*item, item->initPt, 1, 1);
}

void UISubSelection::showMissions() {
    restartTween(*missionSelect, PANEL_SLIDE_TIME, Ease::OutBack).y(missionSelectY);
    UIController::tweenKids(*missionSelect, {.initAlpha = 0.3,
                                             .initScaleVar = 0.3,
                                             .initRotation = VQMath::randomNum(0, 2 * std::numbers::pi),
                                             .delayVar = 0,
                                             .timeVar = 0.4,
                                             .startKidIndex = 0});
    for (const auto& item : buttons) {
        const bool isSelected = item->chapterN == selectedChapter;
        item->setRotation(CHAPTER_SHRINK_TURN);
        // Places are counted from the chapter's number: chapter 1 stands at x = 250, chapter 3 at
        // 250 + 142 * 2 = 534. The selected chapter keeps its slot and stands out by size and full
        // opacity only.
        moveChapter(*item, {chapterSmallX + chapterSmallSpace * (item->chapterN - 1), chapterSmallY},
                    isSelected ? chapterSelectedScale : chapterSmallScale, isSelected ? 1 : chapterSmallAlpha);
    }
}

// In the mission view a press on any small chapter, even another one, leads back to the map and
// does not switch chapters directly.
void UISubSelection::onChapterButton(int chapter) {
    if (state == State::Missions) {
        setState(State::Chapters);
    } else {
        onSelectChapter(chapter);
    }
}

void UISubSelection::onSelectChapter(int chapter) {
    if (!Vars::player->isChapterPlayable(chapter)) {
        UIController::showAlert(UIController::alertINFO, "UI_ALERT_COMPLETE_PREVIOUS_CHAPTER",
                                "UI_ALERT_COMPLETE_PREVIOUS_CHAPTER_HEAD");
        return;
    }
    // Must come before setState, which reads it for the mission locks and for the chapter to
    // highlight.
    selectedChapter = chapter;
    setState(State::Missions);
}

void UISubSelection::onMissionButton(int mission) const {
    Vars::player->levelSelected = Config::levelAt(selectedChapter, mission);
    UIController::showWindow(UIController::missionStart);
}

// Back goes one step at a time: from the missions to the chapters, and from there out. Setting
// fromMain makes the base method go on to the main menu, however the map was opened.
void UISubSelection::onBtnBack() {
    if (state == State::Missions) {
        setState(State::Chapters);
        return;
    }
    fromMain = true;
    UIWindowSub::onBtnBack();
}

}  // namespace korvath
