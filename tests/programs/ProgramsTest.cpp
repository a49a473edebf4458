// The real executables on a real display, seen only through their pixels, their output and their save.

#include <csignal>
#include <cstring>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/Preloader.h"
#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Window.h"
#include "programs/Landmark.h"
#include "programs/VirtualDesktop.h"
#include "progression/Player.h"
#include "progression/SaveData.h"
#include "progression/Saver.h"
#include "reel/archive/Zip.h"
#include "support/ChosenFonts.h"
#include "support/GameHarness.h"
#include "support/SmallLibrary.h"
#include "ui/UIController.h"

namespace korvath::test {
namespace {

namespace fs = std::filesystem;

/// As large as the desktop build's window, which therefore fills it.
constexpr platform::Point SCREEN{Preloader::WIDTH, Preloader::HEIGHT};
constexpr double SETTLE_TIME = 2;  ///< s

/// Waits in the harness for the object at `path` to come to rest.
Landmark see(GameHarness& game, std::string_view path) {
    game.runUntil([&] { return game.isShowing(path); }, 30);
    game.run(SETTLE_TIME);
    return Landmark(game, path);
}

Landmark take(GameHarness& game, std::string_view path) {
    Landmark landmark = see(game, path);
    game.tap(path);
    return landmark;
}

/// What the way through the first mission looks like, learned by going it in the harness.
struct Road {
    static Road survey();

    Landmark loadingScreen, play, chapterOne, missionOne, start, tip, next, secondBriefing, missionTwo, noShare;
};

Road Road::survey() {
    GameHarness game({.screen = SCREEN, .boot = false});
    const Landmark loadingScreen(game, "the loading screen", {0, 0, Config::STAGE_WIDTH, Config::STAGE_HEIGHT / 3});
    game.boot();
    const auto play = take(game, "ui_mm_btn_play"), chapterOne = take(game, "ui_sm_chs_btn_ch1");
    const auto missionOne = take(game, "ui_sm_slm_btn_m1"), start = take(game, "ui_sm_btn_start"),
               tip = take(game, "ui_tip_btn_ok");
    Vars::game->onGameEnded();
    const auto next = take(game, "ui_lc_btn_next");
    const auto secondBriefing = see(game, "ui_sm_txt_missionname");
    game.tap("ui_sm_btn_x");
    const auto missionTwo = see(game, "ui_sm_slm_btn_m2");
    UIController::showShareAlert("default");
    const auto noShare = see(game, "ui_post/ui_universal_btn_x");
    return {loadingScreen, play, chapterOne, missionOne, start, tip, next, secondBriefing, missionTwo, noShare};
}

class LongProgramsTest : public testing::Test {
protected:
    explicit LongProgramsTest(VirtualDesktop::Fonts fonts = VirtualDesktop::Fonts::None,
                              platform::Point screen = SCREEN)
        : desktop(screen, home.path(), fonts) {}

    /// `ignored` names the signals that the program starts with ignored, as a shell's `trap` names them: nohup starts
    /// a program with HUP ignored, and a script's `&` with INT.
    void launch(const fs::path& executable, Process::Stream output = Process::Stream::File,
                Process::Stream errors = Process::Stream::File, const std::string& ignored = {}) {
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        std::vector command{executable.string()};
        if (!ignored.empty()) command = {"sh", "-c", "trap '' " + ignored + R"(; exec "$0")", executable.string()};
        program.emplace(command, home.path(), output, errors);
    }

    bool sees(const Landmark& landmark) const { return landmark.isOn(desktop.screenshot()); }

    /// Throws, leaving a picture of the screen behind, if `isDone` never holds or the program ends first.
    void await(const std::string& what, const std::function<bool()>& isDone, std::chrono::seconds patience = PATIENCE) {
        if (eventually([&] { return program->status() || isDone(); }, patience) && !program->status()) return;
        const auto picture = fs::absolute("last-screen.png");
        std::ofstream(picture, std::ios::binary) << desktop.screenshot().toPng();
        throw std::runtime_error("Waited in vain for " + what + "; see " + picture.string() + "\n" + program->errors());
    }

    void await(const Landmark& landmark) {
        await(landmark.name(), [&] { return sees(landmark); });
    }

