#pragma once

#include <string_view>
#include <vector>

#include "support/autopilot/Attempt.h"

namespace korvath::test {

/// Plays the game from the main menu on, through its real windows, spending the stars that it earns.
class Campaigner {
public:
    /// Goes from the main menu to the first briefing.
    explicit Campaigner(GameHarness& game, Reflexes reflexes = {});

    /// Plays the mission whose briefing is open until it is won or the tries are used up, and returns them all.
    /// A win leads on to the next briefing, or to the end-of-game window.
    std::vector<Attempt> playMission();

private:
    void spendStars();
    void levelUp(std::string_view upgradeButton);
    Attempt fly();
    void closePopUps();
    void tap(std::string_view path);

    GameHarness& game_;
    const Reflexes reflexes_;
};

}  // namespace korvath::test
