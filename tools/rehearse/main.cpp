// Lets the autopilot try missions, for whoever is designing them.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "config/Config.h"
#include "platform/system/CommandLine.h"
#include "platform/system/StandardStreams.h"
#include "support/GameHarness.h"
#include "support/autopilot/Attempt.h"

namespace korvath::test {
namespace {

constexpr std::string_view USAGE = R"(Usage: korvath-rehearse [OPTION]... FIRST [LAST]
Flies the missions FIRST to LAST (1 to 42) with the levels that a player has by then.
  --hero ID, --companion ID   instead of humron and sutura
  --level N                   of both, instead of the usual
  --novice                    slower and clumsier
  --idle                      touches nothing
  --tablet                    on a 4:3 screen
  --tries N                   each mission N times
  --hits                      lists the second of every hit
)";

// The defaults are a run without options. `range` is read by its front and back, so a single
// number serves as both the first and the last mission.
struct Request {
    std::vector<int> range;
    CrewChoice crew;
    Hands hands = Reflexes{};
    Screen screen = Screen::Wide;
    int tries = 1;
    bool listsHits = false;
};

/// Enough to learn a mission's odds; a try takes a second or so.
constexpr int MOST_TRIES = 1000;

// Goes through the words once, in any order of options and missions. The index is handed to the
// helpers along with the words, because an option's value is the word after it and must not be
// read again as a mission.
Request parse(const std::vector<std::string>& words) {
    using platform::readNumber;
    Request request;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // The crew recognises its own options and reports whether it took the word, so they need
        // no branch below.
        if (request.crew.takeOption(words, i)) {
            continue;
        } else if (word == "--novice") {
            request.hands = NOVICE;
        } else if (word == "--idle") {
            request.hands = HANDS_OFF;
        } else if (word == "--tablet") {
            request.screen = Screen::Tablet;
        } else if (word == "--tries") {
            request.tries = readNumber<int>(platform::valueAfter(words, i), word, {1, MOST_TRIES});
        } else if (word == "--hits") {
            request.listsHits = true;
        } else if (platform::isOption(word)) {
            // Tested after all known options, so that a mistyped one is refused by name instead of
            // being read as a mission number.
            throw platform::Refusal::unknownOption(word);
        } else {
            platform::readFirstOrLast(request.range, word, {1, Config::LEVELS_COUNT});
        }
    }
    if (request.range.empty()) throw platform::Refusal("name a mission");
    return request;
}

// One game serves all attempts, and its crop must be ready before the first. Missions 3 to 5 with
// two tries each give a heading and six lines, each written as soon as its attempt ends.
void rehearse(const Request& request) {
    GameHarness game(HarnessOptions::on(request.screen));
    game.waitForCrop();
    platform::StandardStreams::writeLine(stdout, Attempt::heading());
    for (int mission = request.range.front(); mission <= request.range.back(); ++mission) {
        // The usual crew depends on the mission, so the choices from the command line are laid
        // over it anew for each one.
        const Crew crew = request.crew.appliedTo(Crew::usualFor(mission));
        for (int i = 0; i < request.tries; ++i) {
            const Attempt attempt = Attempt::rehearse(game, mission, crew, request.hands);
            // The format applies to each time in the list: hits at 3.6 and 12.2 seconds become `4
            // 12`.
            const auto hits = request.listsHits ? fmt::format("{:.0f}", fmt::join(attempt.hitTimes, " ")) : "";
            platform::StandardStreams::writeLine(stdout, attempt.describe() + hits);
        }
    }
}

}  // namespace
}  // namespace korvath::test

int main(int argc, char** argv) {
    using namespace korvath::test;
    return platform::CommandLine("korvath-rehearse", USAGE).run(argc, argv, [](const auto& arguments) {
        rehearse(parse(arguments));
        return 0;
    });
}