    void click(const Landmark& button) {
        await(button);
        desktop.click(button.middle());
    }

    /// Dismisses the tips, tries the keys after each, and declines to share what was achieved on the way.
    void flyToResults(const Road& road) {
        const auto hasArrived = [&] {
            if (sees(road.tip)) {
                desktop.click(road.tip.middle());
                for (const auto key : {"Up", "space"}) desktop.press(key);
            }
            return sees(road.noShare) || sees(road.next);
        };
        await(road.tip);
        await("the results", hasArrived, 5 * PATIENCE);
        if (sees(road.noShare)) click(road.noShare);
    }

    static bool isSaved() { return platform::KeyValueStore(Saver::SAVE_NAME).read(Saver::RECORD_KEY).has_value(); }

    SaveData readSave() const {
        return SaveData::decode(platform::KeyValueStore(Saver::SAVE_NAME).read(Saver::RECORD_KEY).value()).value();
    }

    const fs::path installed = platform::Window::executableFolder();
    TemporaryDataHome home;
    VirtualDesktop desktop;
    std::optional<Process> program;
};

TEST_F(LongProgramsTest, TheFirstMissionIsWonAndStaysWonAfterARestart) {
    // The test flies blind, so it gets a crew that wins anyway.
    const SaveData veterans{.characters = {{"humron", 10, 10}, {"sutura", 10, 10}}};
    platform::KeyValueStore(Saver::SAVE_NAME).write(Saver::RECORD_KEY, veterans.encode());
    const Road road = Road::survey();

    launch(installed / "korvath");
    await(road.loadingScreen);
    for (const auto& button : {road.play, road.chapterOne, road.missionOne}) click(button);
    await(road.start);
    EXPECT_FALSE(sees(road.secondBriefing));
    click(road.start);
    flyToResults(road);
    click(road.next);
    await(road.secondBriefing);
    EXPECT_EQ(program->close(), 0) << program->errors();

    const SaveData save = readSave();
    EXPECT_EQ(save.levelLastUnlocked, 2);
    EXPECT_GT(save.experiencePoints, 0);
    EXPECT_GT(save.achievementsCounters.value().cSuperPowerUsage, 0) << "The keys did not arrive";

    launch(installed / "korvath");
    for (const auto& button : {road.play, road.chapterOne, road.missionTwo}) click(button);
    await(road.secondBriefing);
    EXPECT_EQ(program->close(), 0) << program->errors();
    EXPECT_EQ(readSave().experiencePoints, save.experiencePoints);
}

TEST_F(LongProgramsTest, AMissionLeftAloneIsLostAndCanBeReplayed) {
    constexpr int OBSTACLE_RUN = 10;
    platform::KeyValueStore(Saver::SAVE_NAME)
        .write(Saver::RECORD_KEY, SaveData{.levelLastUnlocked = OBSTACLE_RUN, .showTutorial = false}.encode());

    std::vector<Landmark> wayIn;
    const auto [pause, failed, replay, declineUpgrade] = [&] {
        GameHarness game({.screen = SCREEN});
        Vars::player->showTutorial = false;
        Vars::player->unlockMission(OBSTACLE_RUN);
        UIController::updateAllVisibleWindows();
        for (const auto* button : {"ui_mm_btn_play", "ui_sm_chs_btn_ch2", "ui_sm_slm_btn_m4", "ui_sm_btn_start"}) {
            wayIn.push_back(take(game, button));
        }
        const auto inPlay = see(game, "ui_ingm_btn_options");
        Vars::game->levelTime = 0;
        const auto title = see(game, "ui_lc_title_failed"), replayButton = see(game, "ui_lc_btn_replay");
        UIController::offerUpgrade();
        return std::array{inPlay, title, replayButton, see(game, "ui_alert_yes_no/ui_al_btn_cancel")};
    }();

    launch(installed / "korvath");
    for (const auto& button : wayIn) click(button);
    // A star earned on the way may bring the offer to spend it, which a player declines.
    const auto hasLost = [&] {
        if (sees(declineUpgrade)) desktop.click(declineUpgrade.middle());
        return sees(failed);
    };
    await("the defeat", hasLost, 5 * PATIENCE);
    EXPECT_FALSE(sees(pause));
    click(replay);
    await(pause);
    EXPECT_EQ(program->close(), 0) << program->errors();
    EXPECT_EQ(readSave().levelLastUnlocked, OBSTACLE_RUN);
}

TEST_F(LongProgramsTest, TheMobileBuildStartsForANewPlayerAndSavesWhenClosed) {
    const auto play = [] {
        GameHarness game({.build = HarnessOptions::Build::Mobile, .screen = SCREEN});
        return Landmark(game, "ui_mm_btn_play");
    }();

    launch(installed / "korvath-mobile");
    click(play);
    await("the main menu to leave", [&] { return !sees(play); });
    EXPECT_EQ(program->close(), 0) << program->errors();
    EXPECT_EQ(readSave().levelLastUnlocked, 1);
}

// Closing the terminal that started the game, or ending the session, hangs it up; unless it was started by nohup.
TEST_F(LongProgramsTest, AHangupSavesAndEndsTheGameInTheMenuAndInAMission) {
    const auto [play, chapters, missionOne, start, tip] = [] {
        GameHarness game({.screen = SCREEN});
        const auto play = take(game, "ui_mm_btn_play"), chapters = take(game, "ui_sm_chs_btn_ch1");
        const auto missionOne = take(game, "ui_sm_slm_btn_m1"), start = take(game, "ui_sm_btn_start");
        return std::array{play, chapters, missionOne, start, see(game, "ui_tip_btn_ok")};
    }();
    const std::tuple<std::string_view, std::vector<Landmark>, Landmark> cases[]{
        {"in the menu", {play}, chapters},
        {"in a mission", {play, chapters, missionOne, start}, tip},
    };
    for (const auto& [name, wayIn, there] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(home.path() / "korvath");
        launch(installed / "korvath");
        for (const auto& button : wayIn) click(button);
        await(there);
        // A mission saves as it starts: only the save at the end brings this one back.
        fs::remove_all(home.path() / "korvath");
        ::kill(program->pid(), SIGHUP);
        EXPECT_EQ(program->waitForEnd(), 0) << program->errors();
        ASSERT_TRUE(isSaved());
        EXPECT_EQ(readSave().levelLastUnlocked, 1);
    }

    // Started by nohup from a script, it plays on, and saves when it is asked to end by what it does not ignore.
    fs::remove_all(home.path() / "korvath");
    launch(installed / "korvath", Process::Stream::File, Process::Stream::File, "HUP INT");
    click(play);
    await(chapters);
    for (const int signal : {SIGHUP, SIGINT}) ::kill(program->pid(), signal);
    click(chapters);
    await(missionOne);
    fs::remove_all(home.path() / "korvath");
    EXPECT_EQ(program->close(), 0) << program->errors();
    EXPECT_TRUE(isSaved());
}

// Launchers close them, and a pipe's reader may go. The next file that the game opens would take a closed stream's
// number and get its lines: the display's connection, say, or the save.
TEST_F(LongProgramsTest, TheGamePlaysAndSavesWhateverItsStandardStreamsAre) {
    using enum Process::Stream;
    const auto play = [] {
        GameHarness game({.screen = SCREEN});
        return Landmark(game, "ui_mm_btn_play");
    }();
    const std::tuple<std::string_view, Process::Stream, Process::Stream> cases[]{
        {"output closed", Closed, File},
        {"errors closed", File, Closed},
        {"output to a pipe that nobody reads", PipeWithoutReader, File},
    };
    for (const auto& [name, output, errors] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(home.path() / "korvath");
        launch(installed / "korvath", output, errors);
        click(play);
        await("the main menu to leave", [&] { return !sees(play); });
        EXPECT_EQ(program->close(), 0) << program->errors();
        EXPECT_EQ(readSave().levelLastUnlocked, 1);
    }
}

TEST_F(LongProgramsTest, AMissingArchiveIsNamedAndEndsTheProgramOnceTheMessageIsDismissed) {
    fs::copy(installed / "korvath", home.path());
    fs::create_symlink(installed / "korv_ui.zip", home.path() / "korv_ui.zip");

    launch(home.path() / "korvath");
    await("the message", [this] { return program->errors().find("could not be loaded") != std::string::npos; });
    EXPECT_THAT(program->errors(), testing::ContainsRegex("korv_assets.zip .*No such file"));
    eventually([this] {
        desktop.press("Return");
        return program->status().has_value();
    });
    EXPECT_EQ(program->status(), 1);
}

/// The game with a first archive of its own, which is damaged.
class DamagedArchiveTest : public LongProgramsTest {
protected:
    // The program is copied once: a file that a run has just used may still be busy for a moment after the run has
    // ended, so that copying over it fails.
    explicit DamagedArchiveTest(VirtualDesktop::Fonts fonts = VirtualDesktop::Fonts::None,
                                platform::Point screen = SCREEN)
        : LongProgramsTest(fonts, screen) {
        fs::copy(installed / "korvath", copy);
    }

