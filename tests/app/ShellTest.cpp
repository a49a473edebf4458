/*
 * Runs the whole application in a GameHarness and checks start-up, screen borders, behaviour in
 * the background, connectivity, and the loading and replacing of levels on desktop, phone and web
 * builds. Tests drive the harness by time, taps or root events, then read the outcome from static
 * state such as Vars and UIController and from the captured console lines. With `boot` set to
 * false a test can watch start-up as it happens; otherwise constructing the harness completes it.
 * ArchiveFolder stands in for the folder of archives where one has to be damaged or delivered
 * late.
 */
#include <fstream>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/ArchiveQueue.h"
#include "app/BuildData.h"
#include "app/ExpansionFileService.h"
#include "app/Main.h"
#include "app/Preloader.h"
#include "app/Root.h"
#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureStorage.h"
#include "platform/system/Console.h"
#include "platform/system/Device.h"
#include "platform/system/Engine.h"
#include "platform/system/Window.h"
#include "progression/Player.h"
#include "progression/online/DesktopHost.h"
#include "progression/online/ExternalUtils.h"
#include "reel/display/Library.h"
#include "sound/SoundManager.h"
#include "support/GameHarness.h"
#include "ui/UIController.h"
#include "ui/alerts/UIAlertAbstract.h"
#include "ui/hub/UISelectionMenu.h"
#include "ui/hud/UIInGame.h"
#include "utils/Locale.h"

namespace korvath::test {
namespace {

namespace fs = std::filesystem;
using Build = HarnessOptions::Build;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// The archives asked for so far, without "korv_" and ".zip".
std::vector<std::string> requestedArchives(const GameHarness& game) {
    // "korv_chapter_01.zip" gives "chapter_01". Repeated requests stay in the list, in console
    // order, so a test can count how often an archive was loaded.
    static const std::regex request(R"(^ZIP LOADER .*korv_(\w+)\.zip)");
    std::vector<std::string> names;
    for (const auto& line : game.console()) {
        if (std::smatch match; std::regex_search(line, match, request)) names.push_back(match[1]);
    }
    return names;
}

// Bypasses the menus. The root must already exist, which on Android is not so until the expansion
// archive has been delivered.
void dispatch(GameHarness& game, std::string_view event) {
    game.entry().root()->dispatchEventWith(event);
}

/// A folder of links to the baked archives, any of which can be spoilt.
class ArchiveFolder {
public:
    ArchiveFolder() {
        for (const auto& file : fs::directory_iterator(platform::Window::executableFolder())) {
            if (file.path().extension() == ".zip") restore(file.path().filename());
        }
    }

    const fs::path& path() const { return folder_.path(); }

    void spoil(const fs::path& name) {
        // The link has to go first: opening the stream through it would overwrite the baked
        // archive it points to.
        fs::remove(path() / name);
        std::ofstream(path() / name) << "not an archive";
    }

