/*
 * Shows the achievements in pages of slots. `init` makes one item per achievement and keeps them
 * all; `show` turns to the first page and writes the header, and the `update` that follows fills
 * the slots and lights the page's dot. The arrows go through `turnTo`, which picks the page but
 * draws nothing, so `update` has to come after it.
 */
#include "ui/achievements/UIAchievements.h"

#include <algorithm>
#include <numbers>

#include <fmt/format.h>

#include "app/Vars.h"
#include "platform/animation/Juggler.h"
#include "progression/AchievementController.h"
#include "ui/UIController.h"
#include "ui/achievements/UIAchievementItem.h"
#include "utils/Locale.h"

namespace korvath {

namespace {

constexpr double LOCKED_ALPHA = 0.4;
constexpr double OTHER_PAGE_ALPHA = 0.3;
constexpr double POP_IN_TIME = 0.2;        ///< s
constexpr double POP_IN_DELAY = 1.0 / 36;  ///< s from one slot to the next

}  // namespace

void UIAchievements::init() {
    slots = requireControl(*this, "ui_ach_slot_place");
    pageIndicator = requireControl(*this, "ui_ach_pages");
    tfHeader = requireText(*this, "i_txt_ach_header");
    btnLeft = connectButton(*this, "ui_ach_btn_left", this, [this] { onBtnLeft(); });
    btnRight = connectButton(*this, "ui_ach_btn_right", this, [this] { onBtnRight(); });
    for (const auto& achievement : Vars::achievementsController->list) {
        items.push_back(std::make_shared<UIAchievementItem>(achievement));
    }
    UIWindow::init();
}

void UIAchievements::show() {
    const AchievementController& achievements = *Vars::achievementsController;
    turnTo(0);
    tfHeader->setText(fmt::format("{}   {} {} {}", Locale::translate("UI_ACHIEVEMENTS_UNLOCKED"),
                                  achievements.unlockedCount(), Locale::translate("UI_ACHIEVEMENTS_OF"),
                                  achievements.totalCount()));
    UIWindow::show();
}

void UIAchievements::update() {
    // This only takes the items off display; `items` still owns them for the next visit to their
    // page.
    slots->removeChildren();
    for (int index = 0; index < itemsPerPage && pageStartIndex + index < std::ssize(items); ++index) popInSlot(index);

    const int shownPage = pageStartIndex / itemsPerPage;
    // The dots are matched to pages by child order: a start index of 8 with 8 to a page is page 1,
    // the second dot.
    for (int page = 0; const auto& dot : pageIndicator->children()) {
        dot->setAlpha(page++ == shownPage ? 1 : OTHER_PAGE_ALPHA);
    }
}

void UIAchievements::popInSlot(int indexOnPage) {
    const auto item = slots->addChild(items[pageStartIndex + indexOnPage]);
    item->refreshIcon();
    item->setPosition(GRID.cell(indexOnPage));
    item->setScale(0.01);
    item->setRotation(std::numbers::pi / 2);
    item->setAlpha(0);
    // Restarted, as an item may still be popping in when its page is drawn again. Index 6 waits
    // 6/36 s, about 0.17 s, so the slots appear one after another.
    restartTween(*item, POP_IN_TIME, platform::Ease::OutBack)
        .delay(indexOnPage * POP_IN_DELAY)
        .scale(1)
        .rotation(0)
        .alpha(item->achievement().unlocked ? 1 : LOCKED_ALPHA);
}

void UIAchievements::onBtnLeft() {
    turnTo(pageStartIndex - itemsPerPage);
    update();
}

void UIAchievements::onBtnRight() {
    turnTo(pageStartIndex + itemsPerPage);
    update();
}

void UIAchievements::turnTo(int startIndex) {
    // The start of the last page that holds an item. With 8 to a page, 16 items give 15 / 8 * 8 =
    // 8 and 17 give 16. An empty list gives -1 / 8 = 0, which keeps the clamp's bounds in order
    // and disables both arrows.
    const int lastPageStart = (static_cast<int>(items.size()) - 1) / itemsPerPage * itemsPerPage;
    pageStartIndex = std::clamp(startIndex, 0, lastPageStart);
    btnLeft->setEnabled(pageStartIndex > 0);
    btnRight->setEnabled(pageStartIndex < lastPageStart);
}

}  // namespace korvath