    void launchWith(const std::string& archive, Process::Stream errors = Process::Stream::File,
                    const std::string& ignored = {}) {
        std::ofstream(home.path() / "korv_ui.zip", std::ios::binary) << archive;
        launch(copy, Process::Stream::File, errors, ignored);
    }

    /// The game's window has gone by the time that the message is written.
    void awaitTheBox() {
        await("the message", [this] { return program->errors().find("could not be loaded") != std::string::npos; });
        await("the box", [this] { return showsAWindow(); });
    }

    /// The desktop is black where no window is.
    bool showsAWindow() const {
        const auto pixels = desktop.screenshot().pixels;
        for (std::size_t at = 0; at < pixels.size(); at += platform::Bitmap::BYTES_PER_PIXEL) {
            if (pixels[at] != 0 || pixels[at + 1] != 0 || pixels[at + 2] != 0) return true;
        }
        return false;
    }

    /// The middle of what is not black.
    platform::Point middleOfTheBox() const {
        const auto screen = desktop.screenshot();
        platform::Point first{static_cast<double>(screen.width), static_cast<double>(screen.height)}, last{-1, -1};
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                const auto at = (static_cast<std::size_t>(y) * screen.width + x) * platform::Bitmap::BYTES_PER_PIXEL;
                if (screen.pixels[at] == 0 && screen.pixels[at + 1] == 0 && screen.pixels[at + 2] == 0) continue;
                first = {std::min<double>(first.x, x), std::min<double>(first.y, y)};
                last = {std::max<double>(last.x, x), std::max<double>(last.y, y)};
            }
        }
        return (first + last) * 0.5;
    }

