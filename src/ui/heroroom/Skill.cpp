/*
 * Builds a skill's icon from its row, picks the picture through `symbolFor`, and turns a press
 * into a bubbling event.
 */
#include "ui/heroroom/Skill.h"

#include "app/Vars.h"
#include "config/rows/SkillRow.h"
#include "reel/display/Library.h"
#include "ui/UIController.h"
#include "utils/Locale.h"
#include "vq/VQUtils.h"

namespace korvath {

// The name is the id without its last two characters. It must stay declared before `icon`, whose
// initialiser calls `symbolFor`, which reads it.
Skill::Skill(const SkillRow& row)
    : charName(row.id.substr(0, row.id.size() - 2)),
      description(Locale::translate(row.desc)),
      icon(emplaceChild<platform::Button>(Vars::libraryUI->getImageTexture(symbolFor(row)))) {
    setName(std::string(row.id));
    icon->alignPivot();
    icon->addEventListener(this, platform::Event::TRIGGERED, [this] {
        dispatchEventWith(UIController::UIEVENT_SKILL_BUTTON_TRIGGERED, true, description);
    });
}

void Skill::setActive(bool isActive) {
    constexpr double INACTIVE_ALPHA = 0.45;
    isActive_ = isActive;
    icon->setAlpha(isActive ? 1 : INACTIVE_ALPHA);
}

std::string Skill::symbolFor(const SkillRow& row) const {
    if (!row.iconName.empty()) return std::string(row.iconName);
    // The first match wins: for "ann" and icon 3, "skill_ann_3" fits. If none does, the plain
    // frame is used.
    for (const auto& symbol : iconsList) {
        if (symbol.ends_with(std::to_string(row.icon)) && vq::VQUtils::contains(symbol, '_' + charName + '_')) {
            return symbol;
        }
    }
    return "ui_hr_skill_frame";
}

}  // namespace korvath
