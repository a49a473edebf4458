#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/autopilot/Autopilot.h"
#include "support/autopilot/Crew.h"

namespace korvath::test {

/// Who holds the controls: the autopilot with these reflexes, or nobody.
using Hands = std::optional<Reflexes>;
inline constexpr Hands HANDS_OFF = std::nullopt;

/// One go at a mission, and how it went.
struct Attempt {
    /// What a fair mission may take.
    static constexpr std::size_t MOST_TRIES = 3;

    /// Plays the level that has just started until it is won or lost. Tips are read and dismissed.
    static Attempt play(GameHarness& game, Hands hands = Reflexes{});
    /// Skips the windows: puts the crew aboard, starts the mission without tips, and plays it.
    static Attempt rehearse(GameHarness& game, int mission, const Crew& crew, Hands hands = Reflexes{});

    /// The heading of a table whose rows are `describe()`.
    static std::string heading();
    std::string describe() const;
    bool isWon() const { return timeLeft > 0; }

    int mission = 0;
    Crew crew;
    int monsters = 0;              ///< in the layout
    double seconds = 0;            ///< flown, in world time
    double timeLeft = 0;           ///< s
    double progress = 0;           ///< 0 to 1
    std::vector<double> hitTimes;  ///< s into the mission
};

}  // namespace korvath::test
