#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace korvath {
class GamePlay;
}

namespace korvath::test {

class GameHarness;

/// Where the monkey has been.
struct Coverage {
    std::set<std::string> windows;
    std::set<int> missionsStarted;
    std::set<int> missionsWon;
};

/// Knows what must hold whatever the player does, and throws `std::runtime_error` when it does not.
class Inspector {
public:
    Inspector(GameHarness& game, Coverage& coverage) : game_(game), coverage_(coverage) {}

    /// What holds between any two frames.
    void checkAlways();
    /// Only the top window may take touches, even while windows slide.
    void checkReach(const platform::DisplayObject& button) const;
    /// Lets everything come to rest, and checks that the screen makes sense then.
    void checkAtRest();
    /// Goes back to the main menu as a sensible person would, from wherever the game is.
    void findWayOut();
    /// Goes from the main menu to the briefing of the newest mission.
    void findWayIn();

private:
    void checkWindowStack() const;
    void checkProfile();
    void followLevel();
    void checkSlowMotion();
    void checkWindowsAtRest() const;
    void checkLevelAtRest();
    void checkNothingIsLeft();

    GameHarness& game_;
    Coverage& coverage_;
    std::vector<std::weak_ptr<GamePlay>> levels_;  ///< all that have been played, the latest last
    double experience_ = 0;
    double unexplainedSlowSince_ = 0;  ///< s on the windows' scheduler
};

}  // namespace korvath::test