    /// The box's process, which the program has started.
    pid_t box() const { return std::stoi(childrenOf(program->pid())); }

    /// Their numbers, each followed by a space.
    static std::string childrenOf(pid_t parent) {
        const auto pid = std::to_string(parent);
        return contentsOf("/proc/" + pid + "/task/" + pid + "/children");
    }

    /// Waits for the program to end by itself, and then until nothing is on the screen.
    void awaitTheEnd(const std::string& how) {
        EXPECT_TRUE(eventually([this] { return program->status().has_value(); }, std::chrono::seconds(10))) << how;
        EXPECT_EQ(program->kill(), 1) << how;
        EXPECT_TRUE(eventually([this] { return !showsAWindow(); })) << how;
    }

    /// As logging out, closing the terminal or Ctrl+C asks, while the box shows.
    void askToEndWhileTheBoxShows(VirtualDesktop::Fonts fonts) {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            const std::string how = strsignal(signal);
            launchWith(reel::writeZip({{"version", "3"}}));
            awaitTheBox();
            ASSERT_EQ(childrenOf(box()).empty(), fonts == VirtualDesktop::Fonts::None) << "Not the box expected";
            ::kill(program->pid(), signal);
            EXPECT_TRUE(eventually([this] { return program->status().has_value(); }, std::chrono::seconds(5))) << how;
            EXPECT_EQ(program->kill(), Process::KILLED_BY_SIGNAL + signal) << how;
            EXPECT_TRUE(eventually([this] { return !showsAWindow(); }, std::chrono::seconds(10))) << how;
        }
    }

    const fs::path copy = home.path() / "korvath";
};

