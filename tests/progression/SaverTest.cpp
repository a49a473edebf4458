/*
 * Runs the saver against a real folder and checks what a restarted game makes of the record it
 * finds there. A test brings the profile into some state, saves it or writes raw bytes in the
 * record's place, calls restart(), and then compares snapshots or lets expectPlayable() judge the
 * values. The record is a plain file named by Saver::RECORD_KEY, so tests can damage, replace or
 * block it without the saver's help. The helpers reach the game through shared objects such as
 * Vars::saver, so what they report is the state at the moment of the call.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

#include "platform/system/KeyValueStore.h"
#include "progression/ProfileFixture.h"
#include "support/Fifo.h"

namespace korvath::test {
namespace {

using testing::HasSubstr;
using namespace std::chrono_literals;

class SaverTest : public ProfileFixture {
protected:
    /// Moves nearly every saved value off its default, and saves.
    static void playAWhile() {
        // The values differ from the defaults because a field that was never saved would otherwise
        // come back equal by luck.
        player().controlAbsolutePosition = true;
        player().showTutorial = false;
        // Cyrillic letters and inner quotes put both the encoding and the escaping of strings to
        // the test.
        player().name = "Яна \"the\" Bold";
        player().levelLastUnlocked = 43;
        player().levelSelected = 17;
        player().gameCompleted = 1;
        player().invitedFriendsCount = 3;
        player().selectedHeroName = "syrinx";
        player().selectedCompanionName = "sensurian";
        // The fraction does not last: the restore test expects 812 points after the restart.
        player().addExperiencePoints(812.9);
        player().getStarForPost();
        player().upgradeLevel("sensurian");
        player().setSuperPowers(0);
        // After this the restore test expects a 1 at the front of cCompTakenToMission.
        achievements().onLevelBegin();
        Vars::soundManager->setVolumeMusic(0.25);
        Vars::soundManager->setVolumeFx(0.1);
        Vars::saver->save();
    }

    // Lets a separate Saver gather the current state into its own data, so Vars::saver is left
    // alone. The result is a copy and outlives the local saver, which makes it fit for comparing
    // the state before and after a restart.
    static SaveData snapshot() {
        Saver saver;
        saver.createSaveData();
        return *saver.data;
    }

    /// Checks what the rest of the game takes for granted.
    static void expectPlayable() {
        // A closed range: both ends are allowed.
        const auto isIn = [](auto min, auto max) { return testing::AllOf(testing::Ge(min), testing::Le(max)); };
        EXPECT_THAT(player().levelLastUnlocked, isIn(1, 43));
        // The selection is capped twice. With 43 levels unlocked it may still go no higher than
        // 42, and with 5 unlocked no higher than 5.
        EXPECT_THAT(player().levelSelected, isIn(1, std::min(42, player().levelLastUnlocked)));
        // Experience has to lie in the band of the current star: its price is still inside, the
        // next star's price is already outside.
        EXPECT_THAT(player().experiencePoints, isIn(player().getCurrentStarPrice(), player().getNextStarPrice() - 1));
        EXPECT_GE(player().starsAvailable, 0);
        EXPECT_THAT(player().invitedFriendsCount, isIn(0, 4));
        EXPECT_THAT(player().powerLevel(), isIn(1, player().currentHero()->level()));
        EXPECT_THAT(player().superPowers(), isIn(0, player().currentCompanion()->level()));
        EXPECT_THAT(Vars::soundManager->volumeMusic(), isIn(0.0, 1.0));
        // The lists have fixed lengths whatever the record held. A stored list of two entries has
        // to come back with 43 here.
        EXPECT_THAT(achievements().getCounters().cPerMissionFails, testing::SizeIs(43));
        EXPECT_THAT(achievements().getCounters().cCompTakenToMission, testing::SizeIs(6));
        EXPECT_THAT(achievements().getCounters().cCompTakenToMission, testing::Each(testing::Ge(0)));
    }

    // value() throws when there is no record, so a test stops here instead of comparing against
    // nothing.
    std::string stored() const { return store.read(Saver::RECORD_KEY).value(); }

    void restartFrom(std::string_view bytes) const {
        // An output stream creates a missing file but not a missing folder.
        std::filesystem::create_directories(store.folder());
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before restart() looks for them. What the file held before is replaced.
        std::ofstream(store.folder() / Saver::RECORD_KEY) << bytes;
        restart();
    }

    // Opened under the saver's own name, so that stored() and restartFrom() work on the same
    // record as the game.
    platform::KeyValueStore store{Saver::SAVE_NAME};
};

using LongSaverTest = SaverTest;

TEST_F(SaverTest, EverythingComesBackAndNothingIsAnnounced) {
    EXPECT_FALSE(Vars::saver->isDataLoaded());
    playAWhile();
    const auto before = snapshot();
    logIn();
    // Emptied after the log-in, so that whatever is found here later was sent during or after the
    // restart.
    host->received.clear();

    restart();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(player().experiencePoints, 812);
    EXPECT_EQ(player().currentCompanion()->level(), 2);
    EXPECT_TRUE(achievements().find("earn5star")->unlocked);
    EXPECT_EQ(achievements().getCounters().cCompTakenToMission.front(), 1);
    EXPECT_EQ(Vars::soundManager->volumeFx(), 0.1);
    EXPECT_TRUE(host->received.empty());
    EXPECT_EQ(flushedEvents(), "");
    // The path is written out instead of built from SAVE_NAME and RECORD_KEY. Checks that use the
    // constants would go on passing if one of them changed, although players' existing records
    // would no longer be found.
    EXPECT_TRUE(std::filesystem::exists(home.path() / "korvath/korv_save_1.0006/bytes"));
}

TEST_F(SaverTest, ExperienceIsKeptInFullBeyond32Bits) {
    // More than 32 bits can hold: cut to 32 bits it would come back as 705,032,705. Being odd, it
    // would not survive a single-precision float either.
    player().experiencePoints = 5'000'000'001;
    Vars::saver->save();
    restart();
    EXPECT_EQ(player().experiencePoints, 5'000'000'001);
}

TEST_F(SaverTest, TheDebugSwitchesTurnRestoringAndWritingOff) {
    playAWhile();
    const auto bytes = stored();
    // The record stays on disk, so level 1 instead of the saved 17 shows that it was not restored.
    Vars::ignoreSave = true;
    restart();
    EXPECT_EQ(player().levelSelected, 1);

    // With both switches set save() leaves the stored bytes alone, while createSaveData() still
    // gathers the state, which the snapshot's text shows to be the defaults.
    Vars::DEBUG_ENABLED = true;
    Vars::saver->save();
    EXPECT_EQ(stored(), bytes);
    EXPECT_THAT(snapshot().toString(), HasSubstr("\nname :: Player\nlevelLastUnlocked :: 1\n"));
}

TEST_F(SaverTest, EveryUnreadableRecordIsKeptBesideTheNewOne) {
    // In turn: JSON that breaks off, an object of another type, JSON that is no object, and lists
    // nested 200,000 deep, which could exhaust the stack of a reader that calls itself for each
    // level.
    const std::string unreadable[] = {R"({"type": "SaveData", "name": "cut sh)", R"({"type": "Recipe"})", "7",
                                      R"({"type":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"};
    for (const auto& bytes : unreadable) {
        restartFrom(bytes);
        EXPECT_FALSE(Vars::saver->isDataLoaded());
        // Each round leaves a readable new record, which the next restartFrom() overwrites with
        // the next unreadable one.
        Vars::saver->save();
    }
    // Kept records are numbered from 1 in the order of their arrival: unreadable[0] is
    // bytes.kept-1 and the last is bytes.kept-4. A later one must not take an earlier one's place.
    for (int i = 0; i < std::ssize(unreadable); ++i) {
        // EXPECT_TRUE on a comparison keeps strings of 400,000 characters out of the failure
        // message, where EXPECT_EQ would print them.
        EXPECT_TRUE(store.read("bytes.kept-" + std::to_string(i + 1)) == unreadable[i]) << i;
    }
}

TEST_F(SaverTest, AnUnreadableRecordThatCouldNotBeMovedAsideIsNeverSavedOver) {
    const std::string unreadable = R"({"type": "SaveData", "name": "cut sh)";
    const auto kept = store.folder() / "bytes.kept-1";
    // A way out of the blockage: what gets removed, and whether the old record is then expected
    // under its kept name.
    struct Case {
        std::string_view name;
        std::filesystem::path removed;
        bool movedAside;
    };
    const Case cases[] = {
        {"the folder takes the move", kept, true},
        {"the record is removed by hand", store.folder() / Saver::RECORD_KEY, false},
    };

    for (const auto& [name, removed, movedAside] : cases) {
        SCOPED_TRACE(name);
        // Each case needs a folder without the kept records and links of the one before, since the
        // name bytes.kept-1 has to be the next one in line.
        std::filesystem::remove_all(store.folder());
        std::filesystem::create_directories(store.folder());
        // A link to itself where the record would go fails the move even for root, as a read-only folder does.
        std::filesystem::create_symlink(kept.filename(), kept);
        restartFrom(unreadable);
        log.clear();

        // Two stars, because a saver that protects the record only on its first attempt would pass
        // with one.
        player().addStar();
        player().addStar();
        EXPECT_EQ(stored(), unreadable);
        EXPECT_THAT(log, HasSubstr("SAVE FAILED"));

        // No restart follows the removal: the same running game has to notice that it can save
        // again at the next star.
        std::filesystem::remove(removed);
        player().addStar();
        const auto before = snapshot();
        if (movedAside) {
            EXPECT_EQ(store.read(kept.filename().string()), unreadable);
        }
        restart();
        EXPECT_TRUE(Vars::saver->isDataLoaded());
        EXPECT_EQ(snapshot(), before);
    }
}

// Opening a FIFO waits for someone to write to it. What is not a file is someone's, and stays whole.
TEST_F(SaverTest, WhatIsNoFileWhereTheRecordShouldBeIsKeptAsideAtOnceAndNeverSavedOver) {
    namespace fs = std::filesystem;
    const auto record = store.folder() / Saver::RECORD_KEY;
    fs::create_directories(store.folder());
    // Declared outside the table because the Fifo object has to live on after the function that
    // makes it has returned.
    std::optional<Fifo> fifo;
    const std::pair<std::string_view, std::function<void()>> kinds[]{
        {"a FIFO", [&] { fifo.emplace(record); }},
        {"a socket",
         [&] {
             sockaddr_un address{.sun_family = AF_UNIX};
             // copy() adds no terminating zero. The address starts out zeroed and its last byte is
             // left untouched, so the path stays terminated.
             record.string().copy(address.sun_path, sizeof address.sun_path - 1);
             const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             // Closing the descriptor leaves the socket's entry in the folder, and that entry is
             // what the case is about.
             close(listening);
         }},
        {"a folder", [&] { fs::create_directory(record); }},
    };
    // The number runs on through the cases, since the folder is not emptied between them: the FIFO
    // becomes bytes.kept-1, the socket 2 and the folder 3.
    for (int kept = 1; const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        fs::remove(record);  // the last case's new record
        make();
        // Read without following links and before the restart, to compare with what lies under the
        // kept name afterwards.
        const auto type = fs::symlink_status(record).type();
        const auto start = std::chrono::steady_clock::now();
        restart();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
        EXPECT_FALSE(Vars::saver->isDataLoaded());
        EXPECT_EQ(fs::symlink_status(store.folder() / ("bytes.kept-" + std::to_string(kept++))).type(), type);
        // With the obstacle out of the way, the save that comes with a star has to write an
        // ordinary record.
        player().addStar();
        EXPECT_TRUE(store.read(Saver::RECORD_KEY).has_value());
        fifo.reset();
    }

    // One made while the game runs.
    fs::remove(record);
    fifo.emplace(record);
    log.clear();
    player().addStar();
    // Without a restart nothing is moved aside: the save fails and the FIFO stays where it is.
    EXPECT_EQ(fs::symlink_status(record).type(), fs::file_type::fifo);
    EXPECT_THAT(log, HasSubstr("SAVE FAILED"));
}

TEST_F(SaverTest, OnlyTheRecordAtTheStartIsRead) {
    playAWhile();
    // A brace inside quotes and a backslash at the very end of the name. A search for the end of
    // the record that overlooks strings or escapes would stop too early or run on too far.
    player().name = R"(a "}" and a \)";
    Vars::saver->save();
    const auto before = snapshot();

    restartFrom(stored() + "}] \"{ and whatever else");
    EXPECT_TRUE(Vars::saver->isDataLoaded());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SaverTest, ImpossibleValuesAreBroughtIntoRange) {
    restartFrom(R"({"type": "SaveData", "levelSelected": 0, "levelLastUnlocked": 1e300, "starsAvailable": -5,
        "experiencePoints": 1e300, "starsCollected": 0, "volumeMusic": 9, "showTutorial": "maybe",
        "selectedHeroName": "sutura", "selectedCompanionName": "nobody", "invitedFriendsCount": 5,
        "characters": [{"id": "humron", "level": 99, "power": -1}, {"id": "ghost"}, 4, {"id": "cid", "power": 7}],
        "achievementsUnlocked": ["unheard_of", null, "take_all"],
        "achievementsCounters": {"cPerMissionFails": [0, 2], "cCompTakenToMission": [-1], "cBossKills": []}})");

    // Each value above breaks a rule in its own way: too small, too large, of the wrong type, or a
    // name that is not known. The general limits come first, then the choices that they do not
    // settle.
    expectPlayable();
    EXPECT_EQ(player().currentHero()->name, "humron");
    EXPECT_EQ(player().currentHero()->level(), 10);
    // cid comes with a power of 7 but no level, and the power has to drop to 1.
    EXPECT_EQ(player().getCharProps("cid")->power, 1);
    // The unknown name and the null are passed over, so just take_all counts.
    EXPECT_EQ(achievements().unlockedCount(), 1);
    // Filling a short list up to its full length must not disturb the entries that were there.
    EXPECT_EQ(achievements().getCounters().cPerMissionFails[1], 2);
}

TEST_F(SaverTest, AMutatedOrTruncatedRecordAlwaysGivesAPlayableProfile) {
    playAWhile();
    const auto original = stored();
    const std::string values[] = {"-1", "0", "44", "2147483647", "-1e300", "1e300", "0.5", "\"x\"", "[]", "{}", "null"};

    int restored = 0;
    // Each seed starts its own generator, so a failing one can be repeated alone. The loop ends at
    // the first failure, with the seed in the trace.
    for (unsigned seed = 0; seed < 1500 && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        auto bytes = original;
        // Each value ends its line. Swapping those keeps the record readable far more often than blind damage.
        for (auto edits = random() % 12; edits > 0; --edits) {
            // Looks for the next line end from a random place and falls back to the last byte when
            // none follows.
            const auto end = std::min(bytes.find(",\n", random() % bytes.size()), bytes.size() - 1);
            // The value begins after the last space before the line end. In a line ending in ":
            // 17," the 17 is replaced. In a name with spaces only its last word goes, closing
            // quote included, which makes the record unreadable. If there is no space, npos + 1
            // wraps round to 0.
            const auto start = bytes.rfind(' ', end) + 1;
            bytes.replace(start, end - start, values[random() % std::size(values)]);
        }
        // One seed in five also gets a random byte and one in ten is cut short, perhaps to
        // nothing. No seed gets both, as a remainder of 1 by ten is never divisible by five.
        if (seed % 5 == 0) bytes[random() % bytes.size()] = static_cast<char>(random());
        if (seed % 10 == 1) bytes.resize(random() % bytes.size());

        // Removes whatever earlier seeds left, kept records included, so that every seed meets the
        // same folder.
        std::filesystem::remove_all(store.folder());
        restartFrom(bytes);
        expectPlayable();
        restored += Vars::saver->isDataLoaded();
    }
    // Guards the test itself: if hardly any record were restored, expectPlayable() would be
    // looking at little but defaults.
    EXPECT_GT(restored, 300);
}

TEST_F(LongSaverTest, ASwollenRecordIsReadInTimeInProportionToItsSize) {
    const std::string cid = R"({"id": "cid", "level": 4, "power": 3})";
    // The rows take turns, so the same characters return thousands of times, with a ghost among
    // them.
    const std::string rows[] = {R"({"id": "sensurian", "level": 99, "power": -4},)",
                                R"({"id": "humron", "level": 3, "power": 2},)", R"({"id": "ghost", "power": 5},)"};
    struct Shape {
        std::string head;
        std::function<std::string(int)> item;
        std::string tail;
        std::function<void()> expectRestored = [] {};
    };
    // The bulk is, in turn, repeated characters, unknown fields and unknown counters. cid comes
    // last in all three, so finding it at level 4 shows that the reader got through everything
    // before it.
    const Shape shapes[] = {
        {R"({"type": "SaveData", "characters": [)", [&](int i) { return rows[i % std::size(rows)]; }, cid + "]}",
         [] {
             EXPECT_EQ(player().getCharProps("sensurian")->level(), 10);
             EXPECT_EQ(player().getCharProps("sensurian")->power, 0);
         }},
        {R"({"type": "SaveData", )", [](int i) { return fmt::format(R"("note{}": {{"id": "cid"}}, )", i); },
         R"("characters": [)" + cid + "]}"},
        {R"({"type": "SaveData", "achievementsCounters": {)",
         [](int i) { return fmt::format(R"("cPerMission{}": [{}], )", i, i); },
         R"("cBossKills": 2}, "characters": [)" + cid + "]}",
         [] { EXPECT_EQ(achievements().getCounters().cBossKills, 2); }},
    };
    // The fastest of a few starts, so that a busy machine does not pass for a slow reader.
    const auto startingTime = [&](const Shape& shape, int items) {
        std::string bytes = shape.head;
        for (int i = 0; i < items; ++i) bytes += shape.item(i);
        // This already restarts once, outside the measurement.
        restartFrom(bytes + shape.tail);
        auto fastest = std::chrono::steady_clock::duration::max();
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto start = std::chrono::steady_clock::now();
            restart();
            fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
        }
        return std::chrono::duration<double>(fastest).count();
    };

    for (int i = 0; i < std::ssize(shapes); ++i) {
        SCOPED_TRACE(testing::Message() << "shape " << i);
        const double quarter = startingTime(shapes[i], 50'000);
        // Measured last, because the checks below look at the state that the larger record left.
        const double whole = startingTime(shapes[i], 200'000);  // some 8 MB
        EXPECT_TRUE(Vars::saver->isDataLoaded());
        EXPECT_EQ(player().getCharProps("cid")->level(), 4);
        shapes[i].expectRestored();
        expectPlayable();
        // Four times the size: four times the time when reading is linear, sixteen when it is quadratic.
        EXPECT_LT(whole, 10 * quarter) << quarter << " s for 50,000 items, " << whole << " s for 200,000";
    }
}

TEST_F(SaverTest, AFullDiskLeavesThePreviousRecordAndIsLogged) {
    playAWhile();
    const auto bytes = stored();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files of this process may not grow beyond 100 bytes. The hard limit stays as it was, since
    // an ordinary process could not raise it again.
    const rlimit nearlyFull{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the saver can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    player().addStar();
    // Lifted before the checks, so that a single star is saved under the limit.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(stored(), bytes);
    EXPECT_THAT(log, HasSubstr("SAVE FAILED"));
    Vars::saver->save();
    // The star that could not be saved was not lost from the running game: the next save brings it
    // to disk.
    EXPECT_NE(stored(), bytes);
}

TEST_F(SaverTest, AKillWhileSavingCostsAtMostThatWrite) {
    constexpr int KILLS = 300;
    // Shared with the child, which notes there what it has finished saving.
    void* page = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // After fork() ordinary memory is separate in parent and child. Only in this shared page does
    // the parent see the child's count.
    auto& starsSaved = *new (page) std::atomic<int>();
    playAWhile();

    std::mt19937 random;
    for (int round = 0; round < KILLS && !HasFailure(); ++round) {
        const int starsBefore = starsSaved = player().starsAvailable;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot run on into the checks or the rest of the
        // tests.
        while (child == 0) {
            player().addStar();
            // Noted after the save, so the count may lag behind the record by one star but never
            // run ahead of it.
            starsSaved = player().starsAvailable;
        }

        // From its first save on the child does nothing but save.
        while (starsSaved == starsBefore && waitpid(child, nullptr, WNOHANG) == 0) std::this_thread::sleep_for(100us);
        // A delay of up to 1,999 microseconds lets the kill fall at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        kill(child, SIGKILL);
        // Once the child is reaped neither the count nor the record can change any more.
        waitpid(child, nullptr, 0);

        restart();
        EXPECT_GT(starsSaved, starsBefore);
        // 0 when the interrupted save had not taken effect, 1 when it had but the child was killed
        // before noting it. Anything else means a lost or broken record.
        EXPECT_THAT(player().starsAvailable - starsSaved, testing::AnyOf(0, 1)) << "round " << round;
    }
    munmap(page, sizeof(int));
}

}  // namespace
}  // namespace korvath::test
