#pragma once

#include "ui/Controls.h"

namespace korvath {

struct User;

/// A friend who can be invited; a press picks or drops them. Build its symbol into it, then call `init`.
class UIInviteUserItem final : public platform::Sprite {
public:
    void init(std::shared_ptr<User> person);

    bool selected() const { return isSelected_; }
    void setSelected(bool isSelected);

    std::shared_ptr<User> user;

private:
    static constexpr double userPicSize = 58;  ///< px

    void onDispose() override;

    platform::SpritePtr userPic;
    platform::SpritePtr tick_;
    platform::SpritePtr plus_;
    platform::SpritePtr highlight_;
    bool isSelected_ = false;
};

}  // namespace korvath