TEST_F(DamagedArchiveTest, EndsTheProgramWithAShortMessageThatNamesTheArchiveAndTheFault) {
    using reel::test::smallLibrary;
    const std::pair<std::string, std::string> cases[]{
        {reel::writeZip({{"version", std::string(20 << 20, '2')}}),
         "korv_ui.zip could not be loaded. Zip is version 2222"},
        {reel::writeZip({{"version", std::string("2\0\x1b]0;owned\x07", 12)}}),
         "korv_ui.zip could not be loaded. Zip is version 2\\x00\\x1b]0;owned\\x07 but the code needs 2"},
        {reel::LibraryArchive::write(
             smallLibrary({{.id = "rouleau", .layers = {reel::test::still("", "zzrouleau_1")}}}),
             {reel::test::smallAtlas()}),
         "korv_ui.zip could not be loaded. Movie 'rouleau' shows 'zzrouleau_1', which is not in the library"},
    };
    for (const auto& [archive, message] : cases) {
        launchWith(archive);
        awaitTheBox();
        const auto errors = program->errors();
        const auto line = errors.substr(errors.find("korv_ui.zip"));
        EXPECT_THAT(line, testing::StartsWith(message));
        EXPECT_LT(line.size(), 200) << line;
        eventually([this] {
            desktop.press("Return");
            return program->status().has_value();
        });
        EXPECT_EQ(program->status(), 1);
        EXPECT_TRUE(eventually([this] { return !showsAWindow(); }));
    }
}

// Each at once, and only once: the box must not miss the first thing that the player does.
TEST_F(DamagedArchiveTest, ReturnEscapeTheCloseButtonOrAClickClosesTheBoxAndEndsTheProgram) {
    const std::pair<std::string, std::function<void()>> ways[]{
        {"Return", [this] { desktop.press("Return"); }},
        {"Escape", [this] { desktop.press("Escape"); }},
        {"the close button", [this] { desktop.closeWindows(); }},
        {"a click that also gives the box the focus", [this] { desktop.clickToFocus(middleOfTheBox()); }},
    };
    for (const auto& [way, close] : ways) {
        launchWith(reel::writeZip({{"version", "3"}}));
        awaitTheBox();
        close();
        awaitTheEnd(way);
    }
}

TEST_F(DamagedArchiveTest, AskedToEndWhileTheBoxShowsTheProgramEndsWithTheBox) {
    askToEndWhileTheBoxShows(VirtualDesktop::Fonts::None);
}

// As nohup starts the program with SIGHUP ignored, and a script's `&` with SIGINT. The box is asked too.
TEST_F(DamagedArchiveTest, ARequestToEndThatTheProgramWasStartedWithIgnoredLeavesTheBox) {
    launchWith(reel::writeZip({{"version", "3"}}), Process::Stream::File, "HUP INT");
    awaitTheBox();
    for (const pid_t asked : {program->pid(), box()}) {
        for (const int signal : {SIGHUP, SIGINT}) ::kill(asked, signal);
    }
    EXPECT_FALSE(eventually([this] { return program->status().has_value(); }, std::chrono::seconds(2)));
    EXPECT_TRUE(showsAWindow());
    desktop.press("Return");
    awaitTheEnd("Return");
}

TEST_F(DamagedArchiveTest, TheProgramEndsWithTheMessageWhateverBecomesOfTheBox) {
    launchWith(reel::writeZip({{"version", "3"}}));
    awaitTheBox();
    kill(box(), SIGSEGV);
    awaitTheEnd("a crash of the box");

    launchWith(reel::writeZip({{"version", "3"}}));
    awaitTheBox();
    desktop.turnOff();
    EXPECT_TRUE(eventually([this] { return program->status().has_value(); }, std::chrono::seconds(10)));
    EXPECT_EQ(program->status(), 1);

    // A display that is set but has no server. Not the one just turned off: the next desktop that starts, for a test
    // running beside this one, may take its number. They take the lowest free numbers. SDL, left to choose, tries
    // each of its drivers.
    setenv("DISPLAY", ":65000", 1);
    unsetenv("SDL_VIDEODRIVER");
    launchWith(reel::writeZip({{"version", "3"}}));
    EXPECT_TRUE(eventually([this] { return program->status().has_value(); }, std::chrono::seconds(30)));
    EXPECT_EQ(program->status(), 1);
    EXPECT_THAT(program->errors(), testing::HasSubstr("There is no display"));
    EXPECT_THAT(program->errors(), testing::HasSubstr("The message cannot be shown. The display cannot be reached"));

    unsetenv("DISPLAY");
    launchWith(reel::writeZip({{"version", "3"}}));
    EXPECT_TRUE(eventually([this] { return program->status().has_value(); }, std::chrono::seconds(30)));
    EXPECT_EQ(program->status(), 1);
    EXPECT_THAT(program->errors(), testing::HasSubstr("There is no display"));
}

