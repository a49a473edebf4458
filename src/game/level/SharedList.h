#pragma once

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

/// Takes a display object out of the list and disposes it, which takes it off the display too.
template <class T>
void discard(SharedList<T>& list, T& element) {
    const auto keptAlive = element.template sharedAs<T>();
    list.removeObject(keptAlive);
    element.dispose();
}

}  // namespace korvath
