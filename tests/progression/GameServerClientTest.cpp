/*
 * Drives the online client against a fake network and checks both what it sends and what it makes
 * of the replies. The tests queue requests, then answer or fail them from the front of
 * http->pending, and look at the callbacks, the log and the player's id on disk. The fixture's
 * clock is frozen, so a batch of statistics leaves when a test passes time. The desktop tests
 * replace the host page before initialize() and serve until the log-in is through.
 */
#include <fmt/format.h>

#include "platform/render/Bitmap.h"
#include "platform/system/KeyValueStore.h"
#include "progression/ProfileFixture.h"
#include "progression/online/DesktopHost.h"
#include "progression/online/Protocol.h"
#include "progression/online/Stats.h"
#include "support/Fifo.h"

namespace korvath::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using GameServerClientTest = ProfileFixture;

// A row is id::name||picture::score, so topOf(1) ends in "0::Name 0||::0;;". The picture stays
// empty so that no portrait request joins the queue the tests count.
std::string topOf(int rows) {
    std::string reply = "OK<<<<>>>>";
    for (int i = 0; i < rows; ++i) reply += fmt::format("{0}::Name {0}||::{0};;", i);
    return reply;
}

TEST_F(GameServerClientTest, ListsGoOneAtATimeAndAFailureHoldsUpNoOther) {
    std::vector<std::size_t> sizes;
    const auto noteSize = [&](const Users& top) { sizes.push_back(top.size()); };
    ExternalUtils::db_get_top_on_level("1", noteSize);
    ExternalUtils::db_get_top_on_level("2", noteSize);
    ExternalUtils::db_get_top_on_level("3", noteSize);
    ExternalUtils::db_get_top_global(noteSize);
    ExternalUtils::get_top("", noteSize);
    ASSERT_THAT(http->pending, SizeIs(1));

    // The list for level 1 fails outright and the one for level 2 comes with status 500. Neither
    // caller is told, but each failure frees the way for the next request.
    http->fail();
    http->answer(topOf(3), 500);
    EXPECT_EQ(http->pending.at(0).field("level"), "3");
    http->answer(topOf(25));
    EXPECT_THAT(ExternalUtils::global_top, IsEmpty());
    http->answer(topOf(25));
    http->answer("<html>Who are you?</html>");

    // Of 25 rows a level's list keeps 6 and the global list 10. The page that is no list still
    // calls back, with 0 users, and leaves global_top as it was.
    EXPECT_THAT(sizes, ElementsAre(6, 10, 0));
    EXPECT_THAT(ExternalUtils::global_top, SizeIs(10));
    EXPECT_THAT(http->pending, IsEmpty());
}