    void restore(const fs::path& name) {
        // create_symlink throws if the name is taken. Removing a name that does not exist is no
        // error, so the constructor can use this method to make the links in the first place.
        fs::remove(path() / name);
        fs::create_symlink(platform::Window::executableFolder() / name, path() / name);
    }

private:
    TemporaryDataHome folder_;
};

TEST(StartUp, ADesktopLoadsEveryArchiveInOrderBehindTheLoadingScreen) {
    GameHarness game({.boot = false});
    std::vector<std::string> percents;
    ASSERT_TRUE(game.runUntil([&] {
        // The label disappears with the loading screen, which ends the sampling.
        if (!game.isShowing("loading_percent")) return true;
        percents.push_back(game.textOf("loading_percent"));
        return false;
    }));
    // The same text is seen on many steps in a row, so neighbouring repeats are dropped before the
    // first five are compared. A shorter list would be padded with empty strings and fail.
    percents.erase(std::unique(percents.begin(), percents.end()), percents.end());
    percents.resize(5);
    EXPECT_THAT(percents, ElementsAre("0.0%", "20.0%", "35.8%", "43.7%", "47.6%"));

    // The order counts: "ui", "assets", then all seven chapters before the first of the seven
    // backs, 16 archives in total.
    std::vector<std::string> expected{"ui", "assets"};
    for (const char* kind : {"chapter", "chapter_backs"}) {
        for (int chapter = 1; chapter <= 7; ++chapter) expected.push_back(fmt::format("{}_0{}", kind, chapter));
    }
    EXPECT_EQ(requestedArchives(game), expected);
    EXPECT_TRUE(game.isShowing("ui_mm_btn_play"));
    EXPECT_EQ(Vars::soundManager->currentMusicLoopId(), "music_main");
    EXPECT_TRUE(Vars::isPC() && !Vars::isWeb());
}

TEST(StartUp, ADesktopThatLoadsOnlyTheFirstChapterJumpsToTheEndAfterIt) {
    GameHarness game({.boot = false});
    Vars::DEBUG_LOAD_ONLY_FIRST_CHAPTER = true;
    std::string lastPercent;
    game.runUntil([&] {
        if (!game.isShowing("loading_percent")) return true;
        // Overwritten on each step, so what remains is the last text shown before the loading
        // screen went.
        lastPercent = game.textOf("loading_percent");
        return false;
    });
    game.boot();
    EXPECT_EQ(lastPercent, "51.6%");
    EXPECT_THAT(requestedArchives(game), ElementsAre("ui", "assets", "chapter_01", "chapter_backs_01"));

    // Level 6 is still in the first chapter and level 7 already in the second. A chapter that was
    // not loaded gives a null library, not an error.
    for (const auto& [level, isLoaded] : {std::pair{6, true}, {7, false}, {42, false}}) {
        Vars::player->levelSelected = level;
        EXPECT_EQ(Vars::libraryChapter() != nullptr, isLoaded) << level;
        EXPECT_EQ(Vars::libraryChapterBack() != nullptr, isLoaded) << level;
    }
}

TEST(StartUp, PercentagesAreCutNotRounded) {
    // 0.3975 is 39.75%, which rounding could show as 39.8%. 0.595 and 0.99 make sure that cutting
    // does not lose a tenth to binary fractions.
    for (const auto& [value, text] : {std::pair{0.3975, "39.7%"}, {0.595, "59.5%"}, {0.99, "99.0%"}, {1, "100.0%"}}) {
        EXPECT_EQ(Preloader::percentText(value), text);
    }
}

TEST(StartUp, ABadArchiveEndsItWithTheFileAndTheCause) {
    ArchiveFolder archives;
    archives.spoil("korv_assets.zip");
    // Start-up runs inside the constructor here, so the exception has to be caught around the
    // construction itself.
    EXPECT_THAT([&] { GameHarness({.archives = archives.path()}); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("korv_assets.zip"), HasSubstr("Not a zip archive"))));
}

TEST(StartUp, ARestartResumesFromWhatClosingSaved) {
    const auto home = std::make_shared<TemporaryDataHome>();
    {
        // The block ends the first game before the second starts, while `home` is shared and keeps
        // the saved data for it.
        GameHarness game({.dataHome = home});
        Vars::player->starsAvailable = 7;
        game.entry().save();
    }
    const GameHarness game({.dataHome = home});
    EXPECT_EQ(Vars::player->starsAvailable, 7);
}

TEST(StartUp, AndroidWaitsForItsExpansionArchive) {
    struct Store final : ExpansionFileService {
        // Only keeps the request, so the test decides when the archive arrives.
        void deliver(Request asked) override { request = std::move(asked); }
        Request request;
    };
    const auto store = std::make_shared<Store>();
    // Nothing can be loaded from "/nowhere", so a finished start-up shows that the delivered
    // folder was used.
    GameHarness game({.build = Build::Mobile,
                      .manufacturer = "Android",
                      .archives = "/nowhere",
                      .services = {store},
                      .boot = false});
    game.run(1);
    // A second has passed without a delivery, and there is still no root.
    EXPECT_EQ(game.entry().root(), nullptr);
    EXPECT_EQ(store->request.version, "1003000");

    const ArchiveFolder unpacked;
    store->request.onDelivered(unpacked.path());
    const auto backdrop = game.find("loading_backdrop");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_EQ(backdrop->parent(), game.entry().root().get());
    // The last child is drawn on top, so the backdrop covers everything else in the root.
    EXPECT_EQ(game.entry().root()->children().back(), backdrop);
    EXPECT_TRUE(game.isShowing("loading_backdrop"));
    game.boot();
    EXPECT_FALSE(game.isShowing("loading_backdrop"));
    // A phone stops after the two common archives; chapters are loaded when a level needs them.
    EXPECT_THAT(requestedArchives(game), ElementsAre("ui", "assets"));
}

TEST(StartUp, TheFlagsAreSetBeforeTheDebugOverlayIsMade) {
    // Mobile, web, PC, iOS, and loading only the first chapter at start-up.
    using Flags = std::tuple<bool, bool, bool, bool, bool>;
    const auto flagsWhenTheOverlayIsMade = [](const std::function<std::shared_ptr<Entry>(platform::Engine&)>& make) {
        std::optional<Flags> seen;
        platform::Console::redirect([&](std::string_view line) {
            // The overlay logs this line while it is being made, so the flags are copied at that
            // very moment. Only the first such line counts.
            if (line.starts_with("TRACER CREATED") && !seen) {
                seen = {BuildData::isMobile, BuildData::isWeb, BuildData::isPC, BuildData::isIOS,
                        Vars::DEBUG_LOAD_ONLY_FIRST_CHAPTER};
            }
        });
        // Also set for the desktop case, which must report isIOS as false all the same.
        platform::Device::setManufacturer("iOS");
        platform::Engine engine(Config::STAGE_WIDTH, Config::STAGE_HEIGHT);
        make(engine)->dispose();
        // The callback refers to the local `seen` and must be removed before the function returns.
        platform::Console::redirect({});
        // Stays empty if no overlay was made, and an empty optional equals no set of flags.
        return seen;
    };
    EXPECT_EQ(
        flagsWhenTheOverlayIsMade([](auto& engine) { return std::make_shared<MainMobile>(engine, MobileServices{}); }),
        Flags(true, false, false, true, true));
    EXPECT_EQ(flagsWhenTheOverlayIsMade([](auto& engine) {
                  return std::make_shared<Main>(engine, Main::Build::Desktop, std::make_shared<DesktopHost>());
              }),
              Flags(false, false, true, false, false));
}

TEST(Borders, APhoneUsesItsCropFiveSecondsAfterStartUpAndANewOneAtOnce) {
    GameHarness game({.build = Build::Mobile, .screen = {640, 400}, .manufacturer = "iOS"});
    EXPECT_TRUE(Vars::isIOS());
    // The crop is not applied yet when start-up is done; it shows only after the run below.
    EXPECT_EQ(Vars::VISIBLE_STAGE_X_LEFT, 0);
    game.run(4.1);
    EXPECT_EQ(Vars::VISIBLE_STAGE_X_LEFT, 68);
    EXPECT_EQ(Vars::VISIBLE_STAGE_X_RIGHT, 1366 - 68);
    game.engine().setScreenSize({1024, 768});
    // (1366 - 1024) / 2 = 171 on each side, without any further run.
    EXPECT_EQ(Vars::VISIBLE_STAGE_X_LEFT, 171);
}

TEST(Borders, APagesWidthWaitsForStartUpAndThenAppliesAtOnce) {
    GameHarness game({.build = Build::Web, .boot = false});
    // One step gets start-up going, so the width arrives while it is still under way.
    game.step();
    ExternalUtils::cb_border_update(120);
    game.boot();
    EXPECT_EQ(Vars::VISIBLE_STAGE_X_LEFT, 0);
    game.run(4.1);
    // The 120 from before was remembered: the page has not sent it again.
    EXPECT_EQ(Vars::VISIBLE_STAGE_X_LEFT, 120);
    ExternalUtils::cb_border_update(40);
    EXPECT_EQ(Vars::VISIBLE_STAGE_X_RIGHT, 1366 - 40);
}

TEST(Shell, ButtonsSoundAndAnswerInALetterboxedWindow) {
    GameHarness game;
    game.engine().setScreenSize({700, 900});
    // A window taller than wide leaves bars above and below the stage. The tap has to allow for
    // that offset to hit the button.
    EXPECT_GT(game.engine().viewport().y, 0);
    game.tap("ui_mm_btn_play");
    EXPECT_TRUE(Vars::soundManager->soundIsPlaying("sfx_menus_ui_button_pressed"));
    EXPECT_THAT(UIController::stack, ElementsAre(UIController::gameMap));
}

TEST(Shell, TheBackgroundPausesAndMutesALevelOnAPhone) {
    GameHarness game({.build = Build::Mobile});
    game.startMission(1);
    game.engine().setActive(false);
    // Read after the game went inactive, so the run must leave it exactly equal. The time counts
    // down, hence the smaller value once the game is active again.
    const double timeLeft = Vars::game->levelTime;
    game.run(1);
    EXPECT_TRUE(Vars::soundManager->isMuted());
    EXPECT_EQ(Vars::game->levelTime, timeLeft);
    game.engine().setActive(true);
    game.run(1);
    EXPECT_FALSE(Vars::soundManager->isMuted());
    EXPECT_LT(Vars::game->levelTime, timeLeft);
}

TEST(Shell, ADesktopWindowInTheBackgroundGoesOnPlayingAndSounding) {
    GameHarness game;
    game.startMission(1);
    const auto music = Vars::soundManager->currentMusicLoopId();
    game.engine().setActive(false);
    const double timeLeft = Vars::game->levelTime;
    game.run(1);
    EXPECT_TRUE(game.engine().isStarted());
    EXPECT_FALSE(Vars::soundManager->isMuted());
    EXPECT_TRUE(Vars::soundManager->soundIsPlaying(music));
    EXPECT_LT(Vars::game->levelTime, timeLeft);
}

TEST(Shell, OnlyTheLatestProbeDecidesWhetherAPhoneIsOnline) {
    GameHarness game({.build = Build::Mobile});
    auto& phone = dynamic_cast<MainMobile&>(game.entry());
    // Drops requests left from start-up, so that the two probes below are the only ones pending.
    game.http().pending.clear();
    phone.onNetworkChange();
    phone.onNetworkChange();
    // Answers the older probe, which no longer counts. The next failure belongs to the latest one
    // and takes the phone offline.
    game.http().fail();
    EXPECT_TRUE(ExternalUtils::internet_connection_exists);
    game.http().fail();
    EXPECT_FALSE(ExternalUtils::internet_connection_exists);
}

TEST(Shell, ASeedGivesTheSamePictureEveryTime) {
    // Each call builds and destroys its own harness, so two pictures have only the seed in common.
    const auto pictureOf = [](std::uint64_t seed) {
        GameHarness game({.seed = seed, .screen = {320, 180}});
        game.startMission(1);
        game.run(3);
        return game.screenshot().pixels;
    };
    const auto first = pictureOf(1);
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole pixel buffers.
    EXPECT_TRUE(pictureOf(1) == first);
    // Without this, a game that ignored its seed would pass as well.
    EXPECT_FALSE(pictureOf(2) == first);
}

TEST(Levels, AReplayReplacesTheLevelAndItsEndReturnsToTheMap) {
    GameHarness game;
    game.startMission(1);
    // A second owner, so the replaced level can still be asked whether it was disposed.
    const auto first = Vars::game;
    dispatch(game, Config::EVENT_GAME_START);
    EXPECT_TRUE(first->isDisposed());
    const auto& layers = game.entry().root()->children();
    // The new level lies directly below the in-game interface, which is on top.
    EXPECT_THAT(std::vector(layers.end() - 2, layers.end()), ElementsAre(Vars::game, UIController::inGame));
    EXPECT_THAT(UIController::stack, IsEmpty());

    // Weak, so that the test itself does not keep the level alive: it expires only if nobody else
    // holds it either.
    const std::weak_ptr second = Vars::game;
    game.run(1);
    dispatch(game, Config::EVENT_GAME_OVER);
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(UIController::inGame->parent(), nullptr);
    EXPECT_THAT(UIController::stack, ElementsAre(UIController::gameMap));
    EXPECT_EQ(Vars::soundManager->currentMusicLoopId(), "music_main");
}

TEST(Levels, APhoneHoldsOneChapterAtATime) {
    GameHarness game({.build = Build::Mobile});
    const auto& queue = game.entry().root()->queue();
    // "ui" and "assets" together make up 0.3, and each chapter archive adds 0.05: 0.4 after one
    // chapter with its back, 0.5 after two.
    EXPECT_DOUBLE_EQ(queue.progressTotal(), 0.2 + 0.1);
    dispatch(game, Config::EVENT_GAME_START);
    EXPECT_EQ(UIController::stack.back(), UIController::alertWAIT);
    game.startMission(1);  // Asking again while it loads changes nothing.
    const auto firstChapter = Vars::libraryChapter();
    game.startMission(1);
    EXPECT_DOUBLE_EQ(queue.progressTotal(), 0.3 + 2 * 0.05);
    // Pictures of the first chapter that are still held: the change of chapter frees their atlases all the same.
    std::vector<std::shared_ptr<platform::TextureStorage>> firstSheets;
    for (const auto& library : {firstChapter, Vars::libraryChapterBack()}) {
        for (const auto& id : library->imageSymbols()) {
            for (const auto& patch : library->getImageTexture(id)->patches()) firstSheets.push_back(patch.sheet);
        }
    }
    // Level 7 is in the second chapter, so the first has to give way.
    game.startMission(7);
    EXPECT_THAT(requestedArchives(game),
                ElementsAre("ui", "assets", "chapter_01", "chapter_backs_01", "chapter_02", "chapter_backs_02"));
    // The test still holds the old library, but its contents are gone and using it throws.
    EXPECT_THROW(firstChapter->movieSymbols(), std::logic_error);
    EXPECT_DOUBLE_EQ(queue.progressTotal(), 0.3 + 4 * 0.05);
    // all_of is true for an empty list, so the check below would prove nothing without this.
    ASSERT_THAT(firstSheets, testing::Not(IsEmpty()));
    EXPECT_TRUE(std::ranges::all_of(firstSheets, &platform::TextureStorage::isDisposed));
}

TEST(Levels, AChapterThatFailsIsReportedAndLoadedAfreshNextTime) {
    ArchiveFolder archives;
    // Only the second archive of the pair is spoilt; "chapter_01" itself can be read.
    archives.spoil("korv_chapter_backs_01.zip");
    GameHarness game({.build = Build::Mobile, .archives = archives.path()});
    dispatch(game, Config::EVENT_GAME_START);
    game.run(1);
    EXPECT_THAT(UIController::stack, ElementsAre(UIController::gameMap, UIController::alertINFO));
    EXPECT_EQ(game.textOf("ui_al_message_txt_"), Locale::translate("LOADING_FAILED"));
    // The readable half is not kept when the other fails.
    EXPECT_EQ(Vars::libraryChapter(), nullptr);

    archives.restore("korv_chapter_backs_01.zip");
    game.startMission(1);
    // Once for the failed attempt and once for this one, since the pair is loaded again as a
    // whole.
    EXPECT_EQ(std::ranges::count(requestedArchives(game), "chapter_01"), 2);
}

}  // namespace
}  // namespace korvath::test
