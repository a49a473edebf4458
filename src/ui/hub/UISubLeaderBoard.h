#pragma once

#include "progression/online/User.h"
#include "ui/Grid.h"
#include "ui/hub/UIWindowSub.h"

namespace korvath {

/// The world's ten best players, and the player's own rank. It shows the list it last had while it asks for a new one.
class UISubLeaderBoard final : public UIWindowSub {
public:
    using UIWindowSub::UIWindowSub;

    void init() override;
    void show() override;

private:
    static constexpr Grid GRID{.xCount = 2, .yCount = 5, .xSpace = 510, .ySpace = 98};

    void checkTop(Users list);
    void updatePlace(int place);
    void updateContainer(const Users& users);
    void setWaiting(bool isWaiting);

    platform::SpritePtr container;
    platform::SpritePtr animWait;
    TextFieldPtr tfWait;
    TextFieldPtr tfRank;
};

}  // namespace korvath
