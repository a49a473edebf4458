#pragma once

#include "config/WorldConstants.h"
#include "progression/Player.h"
#include "ui/UIWindow.h"

namespace korvath {

class UICharItem;

/// A window of portraits over the briefing. Choosing one, even the one already chosen, is the only way out.
class UICharChooser : public UIWindow {
public:
    void init() override;
    void update() override;

protected:
    /// `characters` and `selection` name the profile's fields; after a choice the window flies to `leaveX`.
    UICharChooser(Player::RecordsById Player::*characters, std::string Player::*selection, Direction arrival,
                  double leaveX);

private:
    void replacePlaceholder(const std::string& charName);
    void choose(const std::string& charName);

    Player::RecordsById Player::*characters_;
    std::string Player::*selection_;
    double leaveX_;
    std::vector<std::shared_ptr<UICharItem>> portraits_;
    platform::DisplayObjectPtr selectionMark;
};

/// The three heroes. It comes from the right and leaves to the left.
class UISelectHero final : public UICharChooser {
public:
    UISelectHero() : UICharChooser(&Player::heroes, &Player::selectedHeroName, Direction::Right, -1000) {}
};

/// The six companions. It comes from the left and leaves to the right.
class UISelectComp final : public UICharChooser {
public:
    UISelectComp()
        : UICharChooser(&Player::companions, &Player::selectedCompanionName, Direction::Left,
                        WorldConstants::STAGE_WIDTH) {}
};

}  // namespace korvath
