#include "enemies/states/MStateTrigger.h"

#include "enemies/Monster.h"

namespace korvath {

MStateTrigger::MStateTrigger(TriggerType type, double parameter)
    : type_(parameter == 0 ? TriggerType::None : type), parameterDefault_(parameter), parameter_(parameter) {}

bool MStateTrigger::updateAndCheck(const Monster& monster, double time) {
    if (triggered_) return false;
    triggered_ = isMet(monster, time);
    return triggered_;
}

void MStateTrigger::reset() {
    parameter_ = parameterDefault_;
    triggered_ = false;
}

bool MStateTrigger::isMet(const Monster& monster, double time) {
    switch (type_) {
        case TriggerType::X: return monster.x() < parameter_;
        case TriggerType::Time: return (parameter_ -= time) <= 0;
        case TriggerType::Hp: return monster.hp / monster.hpMax <= parameter_;
        case TriggerType::None: break;
    }
    return false;
}

}  // namespace korvath
