#pragma once

#include "ui/results/UITopItem.h"

namespace korvath {

/// A row of the results window's top list, with the rank set apart. The last row invites a friend instead.
class UITopLevelItem final : public UITopItem {
public:
    void init(std::shared_ptr<User> person, int rank) override;
    void setInvite();

private:
    TextFieldPtr tfRank;
    ButtonPtr btn;
};

}  // namespace korvath
