// The programs that are run by hand or from a script, run as a shell runs them.

#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "platform/render/Bitmap.h"
#include "support/Process.h"
#include "support/ServerProcess.h"
#include "support/TemporaryDataHome.h"

namespace korvath::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::StartsWith;
using Output = Process::Stream;

constexpr int USAGE_ERROR = 2;
constexpr std::string_view FULL_DISK = "No space left on device", NO_READER = "Broken pipe",
                           CLOSED = "Bad file descriptor";
/// Their output is a log, which they may lose.
constexpr std::array LOGGING_TOOLS{std::string_view("bake"), std::string_view("korvath-server")};

struct Ending {
    std::optional<int> status;
    std::string output;
    std::string errors;
};

/// A program's name as a test's name can have it.
std::string nameOf(std::string_view tool) {
    std::string name(tool);
    std::erase(name, '-');
    return name;
}

class ToolsTest : public testing::Test {
protected:
    ToolsTest() { fs::create_directory(work_); }

    /// False for a program that this build does not make, as the sanitized build does without the game's tools.
    static bool isBuilt(std::string_view tool) {
        std::istringstream unbuilt(UNBUILT_TOOLS);
        for (std::string name; unbuilt >> name;) {
            if (name == tool) return false;
        }
        return true;
    }

    /// Runs the program in a working folder of its own, which is empty until then.
    Ending run(std::string_view tool, std::vector<std::string> arguments, Output output = Output::File) {
        const auto program = start(tool, std::move(arguments), output);
        const auto status = program->waitForEnd();
        EXPECT_TRUE(status) << tool << " did not end";
        return {status, program->output(), program->errors()};
    }

    /// Starts the program as `run` does, in `work` if it is given, with `temporary` for its temporary files.
    std::unique_ptr<Process> start(std::string_view tool, std::vector<std::string> arguments,
                                   Output output = Output::File, const fs::path& work = {},
                                   const fs::path& temporary = fs::temp_directory_path(),
                                   Process::Network network = Process::Network::None) {
        arguments.insert(arguments.begin(), {"env", "TMPDIR=" + temporary.string(), fs::path(PROGRAM_FOLDER) / tool});
        return std::make_unique<Process>(arguments, home.path(), output, Output::File, work.empty() ? work_ : work,
                                         network);
    }

    /// A folder that goes with the test.
    const fs::path& scratch() const { return home.path(); }

    /// What the programs have left in their working folder.
    std::vector<std::string> leftInWork() const {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(work_)) names.push_back(file.path().filename());
        return names;
    }

private:
    TemporaryDataHome home;  // the programs' own saves go there too
    const fs::path work_ = home.path() / "work";
};

class EveryTool : public ToolsTest, public testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        if (!isBuilt(GetParam())) GTEST_SKIP() << GetParam() << " is not built here";
    }
};

TEST_P(EveryTool, ShowsItsUsageForHelpAndFailsIfItCannot) {
    const auto tool = GetParam();
    const auto help = run(tool, {"--help"});
    EXPECT_EQ(help.status, 0) << help.errors;
    EXPECT_THAT(help.output, StartsWith(fmt::format("Usage: {} ", tool)));
    EXPECT_EQ(help.errors, "");

    const auto lost = run(tool, {"--help"}, Output::FullDisk);
    EXPECT_EQ(lost.status, 1);
    EXPECT_EQ(lost.errors, fmt::format("{}: its usage could not be written: {}\n", tool, FULL_DISK));

    // As a shell's ">&-" leaves it. A log may go nowhere, unlike a usage that was asked for.
    const auto closed = run(tool, {"--help"}, Output::Closed);
    if (std::ranges::find(LOGGING_TOOLS, tool) != LOGGING_TOOLS.end()) {
        EXPECT_EQ(closed.status, 0) << closed.errors;
        EXPECT_EQ(closed.errors, "");
    } else {
        EXPECT_EQ(closed.status, 1);
        EXPECT_EQ(closed.errors, fmt::format("{}: its usage could not be written: {}\n", tool, CLOSED));
    }
    EXPECT_THAT(leftInWork(), testing::IsEmpty());
}

