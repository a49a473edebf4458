/*
 * Shows the text and picture of one feat with a share tick, and posts the feat on OK if the tick
 * is still set. `init` finds the controls that `setShareProperties` fills, and `onOk` reads the
 * post chosen there, so the calls go in that order.
 */
#include "ui/social/UIPostOnFb.h"

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "progression/Player.h"
#include "reel/display/Library.h"
#include "ui/UIController.h"
#include "utils/Locale.h"

namespace korvath {

void UIPostOnFb::init() {
    tfDest = requireText(*this, "ui_post_txt_");
    icon = requireControl(*this, "ui_fb_achiev_icon");
    vThing = requireControl(*this, "ui_post_share_v");
    vThing->setTouchable(false);
    connectButton(*this, "ui_pos_btn_ok", this, [this] { onOk(); });
    connectButton(*this, "ui_if_btn_share", this, [this] {
        isToShare = !isToShare;
        showTick(*vThing, isToShare);
    });
    UIWindow::init();
}

void UIPostOnFb::setShareProperties(std::string_view id, std::function<void()> callback) {
    constexpr double PICTURE_WIDTH = 130;  ///< px
    cfg = &Config::getCfg(id, Config::FACEBOOK_POSTS);
    cb = std::move(callback);
    tfDest->setText(Locale::translate(fmt::format("SHARE_WINDOW_{}", id), true));

    if (const auto picture = fmt::format("achiev_icon_{}", id); Vars::libraryUI->hasSymbol(picture)) {
        showPicture(*icon, Vars::libraryUI->createDisplayObject(picture), PICTURE_WIDTH);
    } else {
        // Without a picture for this id the icon is emptied, or the one from an earlier call would
        // stay.
        icon->removeChildren(true);
    }
}

void UIPostOnFb::show() {
    isToShare = true;
    vThing->setVisible(true);
    UIController::tweenKids(*this);
    UIWindow::show();
}

void UIPostOnFb::onOk() {
    // The copy keeps the function alive while it runs, even if it sets new share properties and so
    // replaces `cb`.
    if (const auto callback = cb) callback();
    UIController::hideTopWindow();
    if (isToShare) Vars::player->postOnFacebook(cfg->id);
}

}  // namespace korvath
