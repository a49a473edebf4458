// korvath-server-bench FILE: fills a new database with a million players and prints, as `name value` lines,
// how many milliseconds the server's commands then take.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>

#include <fmt/format.h>

#include "platform/system/CommandLine.h"
#include "platform/system/Leftovers.h"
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

void fill(Database& database, std::mt19937& random) {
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

/// Fills a new database at `path`, and then times the commands on it.
void bench(const std::string& path) {
    // Its journals come with the first read and go with the last connection, so this one, open until the end, makes
    // them once and for all while a request to end the program waits.
    std::optional<Database> database;
    const platform::Leftovers unfinished([&] {
        database.emplace(path);
        database->run("SELECT count(*) FROM sqlite_schema");
        return platform::Leftovers::Paths{path, path + "-journal", path + "-wal", path + "-shm"};
    });
    std::mt19937 random;
    fill(*database, random);

    Commands commands(path);
    const auto anyone = [&] { return std::to_string(random() % PLAYERS); };
    measure(commands, "get_top", [] { return Fields::Form{{"level", ""}}; });
    measure(commands, "get_my_place", [&] { return Fields::Form{{"id", anyone()}}; });
    measure(commands, "update_user", [&] {
        const auto score = std::to_string(drawScore(random));
        return Fields::Form{{"facebook_id", anyone()}, {"scores", score}, {"level", ""}, {"info", "Local User||"}};
    });
}

}  // namespace

int main(int argc, char** argv) {
    return platform::CommandLine("korvath-server-bench", "Usage: korvath-server-bench FILE, which must not exist yet")
        .run(argc, argv, [](const std::vector<std::string>& arguments) {
            platform::refuseOptions(arguments);
            if (arguments.size() != 1) throw platform::Refusal("name one file");
            if (std::filesystem::exists(arguments.front())) {
                throw platform::Refusal(arguments.front() + " exists already");
            }
            bench(arguments.front());
            return 0;
        });
}
