// Plays a mission in the real game, without a display, and writes pictures of chosen moments.

#include <algorithm>
#include <ranges>
#include <string_view>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "game/heroes/Hero.h"
#include "platform/system/CommandLine.h"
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
// Measured downwards from the top, as y grows that way.
constexpr double HOVER_HEIGHT = 330;
constexpr double SPARE_SECONDS = 20;
/// s. The hero never runs out of time, so a mission could go on for ever; flown, the longest takes 150 s.
constexpr double LATEST_MOMENT = 3600;

// Both lists of times are in ascending order once parse returns, and takePictures relies on it.
struct Request {
    int mission = 0;
    std::string prefix;
    std::vector<double> shots;   ///< s
    std::vector<double> supers;  ///< s
    korvath::test::CrewChoice crew;
};

Request parse(const std::vector<std::string>& arguments) {
    using platform::readNumber;
    using platform::Refusal;
    const platform::Range<double> times{0, LATEST_MOMENT};
    Request request;
    std::vector<std::string_view> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The crew's options are tried first, since they would otherwise be refused below as
        // unknown.
        if (request.crew.takeOption(arguments, i)) {
            continue;
        } else if (argument == "--super") {
            request.supers.push_back(readNumber<double>(platform::valueAfter(arguments, i), argument, times));
        } else if (platform::isOption(argument)) {
            throw Refusal::unknownOption(argument);
        } else {
            positional.push_back(argument);
        }
    }
    if (positional.size() < 3) throw Refusal("name a mission, a prefix and at least one time");
    request.mission = readNumber<int>(positional[0], "MISSION", {1, Config::LEVELS_COUNT});
    request.prefix = positional[1];
    for (const auto time : positional | std::views::drop(2)) {
        request.shots.push_back(readNumber<double>(time, "SECONDS", times));
    }
    // The game only moves forward, so an earlier time after a later one would get a picture of the
    // later moment.
    std::ranges::sort(request.shots);
    std::ranges::sort(request.supers);
    return request;
}

/// Leaves the new player's crew alone unless asked otherwise.
void board(const Request& request) {
    // Options replace only parts of the usual crew for the mission, so a level alone keeps its
    // usual hero and companion.
    if (request.crew.isEmpty()) return;
    request.crew.appliedTo(korvath::test::Crew::usualFor(request.mission)).board();
}

// Does nothing while there is no game. The caller keeps `isThrusting` between steps, as it tells
// whether UP is down.
void hover(korvath::test::GameHarness& game, bool& isThrusting) {
    if (!Vars::game) return;
    Vars::game->levelTime = std::max(Vars::game->levelTime, SPARE_SECONDS);
    const bool isLow = Vars::game->hero->y() > HOVER_HEIGHT;
    // A key event is sent only when the hero crosses the hover height, not on every step.
    if (std::exchange(isThrusting, isLow) != isLow) game.key(platform::KeyboardEvent::UP, isLow);
}

// The tutorial and the crew are settled before the mission starts. All pictures come from one
// flight, in which each shot continues from the one before.
void takePictures(const Request& request) {
    korvath::test::GameHarness game;
    Vars::player->showTutorial = false;
    board(request);
    game.startMission(request.mission);
    bool isThrusting = false;
    auto nextSuper = request.supers.begin();
    for (int steps = 0; const double time : request.shots) {
        // `steps` carries over between shots. A time of 2.5 is taken after 150 steps, a time of 0
        // before the first, and a repeated time adds no steps.
        for (; steps < time * STEPS_PER_SECOND; ++steps) {
            hover(game, isThrusting);
            // At most one special is released per step, so two with the same time go off on
            // successive steps. One that is due while there is no game waits, and one later than
            // the last shot is never released.
            if (nextSuper != request.supers.end() && steps >= *nextSuper * STEPS_PER_SECOND && Vars::game) {
                // The player is given a special first, so that there is one to release however
                // many were used before.
                Vars::player->setSuperPowers(1);
                Vars::game->releaseSuperPower();
                ++nextSuper;
            }
            game.step();
        }
        // The time is written as a plain number, so 2.5 gives a name ending in "-2.5.png".
        const auto file = fmt::format("{}-{}.png", request.prefix, time);
        game.savePng(file);
        platform::StandardStreams::writeLine(stdout, file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return platform::CommandLine("moments", USAGE).run(argc, argv, [](const std::vector<std::string>& arguments) {
        // All arguments are parsed before the game is set up, so a wrong one is refused before
        // anything is played or written.
        takePictures(parse(arguments));
        return 0;
    });
}