TEST_F(DamagedArchiveTest, TheBoxShowsAndEndsTheProgramAlsoWhenNobodyReadsItsErrors) {
    launchWith(reel::writeZip({{"version", "3"}}), Process::Stream::PipeWithoutReader);
    await("the box", [this] { return !childrenOf(program->pid()).empty() && showsAWindow(); });
    eventually([this] {
        desktop.press("Return");
        return program->status().has_value();
    });
    EXPECT_EQ(program->status(), 1);
}

TEST_F(DamagedArchiveTest, TheMessageBoxGoesWhenTheProgramIsKilled) {
    launchWith(reel::writeZip({{"version", "3"}}));
    awaitTheBox();
    program->kill();
    EXPECT_TRUE(eventually([this] { return !showsAWindow(); }, std::chrono::seconds(10)));
}

// SDL makes a window anew when it first draws in it through GL, and a close request meant for the first window is lost.
TEST_F(DamagedArchiveTest, TheBoxShowsOneWindowAndKeepsIt) {
    desktop.watchWindows();
    launchWith(reel::writeZip({{"version", "3"}}));
    awaitTheBox();
    EXPECT_EQ(desktop.mostWindowsShownByOneClient(), 1);
    desktop.press("Return");
    awaitTheEnd("Return");
}

// A display that no other program uses resets when its last client leaves, and turns away a client that is connecting
// meanwhile, as the box is just after the game's window has gone. A reset wipes the mark.
TEST_F(DamagedArchiveTest, TheDisplayDoesNotResetBetweenTheGameAndItsBox) {
    constexpr int ATTEMPTS = 20;
    bool isMarked = false;
    for (int attempt = 0; attempt < ATTEMPTS && !isMarked; ++attempt) {
        launchWith(reel::writeZip({{"version", "3"}}));
        isMarked = desktop.markWhileItShows(*program);
        if (!isMarked) program->kill();
    }
    ASSERT_TRUE(isMarked) << "The game never stood still with its window up";
    awaitTheBox();
    EXPECT_TRUE(desktop.isMarked()) << "The display reset";
    desktop.press("Return");
    awaitTheEnd("Return");
}

// The script, the box's parent, lives in a session of its own, so that a box that ends its caller's group ends
// nothing else.
TEST_F(DamagedArchiveTest, TheBoxStartedByHandEndsOnlyItselfWhenAskedTo) {
    Process script(
        {"setsid", "sh", "-c", R"("$0" --show-error-box $$ Title Message; echo "the box has gone")", copy.string()},
        home.path());
    ASSERT_TRUE(eventually([this] { return showsAWindow(); }));
    kill(std::stoi(childrenOf(script.pid())), SIGTERM);
    EXPECT_EQ(script.waitForEnd(), 0);
    EXPECT_EQ(script.output(), "the box has gone\n");
    EXPECT_TRUE(eventually([this] { return !showsAWindow(); }));
}

// Nothing else of the game starts, and nothing shows.
TEST_F(DamagedArchiveTest, TheBoxRefusesArgumentsThatItCannotUse) {
    const std::pair<std::vector<std::string>, std::string> cases[]{
        {{}, "--show-error-box takes 3 arguments, not 0"},
        {{"$$", "Title"}, "--show-error-box takes 3 arguments, not 2"},
        {{"$$", "Title", "Message", "More"}, "--show-error-box takes 3 arguments, not 4"},
        {{"12ab", "Title", "Message"}, "'12ab' is no process number"},
        {{"1", "Title", "Message"}, "process 1 did not start the box"},
    };
    for (const auto& [arguments, why] : cases) {
        std::string command = R"("$0" --show-error-box)";
        for (const auto& argument : arguments) command += " " + argument;
        Process script({"sh", "-c", command, copy.string()}, home.path());
        EXPECT_EQ(script.waitForEnd(), 2) << command;
        EXPECT_THAT(script.errors(), testing::StartsWith("korvath: " + why + ". Usage: korvath --show-error-box PID"));
        EXPECT_FALSE(showsAWindow()) << command;
    }
}

