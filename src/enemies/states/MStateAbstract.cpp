/*
 * Polls a state's triggers, the next one first, and moves the monster along its chain of states.
 */
#include "enemies/states/MStateAbstract.h"

#include <utility>

#include "enemies/Monster.h"

namespace korvath {

void MStateAbstract::update(double time) {
    if (triggerNext && triggerNext->updateAndCheck(time)) {
        setAnotherState(nextState.lock());
    } else if (triggerPrev && triggerPrev->updateAndCheck(time)) {
        setAnotherState(prevState.lock());
    }
}

void MStateAbstract::onEnter() {
    if (triggerNext) triggerNext->reset();
    if (triggerPrev) triggerPrev->reset();
}

void MStateAbstract::setAnotherState(const std::shared_ptr<MStateAbstract>& target) {
    if (!target) return;
    onExit();
    // Reads slave.state only after onExit, so whatever state onExit leaves there becomes the
    // target's way back.
    target->prevState = std::exchange(slave.state, target);
    target->onEnter();
}

}  // namespace korvath
