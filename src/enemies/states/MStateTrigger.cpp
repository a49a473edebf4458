/*
 * Latches a condition: updateAndCheck gives true only on the call that first finds it met, then
 * false without asking isMet again, until reset.
 */
#include "enemies/states/MStateTrigger.h"

namespace korvath {

MStateTrigger::MStateTrigger(double parameterDefault, const Monster& monster)
    : slave(monster), parameter(parameterDefault), parameterDefault_(parameterDefault) {}

bool MStateTrigger::updateAndCheck(double time) {
    if (triggered_) return false;
    triggered_ = isMet(time);
    return triggered_;
}

void MStateTrigger::reset() {
    parameter = parameterDefault_;
    triggered_ = false;
}

}  // namespace korvath
