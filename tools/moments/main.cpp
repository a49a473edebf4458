// Plays a mission in the real game, without a display, and writes pictures of chosen moments.

#include <algorithm>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "game/heroes/Hero.h"
#include "progression/Player.h"
#include "support/GameHarness.h"

namespace {

using korvath::Config;
using korvath::Vars;

constexpr const char* USAGE = R"(Usage: moments MISSION PREFIX SECONDS...

Plays mission 1 to 42 and writes PREFIX-SECONDS.png at each of the times. The hero hovers about the middle of the
stage and never runs out of time, and tips are off.
)";

constexpr int STEPS_PER_SECOND = 60;
constexpr double HOVER_HEIGHT = 330;
constexpr double SPARE_SECONDS = 20;

void hover(korvath::test::GameHarness& game, bool& isThrusting) {
    if (!Vars::game) return;
    Vars::game->levelTime = std::max(Vars::game->levelTime, SPARE_SECONDS);
    const bool isLow = Vars::game->hero->y() > HOVER_HEIGHT;
    if (std::exchange(isThrusting, isLow) != isLow) game.key(platform::KeyboardEvent::UP, isLow);
}

}  // namespace

int main(int argc, char** argv) try {
    const int level = argc > 3 ? std::atoi(argv[1]) : 0;
    if (level < 1 || level > Config::LEVELS_COUNT) {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }
    std::vector<double> times;
    for (int i = 3; i < argc; ++i) times.push_back(std::stod(argv[i]));
    std::ranges::sort(times);

    korvath::test::GameHarness game;
    Vars::player->showTutorial = false;
    game.startMission(level);
    bool isThrusting = false;
    for (int steps = 0; const double time : times) {
        for (; steps < time * STEPS_PER_SECOND; ++steps) {
            hover(game, isThrusting);
            game.step();
        }
        const auto file = fmt::format("{}-{}.png", argv[2], time);
        game.savePng(file);
        fmt::print("{}\n", file);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "moments: {}\n", error.what());
    return 1;
}
