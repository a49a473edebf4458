/*
 * Fills a prebuilt friend row with a name and a portrait, then flips its picked state at each
 * press. `init` finds the controls that `setSelected` works on, so it has to run first.
 */
#include "ui/social/UIInviteUserItem.h"

#include "platform/animation/Juggler.h"
#include "progression/online/User.h"
#include "ui/UIController.h"
#include "utils/Locale.h"

namespace korvath {

void UIInviteUserItem::init(std::shared_ptr<User> person) {
    user = std::move(person);
    tick_ = requireControl(*this, "ui_if_added_friend_v");
    plus_ = requireControl(*this, "ui_if_add_friend_plus");
    highlight_ = requireControl(*this, "ui_if_add_friend_bg");
    userPic = requireControl(*this, "ui_if_no_photo");
    requireText(*this, "ui_if_txt_friend_name")->setText(Locale::translit(user->name));
    borrowPortrait(*userPic, user->sprite, userPicSize);

    const auto btn = connectButton(*this, "ui_if_btn_to_press", this, [this] { setSelected(!isSelected_); });
    // Just the button stays open to touches, so no other direct child can take the press.
    for (const auto& child : children()) child->setTouchable(child == btn);
    setSelected(false);
}

void UIInviteUserItem::setSelected(bool isSelected) {
    constexpr double DIM_HIGHLIGHT = 0.45;
    constexpr double LIGHT_UP_TIME = 0.4;  ///< s

    isSelected_ = isSelected;
    showTick(*tick_, isSelected);
    plus_->setVisible(!isSelected);
    // A tween left from an earlier pick would go on raising the alpha of a row that has just been
    // dropped.
    UIController::juggler->removeTweens(highlight_.get());
    highlight_->setAlpha(DIM_HIGHLIGHT);
    if (isSelected) UIController::juggler->tween(highlight_, LIGHT_UP_TIME, platform::Ease::OutBack).alpha(1);
}

void UIInviteUserItem::onDispose() {
    // The portrait is borrowed from the user, so it is detached before the row is disposed.
    if (userPic) userPic->removeChildren();
    user.reset();
    Sprite::onDispose();
}

}  // namespace korvath
