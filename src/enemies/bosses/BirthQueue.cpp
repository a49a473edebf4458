/*
 * Chooses a boss's next monster and a scattered goal for it, then leaves the rest to giveBirth.
 */
#include "enemies/bosses/BirthQueue.h"

#include "enemies/Birth.h"
#include "vq/math/VQMath.h"

namespace korvath {

using vq::VQMath;

void BirthQueue::deliver(const BossRow& row, platform::Point place, double seconds) {
    if (row.birthQueue.empty()) return;
    // The index only grows and the remainder picks the group: with 3 groups, 0, 1, 2, then 0
    // again.
    const auto& group = row.birthQueue[birthQueueIndex_++ % row.birthQueue.size()];
    const std::string_view kind = group[VQMath::randomInt(0, static_cast<double>(group.size()))];
    const platform::Point scatter{-VQMath::randomNum(0, row.birthRadius), VQMath::randomSpread(row.birthRadius)};
    giveBirth(kind, place, place + scatter, seconds);
}

}  // namespace korvath
