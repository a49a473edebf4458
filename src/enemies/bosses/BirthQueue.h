#pragma once

#include <cstddef>

#include "config/rows/BossRow.h"
#include "platform/geom/Point.h"

namespace korvath {

/// The monsters that a boss brings forth: its row's groups in turn, and one of each group by chance.
class BirthQueue {
public:
    /// The next monster appears at `place` and grows for `seconds` while it moves off toward the hero's side.
    void deliver(const BossRow& row, platform::Point place, double seconds);

private:
    std::size_t birthQueueIndex_ = 0;
};

}  // namespace korvath
