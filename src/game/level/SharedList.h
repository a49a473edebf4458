#pragma once

#include <limits>
#include <memory>
#include <ranges>
#include <vector>

#include "vq/List.h"

namespace korvath {

template <class T>
using SharedList = vq::List<std::shared_ptr<T>>;

/// Visits the elements from the last to the first, keeping each alive for its call.
///
/// The visitor may change the list: what it disposes is skipped, and what it appends waits for the next pass.
template <class T, class Visitor>
void forEachBackwards(const SharedList<T>& list, Visitor visit) {
    const std::vector<std::shared_ptr<T>> elements = list;
    for (const auto& element : std::views::reverse(elements)) {
        if (!element->isDisposed()) visit(*element);
    }
}

/// The first of `actors` that is alive, still in the level and passes `test`; null if there is none.
template <class Actors, class Test>
std::ranges::range_value_t<Actors> firstLive(Actors&& actors, Test test) {
    for (const auto& actor : actors) {
        if (!actor->isDead && !actor->isDisposed() && test(*actor)) return actor;
    }
    return nullptr;
}

/// The distance of what `nearestOf` is to leave out.
inline constexpr double OUT_OF_REACH = std::numeric_limits<double>::infinity();

/// The element at the least distance, the later of two; null if all are out of reach.
template <class T, class Distance>
T* nearestOf(const SharedList<T>& list, Distance distanceTo) {
    T* nearest = nullptr;
    double least = OUT_OF_REACH;
    for (const auto& element : std::views::reverse(list)) {
        if (const double distance = distanceTo(*element); distance < least) {
            nearest = element.get();
            least = distance;
        }
    }
    return nearest;
}

/// Takes a display object out of the list and disposes it, which takes it off the display too.
template <class T>
void discard(SharedList<T>& list, T& element) {
    const auto keptAlive = element.template sharedAs<T>();
    list.removeObject(keptAlive);
    element.dispose();
}

}  // namespace korvath
