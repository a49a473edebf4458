// Plays a mission in the real game, without a display, and writes pictures of chosen moments.

#include <algorithm>
#include <optional>
#include <ranges>
#include <string_view>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "game/heroes/Hero.h"
#include "platform/system/StandardStreams.h"
#include "progression/Player.h"
#include "support/GameHarness.h"
#include "support/autopilot/Crew.h"

namespace {

using korvath::Config;
using korvath::Vars;

constexpr const char* USAGE = R"(Usage: moments [OPTION]... MISSION PREFIX SECONDS...

Plays mission 1 to 42 and writes PREFIX-SECONDS.png at each of the times. The hero hovers about the middle of the
stage and never runs out of time, and tips are off.

  --hero ID, --companion ID   instead of humron and sutura
  --level N                   of both, instead of the usual for the mission
  --super SECONDS             releases the companion's special then; may be given again
)";

constexpr int STEPS_PER_SECOND = 60;
constexpr double HOVER_HEIGHT = 330;
constexpr double SPARE_SECONDS = 20;

struct Request {
    int mission = 0;
    std::string prefix;
    std::vector<double> shots;   ///< s
    std::vector<double> supers;  ///< s
    korvath::test::CrewChoice crew;
};

/// Null when the arguments make no sense.
std::optional<Request> parse(int argc, char** argv) {
    Request request;
    std::vector<std::string_view> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with("--")) {
            positional.push_back(argument);
            continue;
        }
        if (++i == argc) return std::nullopt;
        const std::string value = argv[i];
        if (argument == "--hero") {
            request.crew.hero = value;
        } else if (argument == "--companion") {
            request.crew.companion = value;
        } else if (argument == "--level") {
            request.crew.level = std::stoi(value);
        } else if (argument == "--super") {
            request.supers.push_back(std::stod(value));
        } else {
            return std::nullopt;
        }
    }
    if (positional.size() < 3) return std::nullopt;
    request.mission = std::stoi(std::string(positional[0]));
    request.prefix = positional[1];
    for (const auto time : positional | std::views::drop(2)) request.shots.push_back(std::stod(std::string(time)));
    std::ranges::sort(request.shots);
    std::ranges::sort(request.supers);
    if (request.mission < 1 || request.mission > Config::LEVELS_COUNT) return std::nullopt;
    return request;
}

/// Leaves the new player's crew alone unless asked otherwise.
void board(const Request& request) {
    if (request.crew.isEmpty()) return;
    request.crew.appliedTo(korvath::test::Crew::usualFor(request.mission)).board();
}

void hover(korvath::test::GameHarness& game, bool& isThrusting) {
    if (!Vars::game) return;
    Vars::game->levelTime = std::max(Vars::game->levelTime, SPARE_SECONDS);
    const bool isLow = Vars::game->hero->y() > HOVER_HEIGHT;
    if (std::exchange(isThrusting, isLow) != isLow) game.key(platform::KeyboardEvent::UP, isLow);
}

}  // namespace

int main(int argc, char** argv) try {
    platform::StandardStreams::guard();
    const auto request = parse(argc, argv);
    if (!request) {
        platform::StandardStreams::write(stderr, USAGE);
        return 2;
    }

    korvath::test::GameHarness game;
    Vars::player->showTutorial = false;
    board(*request);
    game.startMission(request->mission);
    bool isThrusting = false;
    auto nextSuper = request->supers.begin();
    for (int steps = 0; const double time : request->shots) {
        for (; steps < time * STEPS_PER_SECOND; ++steps) {
            hover(game, isThrusting);
            if (nextSuper != request->supers.end() && steps >= *nextSuper * STEPS_PER_SECOND && Vars::game) {
                Vars::player->setSuperPowers(1);
                Vars::game->releaseSuperPower();
                ++nextSuper;
            }
            game.step();
        }
        const auto file = fmt::format("{}-{}.png", request->prefix, time);
        game.savePng(file);
        platform::StandardStreams::writeLine(stdout, file);
    }
} catch (const std::exception& error) {
    platform::StandardStreams::writeLine(stderr, fmt::format("moments: {}", error.what()));
    return 1;
}
