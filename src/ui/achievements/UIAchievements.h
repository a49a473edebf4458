#pragma once

#include <vector>

#include "ui/Grid.h"
#include "ui/UIWindow.h"

namespace korvath {

class UIAchievementItem;

/// Every achievement, a page at a time. Those still to be earned are dimmed.
class UIAchievements final : public UIWindow {
public:
    void init() override;
    void show() override;
    void update() override;

private:
    static constexpr Grid GRID{.xCount = 2, .yCount = 4, .xSpace = 415, .ySpace = 119};
    static constexpr int itemsPerPage = GRID.capacity();

    void onBtnLeft();
    void onBtnRight();
    /// Held to the pages that there are.
    void turnTo(int startIndex);
    void popInSlot(int indexOnPage);

    platform::SpritePtr slots;
    platform::SpritePtr pageIndicator;
    ButtonPtr btnLeft;
    ButtonPtr btnRight;
    TextFieldPtr tfHeader;
    std::vector<std::shared_ptr<UIAchievementItem>> items;
    int pageStartIndex = 0;
};

}  // namespace korvath
