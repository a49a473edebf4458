#include "ui/hud/UITipsController.h"

#include <ranges>

#include "config/Config.h"
#include "ui/UIController.h"
#include "ui/hud/UIInGame.h"

namespace korvath {

void UITipsController::addTipByObject(const platform::DisplayObject& marker) {
    const auto tipId = marker.name().substr(Config::TUTORIAL_MAP_PREFIX.size());
    list.emplace_back(Config::getCfg(tipId, Config::TUTORIALS), marker.x());
}

void UITipsController::onUpdate(double frontPlaneX) {
    const auto isDue = [frontPlaneX](const UITipEvent& tip) { return frontPlaneX < tip.x; };
    // Backwards, so that of two tips due at once the earlier one stays on screen.
    for (const auto& tip : list | std::views::reverse) {
        if (isDue(tip)) UIController::inGame->showCharacterMessage(tip);
    }
    std::erase_if(list, isDue);
}

}  // namespace korvath
