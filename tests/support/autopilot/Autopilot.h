#pragma once

#include <deque>
#include <random>

#include "support/autopilot/Eyes.h"

namespace korvath::test {

class GameHarness;

/// How good a player is.
struct Reflexes {
    int reactionBeats = 2;     ///< tenths of a second from seeing to doing
    double slipChance = 0.05;  ///< that the finger misses a beat, and stays as it was
};

/// Someone who is new to games of this kind.
inline constexpr Reflexes NOVICE{.reactionBeats = 4, .slipChance = 0.25};

/// Flies the running level with the keys, seeing only the screen and acting as late as a person does.
class Autopilot {
public:
    Autopilot(GameHarness& game, Reflexes reflexes);
    /// Lets go of the keys.
    ~Autopilot();

    /// Looks, decides, does what was decided a reaction time ago, and lets a tenth of a second pass.
    void flyOneBeat();

private:
    void setThrust(bool isThrusting);
    void releaseSpecial(bool isCalledFor);

    GameHarness& game_;
    const Reflexes reflexes_;
    Eyes eyes_;
    std::deque<bool> thrusts_;  ///< decided but not yet done, the next one first
    bool isThrusting_ = false;
    int beatsCallingForSpecial_ = 0;
    /// Apart from the game's chance, and seeded by the clock so that a second try slips in other places.
    std::mt19937 slips_;
};

}  // namespace korvath::test
