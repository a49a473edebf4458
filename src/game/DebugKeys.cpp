/*
 * Maps keys to developer actions in three stages, by what each action needs: nothing, a loaded
 * player, or a running level. Actions that change the profile refresh the visible windows
 * afterwards, so that these show the new values. The plane keys rely on the name table and the
 * level's first ten children having the same order.
 */
#include "game/DebugKeys.h"

#include <fmt/format.h>

#include "app/Debug.h"
#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "platform/system/Engine.h"
#include "progression/AchievementController.h"
#include "progression/Player.h"
#include "progression/Saver.h"
#include "ui/UIController.h"
#include "ui/hud/UIInGame.h"
#include "vq/math/VQMath.h"

namespace korvath {

using platform::KeyboardEvent;
using vq::VQMath;

namespace {

/// In the order of the level's children.
constexpr std::array PLANE_NAMES{"bgPlaneBack",      "bgParticlePlane", "bgPlaneMid",   "bgPlaneRandom", "bgPlaneFront",
                                 "bgPlaneObstacles", "monsterPlane",    "effectsPlane", "bulletsPlane",  "bgPlaneOver"};

// The text is written by hand, so a new key in runDebugKey or runLevelKey has to be added here
// too.
void logHelp() {
    Vars::_log(
        "Q overlay, A frame statistics, H help, S five stars, U open all missions, R reset player. "
        "In a level: W end it, P bonuses, 0-9 toggle a plane, - toggle the HUD, = list the planes");
}

void toggleOverlay() {
    // The help is logged only when the overlay has just become visible, not when it is being
    // hidden.
    Vars::debug->setVisible(!Vars::debug->visible());
    if (Vars::debug->visible()) logHelp();
}

void toggleStatistics() {
    auto& engine = platform::Engine::current();
    engine.setShowStats(!engine.showStats());
}

void grantStars() {
    Vars::player->starsAvailable += 5;
    UIController::updateAllVisibleWindows();
}

void openAllMissions() {
    Vars::player->levelLastUnlocked = Config::LEVELS_COUNT;
    UIController::updateAllVisibleWindows();
}

/// After an alert over a running level, whose dimmer would go on taking the HUD's touches.
void uncoverLevel() {
    // With a window still on the stack the interface is in use and stays as it is.
    if (UIController::stack.empty()) UIController::hideAllUI();
}

// Replaces the player and the achievements with fresh ones before the windows are refreshed and
// the profile is saved, so that both steps find the new objects.
void resetProfile() {
    Vars::player = std::make_shared<Player>();
    Vars::achievementsController = std::make_shared<AchievementController>();
    UIController::updateAllVisibleWindows();
    Vars::saver->save();
    uncoverLevel();
}

void offerReset() {
    // Both callbacks end in uncoverLevel, so the level gets its touches back whichever of them is
    // called.
    UIController::showAlert(UIController::alertOK, "RESET PLAYER?", "", resetProfile, uncoverLevel);
}

// Drops one bonus of each of the two types, at an x between 600 and 700 and around the middle of
// the stage's height.
void dropBonuses(GamePlay& level) {
    for (const auto type : {Config::BONUS_TYPE_POWER, Config::BONUS_TYPE_SUPER}) {
        level.bonuses.spawn(type, {VQMath::randomNum(600, 700), Config::STAGE_HEIGHT / 2 + VQMath::randomSpread(100)});
    }
}

void togglePlane(GamePlay& level, int index) {
    // The cast is not checked: each of the first ten children must be a Sprite, as numChildren
    // below needs one.
    auto& plane = static_cast<platform::Sprite&>(*level.getChildAt(index));
    plane.setVisible(!plane.visible());
    Vars::_log(fmt::format("LAYER {} {} {} kids {}", index, PLANE_NAMES.at(index), plane.visible() ? "ON" : "OFF",
                           plane.numChildren()));
}

void listPlanes(const GamePlay& level) {
    for (int i = 0; i < std::ssize(PLANE_NAMES); ++i) {
        // Prints the name from the table beside the child's own, which shows at once where the two
        // orders differ.
        Vars::_log(fmt::format("{} {} {}", i, PLANE_NAMES[i], level.getChildAt(i)->name()));
    }
}

void runLevelKey(GamePlay& level, int keyCode) {
    switch (keyCode) {
        case 'W': return level.onGameEnded();
        case 'P': return dropBonuses(level);
        case KeyboardEvent::MINUS: return UIController::inGame->setVisible(!UIController::inGame->visible());
        case KeyboardEvent::EQUAL: return listPlanes(level);
    }
    // Key '6' gives index 6, the monsterPlane. Ten digits match the ten names, so the index stays
    // within the table.
    if (keyCode >= '0' && keyCode <= '9') togglePlane(level, keyCode - '0');
}

}  // namespace

void runDebugKey(int keyCode) {
    switch (keyCode) {
        case 'Q': return toggleOverlay();
        case 'A': return toggleStatistics();
        case 'H': return logHelp();
    }
    // The keys above work without a player; those below change or replace it.
    if (!Vars::player) return;  // still loading
    switch (keyCode) {
        case 'S': return grantStars();
        case 'U': return openAllMissions();
        case 'R': return offerReset();
    }
    // Reached only by keys that no switch above has taken, and only while a level exists.
    if (Vars::game) runLevelKey(*Vars::game, keyCode);
}

}  // namespace korvath
