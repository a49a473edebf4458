#pragma once

#include "progression/online/User.h"
#include "ui/Grid.h"
#include "ui/UIWindow.h"

namespace korvath {

class UIInviteUserItem;

/// Offers up to ten friends to invite. Every fifth friend invited earns a star, once the invitation is confirmed.
class UIInvite final : public UIWindow {
public:
    void init() override;
    void show() override;

private:
    static constexpr Grid GRID{.xCount = 2, .yCount = 5, .xSpace = 337, .ySpace = 87};

    void checkFriends();
    void updateContainer(const Users& users);
    void setWaiting(bool isWaiting);
    Users selectedUsers() const;

    void onItemBtn();
    void onBtnSelect();
    void onBtnSend();
    void onInviteSent();

    ButtonPtr btnSelect;
    ButtonPtr btnSend;
    platform::SpritePtr container;
    platform::SpritePtr waitAnimation;
    TextFieldPtr waitText;
    platform::SpritePtr nobodyNotice_;
    std::vector<std::shared_ptr<UIInviteUserItem>> rows_;
    int starsCount = 0;  ///< what the invitation under way will earn
};

}  // namespace korvath
