#include "ui/achievements/UIAchievementItem.h"

#include "progression/Achievement.h"
#include "ui/Controls.h"
#include "utils/Locale.h"

namespace korvath {

UIAchievementItem::UIAchievementItem(const Achievement& shown) : achievement(shown) {
    buildFromSymbol(*this, "ui_ach_slot", true);
    requireText(*this, "i_txt_achi_slot_name")->setText(Locale::translate(achievement.name));
    requireText(*this, "i_txt_achi_slot_desc")->setText(Locale::translate(achievement.desc));
}

void UIAchievementItem::refreshIcon() {
    constexpr double ICON_SIZE = 96;  // px
    showPicture(*requireControl(*this, "ui_ach_slot_icon"), achievement.icon(), ICON_SIZE);
}

}  // namespace korvath
