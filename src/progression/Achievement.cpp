#include "progression/Achievement.h"

#include "app/Vars.h"
#include "platform/display/Sprite.h"
#include "reel/display/Library.h"

namespace korvath {

Achievement::Achievement(std::string_view achievementId)
    : id(achievementId), name("ACHIEVE_NAME_" + id), desc("ACHIEVE_DESC_" + id) {
    // Made once here, so that a missing picture stops the start-up instead of the first pop-up in a level.
    icon();
}

std::shared_ptr<platform::DisplayObject> Achievement::icon() const {
    return Vars::libraryUI->createDisplayObject("achiev_icon_" + id);
}

}  // namespace korvath
