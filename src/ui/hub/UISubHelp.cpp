/*
 * Slides the help page in from one stage width to the right, and shows the controls that fit the
 * device.
 */
#include "ui/hub/UISubHelp.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "platform/animation/Juggler.h"
#include "progression/online/Stats.h"
#include "ui/UIController.h"

namespace korvath {

using platform::Ease;

void UISubHelp::show() {
    constexpr double ENTRANCE_TIME = 0.2;  ///< s
    mc->setX(Config::STAGE_WIDTH);
    restartTween(*mc, ENTRANCE_TIME, Ease::OutBack).x(0);

    // The lowest child is the backdrop, which fades in while it travels with the page.
    const auto& backdrop = mc->getChildAt(0);
    backdrop->setAlpha(0);
    restartTween(*backdrop, ENTRANCE_TIME, Ease::In).alpha(1);

    for (const auto& child : mc->children()) {
        // Children with neither mark in their name keep the visibility they had.
        if (nameContains(*child, "_pc")) child->setVisible(Vars::isDesktop());
        if (nameContains(*child, "_mobile")) child->setVisible(!Vars::isDesktop());
    }
    resumeClips(*mc);
    UIController::tweenKids(*mc);
    UIWindowSub::show();
    Stats::send(Stats::INTERNAL_OPEN_HELP);
}

}  // namespace korvath