// A path that the box quotes may be in any script. What the typeface lacks comes from a font of the desktop, or else
// shows as a stand-in that says which character it was: no character is left out, and the path can be found.
TEST_F(DamagedArchiveTest, TheBoxDrawsEveryCharacterOfItsMessage) {
    const ChosenFonts fonts({ChosenFonts::CJK});
    const auto pictureOf = [this](const std::string& message) {
        Process script({"sh", "-c", R"("$0" --show-error-box $$ Title "$1")", copy.string(), message}, home.path());
        EXPECT_TRUE(eventually([this] { return showsAWindow(); })) << message;
        auto picture = desktop.screenshot();
        for (auto again = desktop.screenshot(); again.pixels != picture.pixels; again = desktop.screenshot()) {
            picture = std::move(again);
        }
        desktop.press("Return");
        EXPECT_EQ(script.waitForEnd(), 0) << message;
        EXPECT_TRUE(eventually([this] { return !showsAWindow(); })) << message;
        return picture.pixels;
    };
    const auto withoutIt = pictureOf("Cannot read '/ab'");
    const std::pair<std::string, std::string> characters[]{
        {"Latin", "é"}, {"Greek", "λ"}, {"Cyrillic", "Ж"}, {"CJK", "测"}, {"of no font", "\uE000"},
    };
    for (const auto& [script, character] : characters) {
        EXPECT_TRUE(pictureOf("Cannot read '/a" + character + "b'") != withoutIt) << "Left out: " << script;
    }
    EXPECT_TRUE(pictureOf("Cannot read '/a\uE000b'") != pictureOf("Cannot read '/a\uE001b'"))
        << "The stand-ins do not say which character they stand for";
}

// Without a window manager the keys go to the window under the pointer, unless a window, as it went, left the focus to
// no window at all. Two games that failed at once each show a box, one above the other.
TEST_F(DamagedArchiveTest, OnceOneOfTwoBoxesIsClosedTheOtherTakesTheKeys) {
    for (const std::string key : {"Return", "Escape"}) {
        launchWith(reel::writeZip({{"version", "3"}}));
        awaitTheBox();
        Process other({copy.string()}, home.path());
        await("the other box", [&] {
            return other.errors().find("could not be loaded") != std::string::npos &&
                   desktop.shownWindows().size() == 2;
        });
        // The box that came last has the focus, wherever the pointer is.
        desktop.pointAt({0, 0});
        desktop.press("Return");
        EXPECT_TRUE(eventually([&] { return other.status().has_value(); }, std::chrono::seconds(10))) << key;
        ASSERT_FALSE(program->status().has_value()) << "The box underneath took the key";

        desktop.pointAt(middleOfTheBox());
        desktop.press(key);
        awaitTheEnd(key);
    }
}

/// The desktop has the fonts for SDL's own message box, which SDL draws in a process of its own.
class SdlMessageBoxTest : public DamagedArchiveTest {
protected:
    SdlMessageBoxTest() : DamagedArchiveTest(VirtualDesktop::Fonts::Core) {}
};

TEST_F(SdlMessageBoxTest, AskedToEndWhileTheBoxShowsTheProgramEndsWithTheBox) {
    askToEndWhileTheBoxShows(VirtualDesktop::Fonts::Core);
}

// Without a window manager the keys go to the window under the pointer, unless the game's window, as it went, left the
// focus to no window at all.
TEST_F(SdlMessageBoxTest, ReturnOrEscapeClosesTheBoxUnderThePointerAndEndsTheProgram) {
    for (const std::string key : {"Return", "Escape"}) {
        launchWith(reel::writeZip({{"version", "3"}}));
        awaitTheBox();
        ASSERT_FALSE(childrenOf(box()).empty()) << "SDL shows no box of its own";
        desktop.pointAt(middleOfTheBox());
        desktop.press(key);
        awaitTheEnd(key);
    }
}