// An option that is none of its own must not be taken for a file, a number or a mission.
TEST_P(EveryTool, RefusesAnUnknownOptionByNameBeforeItDoesAnything) {
    const auto tool = GetParam();
    const auto refused = run(tool, {"--bogus"});
    EXPECT_EQ(refused.status, USAGE_ERROR);
    EXPECT_THAT(refused.errors, StartsWith(fmt::format("{}: unknown option --bogus\nUsage: {} ", tool, tool)));
    EXPECT_EQ(refused.output, "");
    EXPECT_THAT(leftInWork(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryTool,
                         testing::Values("korvath-rehearse", "korvath-bench", "moments", "shots", "posts",
                                         "korvath-to-mp3", "bake", "korvath-server", "korvath-server-bench",
                                         "korvath-server-load", "korvath-monkey"),
                         [](const auto& tool) { return nameOf(tool.param); });

// Each value is held to its range and each name to the names there are before any work, so that none can crash the
// game, run for ever or pass for a result.
TEST_F(ToolsTest, NamesAValueThatItCannotTake) {
    const struct {
        std::string_view tool;
        std::vector<std::string> arguments;
        std::string_view problem;
    } cases[]{
        {"korvath-rehearse", {"--tries", "many", "1"}, R"(not a number for --tries: "many")"},
        {"korvath-rehearse", {"43"}, "FIRST takes a number from 1 to 42"},
        {"korvath-rehearse", {"5", "3"}, "LAST comes before FIRST"},
        {"korvath-rehearse", {"1", "2", "3"}, "unexpected argument 3"},
        {"korvath-rehearse", {"--tries", "-1", "1"}, "--tries takes a number from 1 to 1000"},
        {"korvath-rehearse", {"--hero", "bogus", "1"}, "--hero takes one of humron, phagien, syrinx"},
        {"korvath-rehearse",
         {"--companion", "humron", "1"},
         "--companion takes one of blastor, cid, gamma9, nero, sutura, sensurian"},
        {"moments", {"1", "p", "-1"}, "SECONDS takes a number from 0 to 3600"},
        {"moments", {"--super", "1e30", "1", "p", "1"}, "--super takes a number from 0 to 3600"},
        {"moments", {"--level", "11", "1", "p", "1"}, "--level takes a number from 1 to 10"},
        {"moments", {"0", "p", "1"}, "MISSION takes a number from 1 to 42"},
        {"moments", {"-x"}, "unknown option -x"},
        {"shots", {"missing.svg", "--frames", "0"}, "--frames takes a number from 1 to 100"},
        {"shots", {"missing.svg", "--scale", "99999999999999999999999"}, "--scale takes a number from 0.01 to 100"},
        {"shots", {"missing.svg", "--back", "1000000"}, "--back takes a number from 0 to FFFFFF"},
        {"korvath-monkey", {"--minutes", "2", "soon"}, R"(not a number for FIRST: "soon")"},
        {"korvath-monkey", {"--minutes", "-1", "1"}, "--minutes takes a number from 0 to 10080"},
        {"korvath-monkey", {"-1"}, "FIRST takes a number from 0 to 18446744073709551615"},
        {"korvath-monkey", {"5", "3"}, "LAST comes before FIRST"},
        {"korvath-bench", {"bogus"}, "MEASUREMENT takes one of startup, soak, frames"},
        {"korvath-server-load", {"--port", "8642", "--clients", "5000"}, "--clients takes a number from 0 to 2000"},
        {"korvath-server", {"--port", "8642", "--db"}, "--db needs a value"},
        {"korvath-server", {"--port", "70000"}, "--port takes a number from 0 to 65535"},
    };
    for (const auto& [tool, arguments, problem] : cases) {
        if (!isBuilt(tool)) continue;
        const auto refused = run(tool, arguments);
        const auto command = fmt::format("{} {}", tool, fmt::join(arguments, " "));
        EXPECT_EQ(refused.status, USAGE_ERROR) << command;
        EXPECT_THAT(refused.errors, StartsWith(fmt::format("{}: {}\nUsage: {} ", tool, problem, tool))) << command;
        EXPECT_EQ(refused.output, "") << command;
    }
    EXPECT_THAT(leftInWork(), testing::IsEmpty());
}

// The largest seed must not wrap round to seed 0 and go on for ever.
TEST_F(ToolsTest, TheMonkeyStopsAtTheLastSeedOfAll) {
    if (!isBuilt("korvath-monkey")) GTEST_SKIP() << "korvath-monkey is not built here";
    const auto played = run("korvath-monkey", {"--minutes", "0", "18446744073709551615"});
    EXPECT_EQ(played.status, 0) << played.errors;
    EXPECT_THAT(played.output, StartsWith("Seed 18446744073709551615: "));
    EXPECT_THAT(played.output, testing::Not(testing::HasSubstr("Seed 0:")));
}

struct ResultRun {
    std::string_view tool;
    std::vector<std::string> arguments;
};

void PrintTo(const ResultRun& run, std::ostream* out) {
    *out << fmt::format("{} {}", run.tool, fmt::join(run.arguments, " "));
}

class ResultTool : public ToolsTest, public testing::WithParamInterface<ResultRun> {
protected:
    void SetUp() override {
        if (!isBuilt(GetParam().tool)) GTEST_SKIP() << GetParam().tool << " is not built here";
    }
};

// Such a program outlives a full disk or a reader that has gone, as every program does, but must not then pass for
// one that did its work.
TEST_P(ResultTool, FailsAndSaysSoWhenItsResultsCannotBeWritten) {
    const auto& [tool, arguments] = GetParam();
    const auto written = run(tool, arguments);
    EXPECT_EQ(written.status, 0) << written.errors;
    EXPECT_NE(written.output, "");
    EXPECT_EQ(written.errors, "");

    for (const auto& [output, reason] :
         {std::pair{Output::FullDisk, FULL_DISK}, {Output::PipeWithoutReader, NO_READER}, {Output::Closed, CLOSED}}) {
        const auto lost = run(tool, arguments, output);
        EXPECT_EQ(lost.status, 1) << reason;
        EXPECT_EQ(lost.errors, fmt::format("{}: its results could not be written: {}\n", tool, reason));
    }
}

INSTANTIATE_TEST_SUITE_P(, ResultTool,
                         testing::Values(ResultRun{"korvath-rehearse", {"1"}},
                                         ResultRun{"korvath-monkey", {"--minutes", "0.05", "1"}},
                                         ResultRun{"moments", {"1", "moment", "0.1"}}),
                         [](const auto& run) { return nameOf(run.param.tool); });

TEST_F(ToolsTest, ServerLoadFailsWhenItsRequestsDoAndSaysHowMany) {
    if (!isBuilt("korvath-server-load")) GTEST_SKIP() << "korvath-server-load is not built here";
    const struct {
        std::string_view name;
        bool isServerStopped;
        Output output;
        int status;
        std::string errors;  ///< a pattern
    } cases[]{
        {"answered", false, Output::File, 0, ""},
        {"answered into a closed output", false, Output::Closed, 1,
         fmt::format("korvath-server-load: its results could not be written: {}\n", CLOSED)},
        // Refusals come fast, and would pass for quick answers.
        {"stopped under it", true, Output::File, 1, "korvath-server-load: [0-9]+ of [0-9]+ requests failed\n"},
    };
    for (const auto& [name, isServerStopped, output, status, errors] : cases) {
        ServerProcess server(scratch() / fmt::format("{}.db", name));
        const auto port = server.url().substr(server.url().rfind(':') + 1);
        const auto load = start("korvath-server-load", {"--port", port, "--seconds", "2", "--clients", "4"}, output, {},
                                fs::temp_directory_path(), Process::Network::Open);
        if (isServerStopped) {
            std::this_thread::sleep_for(1s);
            server.stop(SIGTERM);
        }
        EXPECT_EQ(load->waitForEnd(), status) << name;
        EXPECT_THAT(load->errors(), testing::MatchesRegex(errors)) << name;
        if (output == Output::File) {
            EXPECT_THAT(load->output(), StartsWith("requests ")) << name;
        }
    }
}

/// A tenth of a second of silence, as a WAV file of 16-bit samples.
void writeShortSound(const fs::path& file) {
    constexpr std::uint32_t RATE = 8000;  // Hz
    constexpr std::uint16_t SAMPLE_BYTES = 2, CHANNELS = 1, PCM = 1, FORMAT_BYTES = 16;
    constexpr std::uint32_t DATA_BYTES = RATE / 10 * SAMPLE_BYTES;
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out << "RIFF";
    put(std::uint32_t{4 + 8 + FORMAT_BYTES + 8 + DATA_BYTES});
    out << "WAVEfmt ";
    put(std::uint32_t{FORMAT_BYTES});
    put(PCM);
    put(CHANNELS);
    put(RATE);
    put(std::uint32_t{RATE * SAMPLE_BYTES * CHANNELS});
    put(std::uint16_t{SAMPLE_BYTES * CHANNELS});
    put(std::uint16_t{8 * SAMPLE_BYTES});
    out << "data";
    put(DATA_BYTES);
    out << std::string(DATA_BYTES, '\0');
}

TEST_F(ToolsTest, ConverterNamesWhyASoundCannotBeConverted) {
    if (!isBuilt("korvath-to-mp3")) GTEST_SKIP() << "korvath-to-mp3 is not built here";
    const auto sound = scratch() / "a.wav";
    writeShortSound(sound);
    const auto blocked = scratch() / "blocked";
    fs::create_directories(blocked / "a.mp3");  // where the MP3 would go
    const std::string problem = fmt::format("korvath-to-mp3: {}: cannot be converted: ", sound.string());

    const struct {
        fs::path folder;
        fs::path source;
        int status;
        std::string errors;
    } cases[]{
        {scratch() / "converted", sound, 0, ""},
        {blocked, sound, 1, problem + (blocked / "a.mp3").string() + ": Is a directory\n"},
        {scratch() / "converted", scratch() / "missing.wav", 1,
         fmt::format("korvath-to-mp3: {}: cannot be converted: No such file or directory\n",
                     (scratch() / "missing.wav").string())},
    };
    for (const auto& [folder, source, status, errors] : cases) {
        const auto converted = run("korvath-to-mp3", {folder, source});
        EXPECT_EQ(converted.status, status) << source << " into " << folder;
        EXPECT_EQ(converted.errors, errors);
    }
    EXPECT_GT(fs::file_size(scratch() / "converted" / "a.mp3"), 0U);
}

struct StoppedRun {
    std::string_view tool;
    std::vector<std::string> arguments;
    /// In its working folder; if empty, the folder that it makes for its temporary files.
    std::string_view made;
};

void PrintTo(const StoppedRun& run, std::ostream* out) {
    *out << fmt::format("{} {}", run.tool, fmt::join(run.arguments, " "));
}

class StoppedTool : public ToolsTest, public testing::WithParamInterface<StoppedRun> {
protected:
    void SetUp() override {
        if (!isBuilt(GetParam().tool)) GTEST_SKIP() << GetParam().tool << " is not built here";
    }
};

/// Whether `folder` holds anything.
bool holdsAnything(const fs::path& folder) {
    return fs::exists(folder) && !fs::is_empty(folder);
}

// Logging out, closing the terminal or Ctrl+C, at any moment after the program has begun to make something, and to
// several at once: whatever it had under way goes, though the pictures that it had finished may stay.
TEST_P(StoppedTool, RemovesWhatItHadUnderWayAndEndsByTheSignal) {
    const auto& [tool, arguments, made] = GetParam();
    const struct {
        int signal;
        std::chrono::milliseconds delay;  ///< after it has begun
    } stops[]{{SIGTERM, 0ms}, {SIGINT, 200ms}, {SIGHUP, 600ms}, {SIGTERM, 1200ms}};

    struct Copy {
        fs::path work, temporary;
        std::unique_ptr<Process> program;
    };
    std::vector<Copy> copies;
    for (std::size_t i = 0; i < std::size(stops); ++i) {
        const auto folder = scratch() / fmt::format("copy-{}", i);
        Copy copy{folder / "work", folder / "temporary", nullptr};
        fs::create_directories(copy.work);
        fs::create_directories(copy.temporary);
        copy.program = start(tool, arguments, Output::File, copy.work, copy.temporary);
        copies.push_back(std::move(copy));
    }

    std::vector<std::jthread> stoppers;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        stoppers.emplace_back([&, i] {
            const auto& [work, temporary, program] = copies[i];
            const bool hasBegun = eventually(
                [&] {
                    return program->status() || (made.empty() ? holdsAnything(temporary) : fs::exists(work / made));
                },
                PATIENCE, 1ms);
            EXPECT_TRUE(hasBegun) << "copy " << i << " made nothing";
            std::this_thread::sleep_for(stops[i].delay);
            if (!program->status()) kill(program->pid(), stops[i].signal);
        });
    }
    stoppers.clear();

    for (std::size_t i = 0; i < copies.size(); ++i) {
        const auto& [work, temporary, program] = copies[i];
        const auto how = fmt::format("copy {}, {} after {} ms", i, strsignal(stops[i].signal), stops[i].delay.count());
        EXPECT_EQ(program->waitForEnd(), Process::KILLED_BY_SIGNAL + stops[i].signal) << how << program->errors();
        EXPECT_FALSE(holdsAnything(temporary)) << how;
        for (const auto& file : fs::directory_iterator(work)) {
            EXPECT_EQ(file.path().extension(), ".png") << how;
            EXPECT_NO_THROW(platform::Bitmap::fromPng(contentsOf(file.path()))) << how << ": " << file.path();
        }
    }
}

/// Enough pictures to take a few seconds, most of which go to writing them.
std::vector<std::string> manyMoments() {
    constexpr int PICTURES = 40, SECONDS_APART = 10;
    std::vector<std::string> arguments{"1", "moment"};
    for (int i = 1; i <= PICTURES; ++i) arguments.push_back(std::to_string(i * SECONDS_APART));
    return arguments;
}

INSTANTIATE_TEST_SUITE_P(, StoppedTool,
                         testing::Values(StoppedRun{"korvath-monkey", {"--minutes", "60", "1"}, ""},
                                         StoppedRun{"korvath-bench", {"soak"}, ""},
                                         StoppedRun{"moments", manyMoments(), ""},
                                         StoppedRun{"korvath-server-bench", {"players.db"}, "players.db"}),
                         [](const auto& run) { return nameOf(run.param.tool); });

}  // namespace
}  // namespace korvath::test
