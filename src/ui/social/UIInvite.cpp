/*
 * Lets the player pick friends from a grid, invites them and turns invitations into stars. `show`
 * fills the grid from the friends already fetched, or shows a waiting state until the answer
 * arrives. Picks live in the row items and are gathered afresh when needed. `onBtnSend` works out
 * the stars, and `onInviteSent` pays them once the invitation has gone through.
 */
#include "ui/social/UIInvite.h"

#include <ranges>

#include "app/Vars.h"
#include "progression/Player.h"
#include "progression/online/ExternalUtils.h"
#include "progression/online/Stats.h"
#include "ui/UIController.h"
#include "ui/hub/UISelectionMenu.h"
#include "ui/social/UIInviteUserItem.h"

namespace korvath {

namespace {

/// Asks for more friends unless those on offer are enough for a star.
void topUpOffer(std::ptrdiff_t offered) {
    // If a star took 10 invitations, 9 friends on offer would trigger a request and 10 would not.
    if (offered < Player::INVITATIONS_PER_STAR) ExternalUtils::fb_get_invitable_friends();
}

std::shared_ptr<UIInviteUserItem> getItem(const std::shared_ptr<User>& user) {
    auto item = std::make_shared<UIInviteUserItem>();
    buildFromSymbol(*item, "ui_send_contact_item");
    item->init(user);
    return item;
}

}  // namespace

void UIInvite::init() {
    container = requireControl(*this, "ui_inv_items_place");
    waitAnimation = requireControl(*this, "ui_inv_animation_wait");
    waitText = requireText(*this, "ui_inv_txt_please_wait");
    nobodyNotice_ = requireControl(*this, "ui_inv_nobody");
    // One listener on the container serves all rows, so `updateContainer` can replace them without
    // wiring each.
    container->addEventListener(this, platform::Event::TRIGGERED, [this] { onItemBtn(); });
    btnSelect = connectButton(*this, "ui_inv_btn_select", this, [this] { onBtnSelect(); });
    btnSend = connectButton(*this, "ui_inv_btn_send", this, [this] { onBtnSend(); });
    // Asks early, so that the list may already be there when the window is first shown.
    topUpOffer(std::ssize(ExternalUtils::invitable_friends));
    UIWindow::init();
}

void UIInvite::show() {
    UIController::tweenKids(*this, {.delayVar = 0.02, .timeVar = 0.3, .startKidIndex = 2});
    UIWindow::show();
    checkFriends();
}

void UIInvite::checkFriends() {
    // Nothing is picked at this point; picking a row or selecting all turns it on again.
    btnSend->setEnabled(false);
    // An empty offer is as short as any: it is asked for once more, after the ask that waits for it.
    const auto offered = std::ssize(ExternalUtils::invitable_friends);
    // A short list is shown at once; the request for more at the end does not refresh this grid.
    if (offered > 0) {
        updateContainer(ExternalUtils::invitable_friends);
    } else {
        setWaiting(true);
        btnSelect->setEnabled(false);
        nobodyNotice_->setVisible(false);
        ExternalUtils::fb_get_invitable_friends(
            platform::Tie(this).guard([this](const Users& users) { updateContainer(users); }));
    }
    topUpOffer(offered);
}

void UIInvite::updateContainer(const Users& users) {
    container->removeChildren(true);
    // `rows_` points to the same items as the container, so the two are emptied together, or old
    // picks would still be counted.
    rows_.clear();
    // Friends beyond the grid's capacity get no row, so they can't be picked, not even by
    // selecting all.
    for (int index = 0; const auto& user : users | std::views::take(GRID.capacity())) {
        rows_.emplace_back(container->addChild(getItem(user)))->setPosition(GRID.cell(index++));
    }
    UIController::tweenKids(*container);

    setWaiting(false);
    btnSelect->setEnabled(!users.empty());
    nobodyNotice_->setVisible(users.empty());
}

void UIInvite::setWaiting(bool isWaiting) {
    container->setVisible(!isWaiting);
    waitAnimation->setVisible(isWaiting);
    waitText->setVisible(isWaiting);
}

Users UIInvite::selectedUsers() const {
    Users users;
    for (const auto& row : rows_) {
        if (row->selected()) users.push_back(row->user);
    }
    return users;
}

void UIInvite::onItemBtn() {
    btnSend->setEnabled(!selectedUsers().empty());
}

void UIInvite::onBtnSelect() {
    for (const auto& row : rows_) row->setSelected(true);
    // Set without counting: the select button is enabled only when there are friends to show.
    btnSend->setEnabled(true);
}

void UIInvite::onBtnSend() {
    const Users friends = selectedUsers();
    const auto count = static_cast<int>(friends.size());
    const int invited = Vars::player->invitedFriendsCount + count;
    // Earlier invitations short of a star count too. If a star took 10, with 7 carried over and 5
    // sent now, 12 gives one star and carries 2. The remainder is stored here, while the star
    // waits in `starsCount` for the confirmation.
    starsCount = invited / Player::INVITATIONS_PER_STAR;
    Vars::player->invitedFriendsCount = invited % Player::INVITATIONS_PER_STAR;

    UIController::hideTopWindow();
    ExternalUtils::fb_invite_friends(friends, platform::Tie(this).guard([this] { onInviteSent(); }));
    Stats::send(Stats::FB_INVITE_SENT, count);
}

void UIInvite::onInviteSent() {
    if (starsCount == 0) return;
    // The count is emptied as it is paid, so a repeated confirmation adds nothing.
    Vars::player->addStar(std::exchange(starsCount, 0));
    UIController::gameMap->update();
    // The confirmation may take so long that a level has begun, which neither waits nor allows a change of crew.
    if (!Vars::game) UIController::onStarsAvailable();
}

}  // namespace korvath
