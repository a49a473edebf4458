/*
 * Adapts the plain row to a layout with its own rank field and an invite button.
 */
#include "ui/results/UITopLevelItem.h"

#include "progression/online/User.h"
#include "ui/UIController.h"
#include "utils/Locale.h"

namespace korvath {

void UITopLevelItem::init(std::shared_ptr<User> person, int rank) {
    // Must precede the base `init`, which sizes the portrait by it.
    userPicSize = 52;
    UITopItem::init(std::move(person), rank);

    tfRank = requireText(*this, "ui_lb_item_txt_rank");
    tfRank->setText(std::to_string(rank));
    // Replaces the base's "1. Name" with the bare name.
    tfName->setText(Locale::translit(user->name));
    btn = connectButton(*this, "ui_lc_leader_btn_slot", this, UIController::openInvite);
    // Turns off the button as well, so a ranked row does not react; `setInvite`, called after
    // `init`, turns it back on.
    for (const auto& child : children()) child->setTouchable(false);
}

void UITopLevelItem::setInvite() {
    btn->setTouchable(true);
    tfRank->setText(".");
    tfName->setText(Locale::translate("UI_TOP_ITEM_INVITE_NAME", true));
    tfScores->setText(Locale::translate("UI_TOP_ITEM_INVITE_SCORE", true));
}

}  // namespace korvath
