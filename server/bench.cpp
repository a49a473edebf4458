// korvath-server-bench FILE: fills a new database with a million players and prints, as `name value` lines,
// how many milliseconds the server's commands then take.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

#include <fmt/format.h>

#include "platform/system/StandardStreams.h"
#include "server/Commands.h"

namespace {

using namespace korvath::server;

constexpr int PLAYERS = 1'000'000;
constexpr int SAMPLES = 1000;

/// Many modest scores and a few huge ones.
std::int64_t drawScore(std::mt19937& random) {
    return static_cast<std::int64_t>(std::lognormal_distribution(12.0, 3.0)(random));
}

void fill(const std::string& path, std::mt19937& random) {
    Database database(path);
    database.run("PRAGMA cache_size = -262144");  // KiB
    Leaderboards leaderboards(database);
    database.transaction([&] {
        for (int i = 0; i < PLAYERS; ++i) {
            leaderboards.post(Leaderboards::GLOBAL_LIST, {std::to_string(i), "Player", "", drawScore(random)});
        }
    });
}

void measure(Commands& commands, const std::string& command, const std::function<Fields::Form()>& makeForm) {
    std::vector<double> times;
    for (int i = 0; i < SAMPLES; ++i) {
        auto form = makeForm();
        form.emplace("command", command);
        const auto start = std::chrono::steady_clock::now();
        commands.answer(Fields(form));
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    platform::StandardStreams::write(stdout, fmt::format("{0}_p50_ms {1:.3f}\n{0}_p99_ms {2:.3f}\n", command,
                                                         times[SAMPLES / 2], times[SAMPLES * 99 / 100]));
}

}  // namespace

int main(int argc, char** argv) {
    platform::StandardStreams::guard();
    if (argc != 2 || std::filesystem::exists(argv[1])) {
        platform::StandardStreams::writeLine(stderr, "Usage: korvath-server-bench FILE, which must not exist yet");
        return 2;
    }

    std::mt19937 random;
    fill(argv[1], random);

    Commands commands(argv[1]);
    const auto anyone = [&] { return std::to_string(random() % PLAYERS); };
    measure(commands, "get_top", [] { return Fields::Form{{"level", ""}}; });
    measure(commands, "get_my_place", [&] { return Fields::Form{{"id", anyone()}}; });
    measure(commands, "update_user", [&] {
        const auto score = std::to_string(drawScore(random));
        return Fields::Form{{"facebook_id", anyone()}, {"scores", score}, {"level", ""}, {"info", "Local User||"}};
    });
}
