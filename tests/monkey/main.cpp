// Sets the monkey on the game. The tests run it briefly; run it for hours, in both builds, before a release.

#include <deque>
#include <limits>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "monkey/Monkey.h"
#include "platform/system/CommandLine.h"
#include "platform/system/StandardStreams.h"

namespace korvath::test {
namespace {

constexpr std::string_view USAGE = R"(Usage: korvath-monkey [OPTION]... FIRST [LAST]
Plays the game at random, once with each seed from FIRST to LAST, and tells what led to anything that went wrong.
  --minutes N   of game time for each seed; 10 by default
  --trace       tells everything as it happens, which also shows what led to a crash
)";

constexpr std::size_t LINES_REMEMBERED = 40;
/// Of game time for one seed: up to a week, which the monkey plays in about an hour.
constexpr platform::Range<double> MINUTES{0, 7 * 24 * 60};
constexpr platform::Range<std::uint64_t> SEEDS{0, std::numeric_limits<std::uint64_t>::max()};

struct Request {
    std::vector<std::uint64_t> seeds;
    double minutes = 10;
    bool isTraced = false;
};

Request parse(const std::vector<std::string>& words) {
    using platform::readNumber;
    Request request;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--minutes") {
            request.minutes = readNumber<double>(platform::valueAfter(words, i), words[i], MINUTES);
        } else if (words[i] == "--trace") {
            request.isTraced = true;
        } else if (platform::isOption(words[i])) {
            throw platform::Refusal::unknownOption(words[i]);
        } else {
            platform::readFirstOrLast(request.seeds, words[i], SEEDS);
        }
    }
    if (request.seeds.empty()) throw platform::Refusal("name a seed");
    return request;
}

bool survives(std::uint64_t seed, const Request& request, Coverage& coverage) {
    std::deque<std::string> latest;
    Monkey monkey(seed, coverage, [&](const std::string& line) {
        if (request.isTraced) return platform::StandardStreams::writeLine(stdout, line);
        latest.push_back(line);
        if (latest.size() > LINES_REMEMBERED) latest.pop_front();
    });
    platform::StandardStreams::writeLine(stdout, fmt::format("Seed {}: {}", seed, monkey.description()));
    try {
        monkey.play(request.minutes * 60);
        return true;
    } catch (const std::exception& error) {
        platform::StandardStreams::write(
            stdout, fmt::format("{}\nSeed {} FAILED: {}\n", fmt::join(latest, "\n"), seed, error.what()));
        return false;
    }
}

bool survivesAll(const Request& request) {
    Coverage coverage;
    bool isSound = true;
    // The last seed ends the run, so that the largest of all cannot wrap round to the first.
    for (auto seed = request.seeds.front();; ++seed) {
        isSound &= survives(seed, request, coverage);
        if (seed == request.seeds.back()) break;
    }
    platform::StandardStreams::write(
        stdout, fmt::format("Windows: {}\nMissions started: {}\nMissions won: {}\n", fmt::join(coverage.windows, " "),
                            fmt::join(coverage.missionsStarted, " "), fmt::join(coverage.missionsWon, " ")));
    return isSound;
}

}  // namespace
}  // namespace korvath::test

// Each line is written at once, so that a crash cannot take the last ones with it.
int main(int argc, char** argv) {
    using namespace korvath::test;
    return platform::CommandLine("korvath-monkey", USAGE).run(argc, argv, [](const auto& arguments) {
        return survivesAll(parse(arguments)) ? 0 : 1;
    });
}