TEST_F(GameServerClientTest, AListWaitsForTheScorePostedBeforeIt) {
    // The score needs more than 32 bits and must arrive whole. Nobody has logged in yet, so a
    // default id and name go with it.
    ExternalUtils::db_send_scores(5'000'000'000, "7");
    ExternalUtils::db_get_top_on_level("7");

    ASSERT_THAT(http->pending, SizeIs(1));
    EXPECT_EQ(http->pending[0].field("facebook_id"), "0123456789");
    EXPECT_EQ(http->pending[0].field("scores"), "5000000000");
    EXPECT_THAT(http->pending[0].field("info"), testing::StartsWith("Local User||"));
    // Even a failed post lets the list go, or one lost score would hold up the lists behind it.
    http->fail();
    EXPECT_EQ(http->pending.at(0).field("command"), "get_top");
}

TEST_F(GameServerClientTest, TheDesktopPlayerReachesTheServerAsALocalUserOnly) {
    ExternalUtils::hostPage = std::make_shared<DesktopHost>();
    ExternalUtils::initialize();
    ASSERT_TRUE(serveUntil(ExternalUtils::fb_connected));
    EXPECT_EQ(ExternalUtils::me()->name, "Local User");
    ExternalUtils::db_send_scores(250, "3");

    // Both the log-in post and the score carry the same anonymous face, under the player's own id.
    std::vector<std::string> posts;
    // Answering takes the request off the queue, so its fields are read first. A reply can let
    // further requests out, hence the loop until none is left.
    while (!http->pending.empty()) {
        const auto& request = http->pending.front();
        if (request.field("command") == "update_user") {
            posts.push_back(request.field("facebook_id") + " " + request.field("info"));
        }
        http->answer("OK");
    }
    const auto local = fmt::format("{} Local User||{}", ExternalUtils::me()->id, Config::DEFAULT_PICTURE_URL);
    EXPECT_THAT(posts, ElementsAre(local, local));
}

TEST_F(GameServerClientTest, WhatIsNoFileWhereTheDesktopPlayersIdShouldBeIsKeptAsideAtOnce) {
    const platform::KeyValueStore store("local_player");
    std::filesystem::create_directories(store.folder());
    // Opening a pipe that nobody writes to blocks the reader, so reading the id without a look at
    // the file type would hang the log-in here.
    const Fifo fifo(store.folder() / "id");

    // The platform clock is frozen by the fixture, so the real one has to measure the wait.
    const auto start = std::chrono::steady_clock::now();
    ExternalUtils::hostPage = std::make_shared<DesktopHost>();
    ExternalUtils::initialize();
    ASSERT_TRUE(serveUntil(ExternalUtils::fb_connected));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(std::filesystem::symlink_status(store.folder() / "id.kept-1").type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(store.read("id"), ExternalUtils::me()->id);
}

// A link that leads nowhere is the player's too: it may lead to a disk that is not mounted yet.
TEST_F(GameServerClientTest, ALinkToNothingWhereTheDesktopPlayersIdShouldBeIsKeptAsideWithALine) {
    const platform::KeyValueStore store("local_player");
    std::filesystem::create_directories(store.folder());
    // Nothing exists at elsewhere/id. The read_symlink check below shows that the link itself was
    // moved, with its target unchanged.
    std::filesystem::create_symlink("elsewhere/id", store.folder() / "id");

    ExternalUtils::hostPage = std::make_shared<DesktopHost>();
    ExternalUtils::initialize();
    ASSERT_TRUE(serveUntil(ExternalUtils::fb_connected));
    EXPECT_EQ(std::filesystem::read_symlink(store.folder() / "id.kept-1"), "elsewhere/id");
    EXPECT_EQ(store.read("id"), ExternalUtils::me()->id);
    EXPECT_THAT(log, testing::HasSubstr("leads to elsewhere/id, which is not there"));
    EXPECT_THAT(log, testing::HasSubstr("It is kept as " + (store.folder() / "id.kept-1").string()));
}

// An editor or `echo` leaves a line break after the id, which is still the player's and their name on the lists.
// Anything else is shown and kept for them, beside what an earlier run kept, before a new id takes its place.
TEST_F(GameServerClientTest, TheDesktopPlayersIdIsReadThroughTheSpaceAroundItAndWhatIsNoIdIsKeptAside) {
    const std::string id = "a1B2c3D4e5F6g7H8i9J0";
    // An id is 20 letters or digits once the space around it is gone. The failing cases have 19
    // characters, 21, a dash among 20, none at all, or raw bytes in front. The s suffix keeps that
    // last text from ending at its leading zero byte.
    const std::pair<std::string, bool> cases[]{
        {id, true},
        {id + "\n", true},
        {id + "\r\n", true},
        {"  " + id + "\t", true},
        {id.substr(1), false},
        {id + "K", false},
        {"a1B2c3D4e5-6g7H8i9J0", false},
        {"", false},
        {"\0\xff\x1b[2J\u202e"s + id, false},
    };
    const platform::KeyValueStore store("local_player");
    for (const auto& [stored, isId] : cases) {
        SCOPED_TRACE(platform::excerpt(stored));
        std::filesystem::remove_all(store.folder());
        // With kept-1 taken, a file put aside has to go to kept-2 and must not overwrite the older
        // one.
        store.write("id.kept-1", "from an earlier run");
        store.write("id", stored);
        log.clear();

        std::string announced;
        DesktopHost desktop;
        desktop.addCallback([&](std::string_view message) {
            if (message.starts_with(protocol::ME)) {
                announced = message.substr(protocol::ME.size(), message.find("::") - protocol::ME.size());
            }
        });
        desktop.AS_Call(protocol::CHECK_LOGIN, "");
        ASSERT_TRUE(serveUntil([&] { return !announced.empty(); }));

        EXPECT_EQ(store.read("id.kept-1"), "from an earlier run");
        if (isId) {
            EXPECT_EQ(announced, id);
            EXPECT_EQ(store.read("id"), stored) << "an id is not written again";
            EXPECT_FALSE(store.read("id.kept-2"));
            EXPECT_EQ(log, "");
        } else {
            EXPECT_THAT(announced, testing::MatchesRegex("[A-Za-z0-9]{20}"));
            EXPECT_NE(announced, id);
            EXPECT_EQ(store.read("id"), announced);
            EXPECT_EQ(store.read("id.kept-2"), stored);
            EXPECT_THAT(log, testing::HasSubstr(fmt::format("'{}'", platform::excerpt(stored))));
            EXPECT_THAT(log, testing::HasSubstr((store.folder() / "id.kept-2").string()));
            EXPECT_EQ(platform::printable(log), log) << "nothing of the file reaches the terminal raw";
        }
    }
}

TEST_F(GameServerClientTest, WhatIsNoIdButCannotBeKeptAsideStaysWhereItIsWhileANewIdServesForTheRun) {
    const platform::KeyValueStore store("local_player");
    store.write("id", "not an id");
    // A link to itself where the id would go fails the move even for root, as a read-only folder does.
    std::filesystem::create_symlink("id.kept-1", store.folder() / "id.kept-1");

    ExternalUtils::hostPage = std::make_shared<DesktopHost>();
    ExternalUtils::initialize();
    ASSERT_TRUE(serveUntil(ExternalUtils::fb_connected));
    EXPECT_THAT(ExternalUtils::me()->id, testing::MatchesRegex("[A-Za-z0-9]{20}"));
    // The old text still stands, because writing the new id over it would destroy the only copy.
    EXPECT_EQ(store.read("id"), "not an id");
    EXPECT_THAT(log, testing::HasSubstr("'not an id'"));
    EXPECT_THAT(log, testing::HasSubstr("serves for this run only"));
}

TEST_F(GameServerClientTest, ReadsWhatItCanOfBrokenRows) {
    std::vector<std::string> rows;
    // The rows in turn: a whole one with a line break to trim, a blank that vanishes, Bob without
    // "||", of whom just the id 8 is left, one of separators only, which stays as an empty user,
    // and a bare id.
    for (const auto& user : ExternalUtils::parseResponseTop("7::Ann||P1::5000000000\n;;;;8::Bob::12x;;::||;;9")) {
        rows.push_back(fmt::format("{}/{}/{}/{}", user->id, user->name, user->picture, user->scores));
    }

    EXPECT_THAT(rows, ElementsAre("7/Ann/P1/5000000000", "8///0", "///0", "9///0"));
    EXPECT_THAT(http->pending, IsEmpty()) << "P1 is no web address";
    EXPECT_THAT(ExternalUtils::parseResponseTop(topOf(50'000)), SizeIs(100));
}

TEST_F(GameServerClientTest, APortraitReachesItsUserOnlyWhileThatUserIsListed) {
    const auto png = platform::Bitmap(8, 4, 0xFF00FF00).toPng();
    const auto stale = ExternalUtils::parseResponseTop("1::A||https://pics.example/1::1");
    // Listing user 1 again replaces the stale entry. Three portraits are now asked for, one for
    // the stale list and two for the fresh one, and they are answered in that order.
    const auto fresh = ExternalUtils::parseResponseTop("1::A||https://pics.example/1::1;;2::B||http://pics.example/2");
    http->answer(png);
    http->answer(png);
    http->answer("<html>");
    platform::MainQueue::finishBackgroundWork();

    EXPECT_EQ(stale[0]->sprite->numChildren(), 0);
    EXPECT_EQ(fresh[0]->sprite->width(), 8);
    EXPECT_EQ(fresh[1]->sprite->numChildren(), 0);
    EXPECT_THAT(host->received["[GAME]PICTURE LOADED"], SizeIs(1)) << "only the listed user's picture is announced";
}

TEST_F(GameServerClientTest, EveryPlaceGoesToTheLatestCaller) {
    std::vector<int> places;
    // This caller's request is answered first, with 12, yet the place must go to the callback
    // registered last.
    ExternalUtils::get_my_place([](int) { ADD_FAILURE(); });
    for (int i = 0; i < 2; ++i) ExternalUtils::get_my_place([&](int place) { places.push_back(place); });
    for (const auto* reply : {"OK<<>>12", "OK<<>>", "OK<<>>first"}) http->answer(reply);
    EXPECT_THAT(places, ElementsAre(12, 0));
}

TEST_F(GameServerClientTest, AMonthOfStatisticsRunsToTheFirstOfTheNext) {
    const int year = std::stoi(ExternalUtils::getStringDate());
    std::vector<Statistic> rows;
    ExternalUtils::db_getStatsForAMonth(12, [&](const auto& answer) { rows = answer; });

    EXPECT_EQ(http->pending.at(0).field("from"), fmt::format("{}-12-01", year));
    EXPECT_EQ(http->pending.at(0).field("to"), fmt::format("{}-01-01", year + 1));
    // Rows are parted by "||" here. The blank one is skipped, and "e" without its other fields
    // gets an empty text and a count of 0.
    http->answer("OK<<>>d::a::3||||e||");
    EXPECT_THAT(rows, ElementsAre(Statistic{"d", "a", 3}, Statistic{"e", "", 0}));
}

TEST_F(GameServerClientTest, EventsNeedAUserAndGoOutInOneBatch) {
    // Without a user this event is lost, not kept for later: the first batch holds just the event
    // that follows the INSERTED reply.
    Stats::send("DROPPED");
    ExternalUtils::db_send_scores(1);
    http->answer("INSERTED");
    pass(0.999);
    EXPECT_THAT(http->pending, IsEmpty()) << "the batch waits a whole second";
    EXPECT_EQ(flushedEvents(), "[NEW_USER]: ::1");

    logIn();
    BuildData::isIOS = true;
    player().levelSelected = 3;
    // With mission 4 already open, the start of mission 3 is reported as a replay too.
    player().unlockMission(4);
    Stats::onMissionStart();
    Stats::send(Stats::FB_INVITE_SENT, 4);
    EXPECT_EQ(flushedEvents(),
              "cIOS_MISSION_STARTED_N3_humron_sutura::1;;cIOS_MISSION_REPLAYED_N3::1;;cIOS_FB_INVITE_SENT_::4");
    pass(5);
    EXPECT_THAT(http->pending, IsEmpty());
}

TEST_F(GameServerClientTest, ALossTellsHowFarThePlayerCame) {
    logIn();
    const std::pair<double, std::string> cases[] = {{0.39, "_LESS40PERCENT"}, {0.41, "_LESS80PERCENT"}, {0.81, ""}};
    for (const auto& [progress, suffix] : cases) {
        // The front plane moves in small steps until progress just passes the wanted value: the
        // first case must stop below 0.4, where the suffix changes, and the second below 0.8. A
        // bigger step could jump the limit.
        auto& level = enterLevel(2);
        while (level.getProgress() < progress) level.scenery.bgPlaneFront->onUpdate(0.1);
        Stats::onMissionEnded();
        EXPECT_EQ(flushedEvents(), "cWEB_MISSION_FAILED_N2_humron_sutura" + suffix + "::1");
    }
}

TEST_F(GameServerClientTest, DetailedStatisticsTellMore) {
    logIn();
    const auto playAndReport = [&] {
        auto& level = enterLevel(12);
        level.levelTime = level.endTime = level.initialTime * 0.21;
        Stats::onMissionEnded();
        Stats::onCharUpgraded(*player().currentHero());
        // Of these counts just 35 and 75 are reported; 36, one past a mark, is not.
        for (const int stars : {15, 35, 36, 75, 525}) {
            player().starsCollected = stars;
            Stats::onStarCollected();
        }
        return flushedEvents();
    };

    EXPECT_EQ(playAndReport(),
              "cWEB_MISSION_COMPLETE_MORE_THAN_20_PERCENT_TIME_LEFT__N12::1;;cWEB_CHAR_UPGRADED_humron_1::1;;"
              "cWEB_STARS_COLLECTED_35_2::1;;cWEB_STARS_COLLECTED_75_2::1");
    // With the details off, the same play reports nothing but the count of 75.
    Vars::DETAILED_STATS_ENABLED = false;
    EXPECT_EQ(playAndReport(), "cWEB_STARS_COLLECTED_75_2::1");
}

}  // namespace
}  // namespace korvath::test
