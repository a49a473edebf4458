#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "monkey/Circumstances.h"
#include "monkey/Dice.h"
#include "monkey/Inspector.h"

namespace korvath::test {

class Internet;

/// Does to the real game whatever a player, a device and a network can do, at random, while an `Inspector` watches.
/// The same seed gives the same run, and a longer run begins as the shorter one does.
class Monkey {
public:
    /// Hears what the monkey does and what the game logs, line by line.
    using Listener = std::function<void(const std::string&)>;

    Monkey(std::uint64_t seed, Coverage& coverage, Listener listener);

    const std::string& description() const { return circumstances_.description; }
    /// Starts the game, plays for that much game time, and restarts it on its save. Throws what goes wrong.
    void play(double seconds);

private:
    struct Antic {
        void (Monkey::*perform)();
        int inMenus;  ///< its weight while a window is open
        int inFlight;
    };
    static const Antic ANTICS[];

    void launch();
    void performAnyAntic();
    void calmDown();
    void checkRestart();

    // The antics.
    void tapButton();
    void doubleTap();
    void tapTwoButtons();
    void holdOrRelease();
    void tapAnywhere();
    void drag();
    void hitKey();
    void fly();
    void findTime();
    void loseFocus();
    void resize();
    void stumble();
    void unplugStorage();
    void stallStorage();
    void changeNetwork();
    void look();
    void rest();
    void leave();

    /// The middle of a button, or any point if none is within reach.
    platform::Point aim();
    platform::Point anyPoint();
    void touch(platform::TouchPhase phase, platform::Point point, int finger = 0);
    void tapAt(platform::Point point, int framesDown);
    /// Lets frames pass, with answers from the network between them.
    void wait(int frames);
    void tell(std::string_view deed);

    Dice dice_;
    Coverage& coverage_;
    Listener listener_;
    std::shared_ptr<Internet> internet_;
    Circumstances circumstances_;
    std::optional<GameHarness> game_;
    std::optional<Inspector> inspector_;
    std::optional<platform::Point> held_;  ///< where the finger rests that `holdOrRelease` put down
    double frameSeconds_;
    int stalledFrames_ = 0;    ///< still to pass without background work
    double answerChance_ = 0;  ///< per frame
    std::size_t consoleLinesTold_ = 0;
};

}  // namespace korvath::test
