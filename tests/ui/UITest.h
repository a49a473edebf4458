#pragma once

#include <gmock/gmock.h>

#include "app/Vars.h"
#include "game/GamePlay.h"
#include "progression/Player.h"
#include "support/GameHarness.h"
#include "ui/UIController.h"
#include "ui/UIWindow.h"

namespace korvath::test {

/// The real game at its main menu, with the few steps that most tests of the windows begin with.
class UITest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    static inline const std::string HUB = "mc_selection_menu";
    static inline const std::string MAIN_MENU = "mc_ui_main_menu";
    static inline const std::string BRIEFING = "ui_start_mission";
    static inline const std::string RESULTS = "mc_ui_level_complete";
    static constexpr double SETTLE_TIME = 0.8;  ///< s in which every slide and pop-in ends

    explicit UITest(HarnessOptions options = {}) : game(std::move(options)) {}

    static Player& player() { return *Vars::player; }

    /// The symbols of the stacked windows, the bottom one first.
    static Names stack() {
        Names names;
        for (const auto& window : UIController::stack) names.push_back(window->name());
        return names;
    }

    /// Taps each in turn, and lets things come to rest after each.
    void tap(std::initializer_list<std::string_view> paths) {
        for (const auto path : paths) {
            game.tap(path);
            game.run(SETTLE_TIME);
        }
    }

    /// Two clicks within a twentieth of a second.
    void doubleClick(std::string_view path) {
        const auto place = game.find(path)->getBounds(nullptr).center();
        game.tapAt(place);
        game.tapAt(place);
        game.run(SETTLE_TIME);
    }

    /// The texts of every visible field at `path`, the bottom one first.
    Names textsOf(const std::string& path) const {
        Names texts;
        for (const auto& field : game.findAll(path + "/i_tf")) {
            texts.insert(texts.begin(), static_cast<platform::TextField&>(*field).text());
        }
        return texts;
    }

    void startWithoutTips(int mission) {
        player().showTutorial = false;
        game.startMission(mission);
    }

    /// Ends the running level with that much on the clock: none is a loss.
    static void endLevel(double secondsLeft) {
        Vars::game->levelTime = secondsLeft;
        Vars::game->onGameEnded();
    }

    GameHarness game;
};

}  // namespace korvath::test
