/*
 * Shows the global top list and the player's own place, both asked for anew at each `show`.
 * Meanwhile the list kept from before is drawn, or a wait notice if it is empty. The replies come
 * back through callbacks guarded by a tie to this window.
 */
#include "ui/hub/UISubLeaderBoard.h"

#include <ranges>

#include <fmt/format.h>

#include "progression/online/ExternalUtils.h"
#include "progression/online/Stats.h"
#include "ui/UIController.h"
#include "ui/results/UITopItem.h"
#include "utils/Locale.h"

namespace korvath {

namespace {

constexpr int SHAREABLE_PLACES = 3;

std::shared_ptr<UITopItem> getItem(const std::shared_ptr<User>& user, int rank) {
    auto item = std::make_shared<UITopItem>();
    buildFromSymbol(*item, "ui_lb_item");
    item->init(user, rank);
    return item;
}

}  // namespace

void UISubLeaderBoard::init() {
    container = requireControl(*mc, "ui_lb_container");
    animWait = requireControl(*mc, "ui_lb_wait_please_anima");
    tfWait = requireText(*mc, "ui_lb_txt_wait_please");
    tfRank = requireText(*mc, "ui_lb_bg_txt_player_place");
    UIWindowSub::init();
}

void UISubLeaderBoard::show() {
    Stats::send(Stats::INTERNAL_OPEN_LEADERBOARDS);
    resumeClips(*mc);
    UIWindowSub::show();
    checkTop(ExternalUtils::global_top);
}

/// Takes a copy of the list, since asking for a new one empties the kept one.
void UISubLeaderBoard::checkTop(Users list) {
    const platform::Tie tie(this);
    tfRank->setText("...");
    ExternalUtils::get_my_place(tie.guard([this](int place) { updatePlace(place); }));
    ExternalUtils::db_get_top_global(tie.guard([this](const Users& users) { updateContainer(users); }));
    if (list.empty()) {
        setWaiting(true);
    } else {
        updateContainer(list);
    }
}

void UISubLeaderBoard::updatePlace(int place) {
    tfRank->setText(fmt::format("{} {}", Locale::translate("UI_LEADERS_RANK"), place));
    // A reply can arrive after the page has closed; it then sets the text but offers nothing to
    // share. On screen, place 2 offers "place_02_global", and place 4 nothing.
    if (isOnScreen() && place >= 1 && place <= SHAREABLE_PLACES) {
        UIController::showShareAlert(fmt::format("place_0{}_global", place));
    }
}

void UISubLeaderBoard::updateContainer(const Users& users) {
    // The kept list and the fresh one both pass through here, so the old rows must go first. An
    // empty reply also ends the waiting and leaves no rows.
    container->removeChildren(true);
    setWaiting(false);
    // Users beyond the grid's capacity are dropped. Cells count from 0 and ranks from 1, so the
    // user in cell 0 has rank 1.
    for (int index = 0; const auto& user : users | std::views::take(GRID.capacity())) {
        container->addChild(getItem(user, index + 1))->setPosition(GRID.cell(index));
        ++index;
    }
    UIController::tweenKids(*container);
}

void UISubLeaderBoard::setWaiting(bool isWaiting) {
    container->setVisible(!isWaiting);
    animWait->setVisible(isWaiting);
    tfWait->setVisible(isWaiting);
}

}  // namespace korvath