TEST_F(SdlMessageBoxTest, TheBoxGoesWithAllThatItStartedHoweverTheBoxOrTheProgramIsKilled) {
    const std::pair<std::string, std::function<void()>> kills[]{
        {"the box killed", [this] { kill(box(), SIGKILL); }},
        {"the program killed", [this] { program->kill(); }},
    };
    for (const auto& [how, killing] : kills) {
        launchWith(reel::writeZip({{"version", "3"}}));
        awaitTheBox();
        ASSERT_FALSE(childrenOf(box()).empty()) << "SDL shows no box of its own";
        killing();
        EXPECT_TRUE(eventually([this] { return program->status().has_value(); }, std::chrono::seconds(10))) << how;
        EXPECT_TRUE(eventually([this] { return !showsAWindow(); }, std::chrono::seconds(10))) << how;
    }
}

/// Either kind of box, on the game's usual screen and on one smaller than either box would be.
class BoxSizeTest : public DamagedArchiveTest,
                    public testing::WithParamInterface<std::tuple<VirtualDesktop::Fonts, platform::Point>> {
protected:
    BoxSizeTest() : DamagedArchiveTest(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

    void expectTheBoxOnTheScreen(const std::string& what) {
        const auto [width, height] = std::get<1>(GetParam());
        const auto windows = desktop.shownWindows();
        ASSERT_EQ(windows.size(), 1) << what;
        const auto& box = windows.front();
        EXPECT_TRUE(box.left() >= 0 && box.top() >= 0 && box.right() <= width && box.bottom() <= height)
            << what << ": the box is " << box.width << " x " << box.height << " at " << box.x << ", " << box.y;
    }

    void close() const {
        desktop.pointAt(middleOfTheBox());
        desktop.press("Return");
    }
};

// The message of a damaged archive is a long line, and one given by hand may be anything.
TEST_P(BoxSizeTest, TheBoxFitsTheScreenHoweverLongItsMessage) {
    launchWith(reel::writeZip({{"version", "2"}, {"library.json", R"({"atlas_of_the_interface_01": tru)"}}));
    awaitTheBox();
    EXPECT_THAT(program->errors(), testing::ContainsRegex("korv_ui.zip could not be loaded. .{150,}"));
    expectTheBoxOnTheScreen("the archive's message");
    close();
    awaitTheEnd("Return");

    std::string lines;
    for (int line = 1; line <= 10'000; ++line) lines += fmt::format("Line {}\n", line);
    // Characters of East Asia and emoji take two columns each.
    const auto repeated = [](std::string_view text, int times) {
        std::string all;
        for (int i = 0; i < times; ++i) all += text;
        return all;
    };
    const std::pair<std::string, std::string> messages[]{
        {"10,000 lines", lines},
        {"one word of 120,000 letters", std::string(120'000, 'w')},
        {"Chinese without spaces", repeated("无法读取文件", 60)},
        {"Chinese words", repeated("测试文件 ", 80)},
        {"emoji", repeated("🎮🦠💉 ", 60)},
        {"text of many scripts", repeated("Cannot read '/home/ana/Téléchargements/测试/é/korv_ui.zip' 😀 Ωμέγα ", 8)},
    };
    for (const auto& [what, message] : messages) {
        Process script({"sh", "-c", R"("$0" --show-error-box $$ Title "$1")", copy.string(), message}, home.path());
        ASSERT_TRUE(eventually([this] { return showsAWindow(); })) << what;
        expectTheBoxOnTheScreen(what);
        close();
        EXPECT_EQ(script.waitForEnd(), 0) << what;
        EXPECT_TRUE(eventually([this] { return !showsAWindow(); })) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(BothKindsOnThreeScreens, BoxSizeTest,
                         testing::Combine(testing::Values(VirtualDesktop::Fonts::None, VirtualDesktop::Fonts::Core),
                                          testing::Values(SCREEN, platform::Point{480, 270},
                                                          platform::Point{320, 240})));

}  // namespace
}  // namespace korvath::test
