/*
 * Fills a list row from a person it shares, and lends it that person's picture until the row is
 * disposed of.
 */
#include "ui/results/UITopItem.h"

#include <fmt/format.h>

#include "progression/online/User.h"
#include "ui/UIController.h"
#include "utils/Locale.h"

namespace korvath {

void UITopItem::init(std::shared_ptr<User> person, int rank) {
    user = std::move(person);
    // From here on `user` is never null, which subclasses rely on after calling this `init`.
    if (!user) {
        user = std::make_shared<User>();
        user->name = "ERROR ERR";
    }

    tfName = requireText(*this, "ui_lb_item_txt_name");
    tfScores = requireText(*this, "ui_lb_item_txt_score");
    tfName->setText(fmt::format("{}. {}", rank, Locale::translit(user->name)));
    tfScores->setText(UIController::formatWithSpacesInt(static_cast<double>(user->scores)));

    userPic = requireControl(*this, "ui_lb_userpic");
    borrowPortrait(*userPic, user->sprite, userPicSize);
}

void UITopItem::onDispose() {
    // Takes the borrowed picture out without disposing of it, before the base class disposes of
    // the row's children. A row that was never given `init` has no `userPic`.
    if (userPic) userPic->removeChildren();
    user.reset();
    Sprite::onDispose();
}

}  // namespace korvath
