#pragma once

#include "game/actors/AbstractInteractive.h"

namespace korvath {

/// Whether the actor is of one of these classes. Tables that go by the kind of actor hold it as their key.
template <class... Kinds>
bool is(const AbstractInteractive& actor) {
    return (dynamic_cast<const Kinds*>(&actor) || ...);
}

}  // namespace korvath
