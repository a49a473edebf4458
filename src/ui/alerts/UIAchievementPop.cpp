#include "ui/alerts/UIAchievementPop.h"

#include "platform/animation/Juggler.h"
#include "progression/Achievement.h"
#include "ui/Controls.h"
#include "ui/UIController.h"
#include "utils/Locale.h"

namespace korvath {

using platform::Ease;

namespace {

constexpr double ICON_SIZE = 56;  ///< px
constexpr double ARRIVAL_X = -150;
constexpr double DEPARTURE_X = -250;

}  // namespace

void UIAchievementPop::showIn(Sprite& container, const Achievement& achievement) {
    const auto pop = std::make_shared<UIAchievementPop>(achievement);
    for (const auto& older : container.children()) older->setY(older->y() + pop->height());
    container.addChild(pop)->flatten();
}

UIAchievementPop::UIAchievementPop(const Achievement& achievement) {
    buildFromSymbol(*this, "ui_achievement_popup");
    setTouchable(false);

    showPicture(*requireControl(*this, "ui_ingm_achiev_icon_place"), achievement.icon(), ICON_SIZE);
    requireText(*this, "i_txt_ingm_achiev_name")->setText(Locale::translate(achievement.name));

    setPosition(ARRIVAL_X, 0);
    UIController::juggler->tween(this, showTime, Ease::OutBack).x(0);
    // The strip is wider than its way out, so it fades as it goes rather than vanish with its end still showing.
    UIController::juggler->tween(this, hideTime, Ease::InBack)
        .delay(hideTime + stillTime)
        .x(DEPARTURE_X)
        .alpha(0)
        .onComplete(this, [this] { dispose(); });
}

}  // namespace korvath
