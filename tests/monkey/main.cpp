// Sets the monkey on the game. The tests run it briefly; run it for hours, in both builds, before a release.

#include <deque>
#include <exception>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "monkey/Monkey.h"

namespace korvath::test {
namespace {

constexpr std::string_view USAGE = R"(Usage: korvath-monkey [OPTION]... FIRST [LAST]
Plays the game at random, once with each seed from FIRST to LAST, and tells what led to anything that went wrong.
  --minutes N   of game time for each seed; 10 by default
  --trace       tells everything as it happens, which also shows what led to a crash
)";

constexpr std::size_t LINES_REMEMBERED = 40;

struct Request {
    std::vector<std::uint64_t> seeds;
    double minutes = 10;
    bool isTraced = false;
};

Request parse(const std::vector<std::string>& words) {
    Request request;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--minutes") {
            request.minutes = std::stod(words.at(++i));
        } else if (words[i] == "--trace") {
            request.isTraced = true;
        } else {
            request.seeds.push_back(std::stoull(words[i]));
        }
    }
    if (request.seeds.empty()) throw std::invalid_argument("Name a seed");
    return request;
}

bool survives(std::uint64_t seed, const Request& request, Coverage& coverage) {
    std::deque<std::string> latest;
    Monkey monkey(seed, coverage, [&](const std::string& line) {
        if (request.isTraced) return fmt::print("{}\n", line);
        latest.push_back(line);
        if (latest.size() > LINES_REMEMBERED) latest.pop_front();
    });
    fmt::print("Seed {}: {}\n", seed, monkey.description());
    try {
        monkey.play(request.minutes * 60);
        return true;
    } catch (const std::exception& error) {
        fmt::print("{}\nSeed {} FAILED: {}\n", fmt::join(latest, "\n"), seed, error.what());
        return false;
    }
}

bool survivesAll(const Request& request) {
    Coverage coverage;
    bool isSound = true;
    for (auto seed = request.seeds.front(); seed <= request.seeds.back(); ++seed) {
        isSound &= survives(seed, request, coverage);
    }
    fmt::print("Windows: {}\nMissions started: {}\nMissions won: {}\n", fmt::join(coverage.windows, " "),
               fmt::join(coverage.missionsStarted, " "), fmt::join(coverage.missionsWon, " "));
    return isSound;
}

}  // namespace
}  // namespace korvath::test

int main(int argc, char** argv) {
    using namespace korvath::test;
    // A crash must not take the last lines with it.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return survivesAll(parse({argv + 1, argv + argc})) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n\n{}", error.what(), USAGE);
        return 1;
    }
}
