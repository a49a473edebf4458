/*
 * Connects five buttons by name: three open windows, one the leader boards, and one the comic's
 * page, which is also counted. The caller's `tie` is passed on with each.
 */
#include "ui/hub/MenuChoices.h"

#include "config/Config.h"
#include "platform/net/Browser.h"
#include "progression/online/Stats.h"
#include "ui/UIController.h"
#include "ui/achievements/UIAchievements.h"
#include "ui/extras/UIExtras.h"
#include "ui/extras/UIOptions.h"

namespace korvath {

void connectMenuChoices(const platform::Sprite& menu, const platform::Tie& tie, std::string_view comicStatistic) {
    connectButton(menu, "ui_mm_btn_extras", tie, [] { UIController::showWindow(UIController::extras); });
    connectButton(menu, "ui_mm_btn_options", tie, [] { UIController::showWindow(UIController::options); });
    connectButton(menu, "ui_mm_btn_achievements", tie, [] { UIController::showWindow(UIController::achievements); });
    connectButton(menu, "ui_mm_btn_leadersboard", tie, UIController::openLeaderBoards);
    // The lambda keeps only a view, so the text behind `comicStatistic` must live as long as the
    // button can be pressed.
    connectButton(menu, "ui_mm_btn_read", tie, [comicStatistic] {
        platform::Browser::open(Config::EXT_URL_KORVATH_COMIX);
        Stats::send(comicStatistic);
    });
}

}  // namespace korvath
