// The programs that are run by hand or from a script, run as a shell runs them.

#include <sstream>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "support/Process.h"
#include "support/TemporaryDataHome.h"

namespace korvath::test {
namespace {

namespace fs = std::filesystem;
using testing::StartsWith;
using Output = Process::Stream;

constexpr int USAGE_ERROR = 2;
constexpr std::string_view FULL_DISK = "No space left on device", NO_READER = "Broken pipe";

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
        arguments.insert(arguments.begin(), fs::path(PROGRAM_FOLDER) / tool);
        Process program(arguments, home.path(), output, Output::File, work_);
        const auto status = program.waitForEnd();
        EXPECT_TRUE(status) << tool << " did not end";
        return {status, program.output(), program.errors()};
    }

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
         {std::pair{Output::FullDisk, FULL_DISK}, {Output::PipeWithoutReader, NO_READER}}) {
        const auto lost = run(tool, arguments, output);
        EXPECT_EQ(lost.status, 1) << reason;
        EXPECT_EQ(lost.errors, fmt::format("{}: its results could not be written: {}\n", tool, reason));
    }
}

INSTANTIATE_TEST_SUITE_P(, ResultTool,
                         testing::Values(ResultRun{"korvath-rehearse", {"1"}},
                                         ResultRun{"korvath-monkey", {"--minutes", "0.05", "1"}}),
                         [](const auto& run) { return nameOf(run.param.tool); });

}  // namespace
}  // namespace korvath::test
