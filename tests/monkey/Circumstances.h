#pragma once

#include <memory>
#include <string>

#include "support/GameHarness.h"

namespace korvath::test {

class Dice;
class Internet;

/// Whose game the monkey has got hold of. Twelve seeds in a row cover every device with every kind of profile.
struct Circumstances {
    /// Also writes the profile into a new data folder.
    static Circumstances of(std::uint64_t seed, Dice& dice, const std::shared_ptr<Internet>& internet);
    /// A size that this device's window or screen may have.
    platform::Point anyScreen(Dice& dice) const;

    HarnessOptions device;
    std::string description;
};

}  // namespace korvath::test
