#pragma once

namespace platform {
class SkeletonFactory;
}

namespace korvath::test {

/// Replaces the bosses' rigs by still rectangles, so that tests of their rules hold however they are redrawn.
void addPlainBosses(platform::SkeletonFactory& factory);

}  // namespace korvath::test
