#include <unordered_set>

#include <gtest/gtest.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "game/actors/Obstacle.h"
#include "game/heroes/Hero.h"
#include "progression/Player.h"
#include "support/GameHarness.h"
#include "support/autopilot/Navigator.h"

namespace korvath::test {
namespace {

using platform::Rectangle;

constexpr double CLEARANCE = 30;  ///< px to spare above and below the hero

/// Everywhere that a hero can be, and how fast, after all ways of pressing that have touched nothing so far.
class Reach {
public:
    explicit Reach(const Hero& hero) : hero_(hero) { startAnywhere(); }

    bool isEmpty() const { return flights_.empty(); }

    void startAnywhere() {
        for (double y = Hero::MIN_Y; y <= Hero::MAX_Y; y += GRAIN) flights_.push_back({.y = y});
    }

    /// Each flight goes on both with and without thrust.
    void branch() {
        std::unordered_set<long> kinds;
        for (const Flight& flight : std::exchange(flights_, {})) {
            if (!kinds.insert(flight.kind()).second) continue;
            for (const double push : {-1, 1}) flights_.push_back({flight.y, flight.speed, push});
        }
    }

    void step() {
        for (auto& [y, speed, push] : flights_) {
            speed = std::clamp(speed + push * hero_.maxAccelerationY, -hero_.maxSpeedY, hero_.maxSpeedY);
            const double unbounded = y + speed * platform::Engine::STEP_SECONDS;
            y = std::clamp(unbounded, Hero::MIN_Y, Hero::MAX_Y);
            if (y != unbounded) speed = 0;
        }
    }

    void avoid(const Rectangle& area) {
        const Rectangle box = hero_.inBounds.translated(hero_.x(), 0).inflated(0, CLEARANCE);
        if (area.left() > box.right() || area.right() < box.left()) return;
        std::erase_if(flights_, [&](const Flight& flight) { return box.translated(0, flight.y).touches(area); });
    }

private:
    static constexpr double GRAIN = 10;         ///< px
    static constexpr double SPEED_GRAIN = 200;  ///< px/s

    struct Flight {
        double y = 0;
        double speed = 0;
        double push = 0;

        /// Flights of one kind are too alike to be worth following more than one.
        long kind() const { return std::lround(y / GRAIN) * 100 + std::lround(speed / SPEED_GRAIN); }
    };

    const Hero& hero_;
    std::vector<Flight> flights_;
};

/// What the layout put there for good: neither breakable nor a monster's strand.
bool isSolid(const Obstacle& obstacle) {
    return !obstacle.isDestructible && obstacle.display()->name().find(Config::OBSTACLE_NAME_PREF) != std::string::npos;
}

/// The seconds of the running mission at which no way leads on.
std::vector<int> deadEnds(GameHarness& game) {
    GamePlay& level = *Vars::game;
    std::vector<int> seconds;
    Reach reach(*level.hero);
    for (int frame = 0; !level.isGameEnded; ++frame) {
        level.levelTime = level.initialTime;
        game.step();
        if (frame % Navigator::BEAT_FRAMES == 0) reach.branch();
        reach.step();
        for (const auto& obstacle : level.obstacles.list()) {
            if (obstacle->visible() && isSolid(*obstacle)) reach.avoid(obstacle->dangerArea());
        }
        if (!reach.isEmpty()) continue;
        seconds.push_back(static_cast<int>(-level.scenery.bgPlaneFront->x() / level.bgSpeedFront));
        reach.startAnywhere();
    }
    seconds.erase(std::ranges::unique(seconds).begin(), seconds.end());
    return seconds;
}

TEST(LongMissions, LeaveAWayPastEveryObstacleForTheSlowestHero) {
    GameHarness game;
    Vars::player->showTutorial = false;
    for (int mission = 1; mission <= Config::LEVELS_COUNT; ++mission) {
        if (mission % Config::LEVELS_PER_CHAPTER == 0) continue;
        game.startMission(mission);
        EXPECT_EQ(deadEnds(game), std::vector<int>{}) << "in mission " << mission;
    }
}

}  // namespace
}  // namespace korvath::test
