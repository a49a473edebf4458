/*
 * Fills a slot with an achievement's translated title and description once, at construction. It
 * keeps only the id, so the icon is drawn from the current record whenever `refreshIcon` is
 * called.
 */
#include "ui/achievements/UIAchievementItem.h"

#include "app/Vars.h"
#include "progression/AchievementController.h"
#include "ui/Controls.h"
#include "utils/Locale.h"

namespace korvath {

UIAchievementItem::UIAchievementItem(const Achievement& shown) : id_(shown.id) {
    buildFromSymbol(*this, "ui_ach_slot", true);
    requireText(*this, "i_txt_achi_slot_name")->setText(Locale::translate(shown.name));
    requireText(*this, "i_txt_achi_slot_desc")->setText(Locale::translate(shown.desc));
}

const Achievement& UIAchievementItem::achievement() const {
    // The id must still be in the controller's list, as the result is dereferenced directly.
    return *Vars::achievementsController->find(id_);
}

void UIAchievementItem::refreshIcon() {
    constexpr double ICON_SIZE = 96;  // px
    showPicture(*requireControl(*this, "ui_ach_slot_icon"), achievement().icon(), ICON_SIZE);
}

}  // namespace korvath
