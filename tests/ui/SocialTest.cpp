/*
 * Covers invitations, shares, the leaderboard and the talk with the server. Messages from the host
 * page are fed in through ExternalUtils::JS_Call, and what the game sends to it is read back from
 * a RecordingHost. Server replies come from the fake queue in most tests, while OnlineTest swaps
 * in a real transport and lets MainQueue deliver the answers between frames. A third fixture plays
 * the phone build with nobody logged in.
 */
#include <chrono>
#include <future>

#include <fmt/format.h>

#include "platform/display/Quad.h"
#include "platform/system/MainQueue.h"
#include "progression/online/ExternalUtils.h"
#include "progression/online/HostPage.h"
#include "progression/online/Protocol.h"
#include "support/LocalWebServer.h"
#include "support/RecordingHost.h"
#include "support/Rerouted.h"
#include "support/ServerProcess.h"
#include "ui/UITest.h"
#include "utils/Locale.h"

namespace korvath::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// At the hub, logged in.
class SocialTest : public UITest {
protected:
    // The host is handed to the base class, so it is in place before the login message arrives and
    // the first button is tapped.
    SocialTest() : UITest({.host = std::make_shared<RecordingHost>()}) {
        ExternalUtils::JS_Call("<me>7::Ann::");
        tap({"ui_mm_btn_play"});
    }

    /// The parameters of every such command that the host has been sent.
    static Names sent(std::string_view command) {
        // The cast relies on the host set by this fixture's constructor. A copy is returned, so a
        // list taken earlier doesn't grow with later commands, and a command never sent gives an
        // empty one.
        return static_cast<RecordingHost&>(*ExternalUtils::hostPage).received[std::string(command)];
    }

    /// Friends "F1", "F2"… with the ids 1, 2…
    void sendFriends(int count) {
        std::string list = "<fl>";
        // Friend 2 becomes "2<<>>F2<<>>||||". With a count of 0 only the heading is sent, which is
        // an empty list and not a missing one.
        for (int n = 1; n <= count; ++n) list += fmt::format("{0}<<>>F{0}<<>>||||", n);
        ExternalUtils::JS_Call(list);
        game.run(SETTLE_TIME);
    }

    bool canSend() const { return game.find<platform::Button>("ui_inv_btn_send")->enabled(); }
};

TEST_F(SocialTest, AWaitingInvitationFillsWhenTheFriendsArrive) {
    // Opened before any friends have come, so the window has to wait for them.
    tap({"ui_sm_top_btn_get_more_stars", "ui_fb_btn_invite"});
    EXPECT_EQ(stack(), (Names{HUB, "ui_invite"}));
    EXPECT_TRUE(game.isShowing("ui_inv_animation_wait"));

    // An empty list ends the wait as well, with a notice that there is nobody to invite.
    sendFriends(0);
    EXPECT_TRUE(game.isShowing("ui_inv_nobody"));
    tap({"ui_universal_btn_x", "ui_sm_top_btn_star", "ui_fb_btn_invite"});

    sendFriends(12);
    EXPECT_FALSE(game.isShowing("ui_inv_animation_wait") || game.isShowing("ui_inv_nobody"));
    const auto lastFirst = game.findAll("ui_send_contact_item");
    // Twelve friends arrived, but only ten rows are made.
    ASSERT_THAT(lastFirst, SizeIs(10));
    EXPECT_EQ(lastFirst[0]->position(), (platform::Point{337, 348}));

    // A portrait that arrives late is fitted, and outlives the row.
    const auto portrait = ExternalUtils::invitable_friends[0]->sprite;
    portrait->emplaceChild<platform::Quad>(100, 200);
    // The portrait is 200 high and is scaled to 58. Closing and opening the window again must
    // neither dispose of it nor scale it a second time.
    EXPECT_NEAR(portrait->getBounds(nullptr).height, 58, 1e-6);
    tap({"ui_universal_btn_x", "ui_sm_top_btn_star", "ui_fb_btn_invite"});
    EXPECT_NEAR(portrait->getBounds(nullptr).height, 58, 1e-6);
}

TEST_F(SocialTest, AnEmptyOfferIsAskedForOnceMoreAtEveryOpening) {
    const auto asksOnOpening = [this] {
        // Only the difference counts, as the game may have asked for friends before.
        const auto before = sent(protocol::GET_FRIENDS).size();
        tap({"ui_sm_top_btn_star", "ui_fb_btn_invite"});
        const auto asks = sent(protocol::GET_FRIENDS).size() - before;
        tap({"ui_universal_btn_x"});
        return asks;
    };
    EXPECT_EQ(asksOnOpening(), 2U) << "one ask waits for the friends, one more follows as for any short offer";
    sendFriends(0);
    EXPECT_EQ(asksOnOpening(), 2U) << "an empty list is as short";
}

TEST_F(SocialTest, EveryFifthFriendEarnsAStarOnceTheInvitationIsConfirmed) {
    // With three counted already, three more make 6, which is one star for five and a remainder of
    // 1.
    player().invitedFriendsCount = 3;
    sendFriends(4);
    tap({"ui_sm_top_btn_star", "ui_fb_btn_invite"});
    EXPECT_FALSE(canSend());
    tap({"ui_inv_btn_select"});
    // The button above has ticked all the rows, so a tap on each one unticks it, and with nobody
    // chosen nothing can be sent.
    for (const auto& row : game.findAll("ui_send_contact_item")) game.tap(*row);
    EXPECT_FALSE(canSend());

    // All four are ticked again and one is taken off, which leaves the friends 1, 2 and 3.
    tap({"ui_inv_btn_select", "ui_if_btn_to_press", "ui_inv_btn_send"});
    EXPECT_THAT(sent(protocol::TELL_FRIENDS), ElementsAre(StartsWith("1,2,3,::")));
    // The count moves to its remainder on sending, but the star waits for the host's confirmation.
    EXPECT_EQ(player().invitedFriendsCount, 1);
    EXPECT_EQ(player().starsAvailable, 0);

    ExternalUtils::JS_Call("INVITE_OK");
    // The second confirmation finds no star owed and must not pay another.
    ExternalUtils::JS_Call("INVITE_OK");
    EXPECT_EQ(game.textOf("ui_sm_top_txt_stars"), "1");
    // The notice of the new star leads on to the hero room, where it can be spent.
    tap({"ui_al_btn_ok"});
    EXPECT_EQ(stack().back(), "mc_ui_hero_room");
}

TEST_F(SocialTest, AnInvitationConfirmedDuringALevelPaysWithoutInterrupting) {
    // Five friends at once are enough for one star, whatever the remainder.
    sendFriends(5);
    tap({"ui_sm_top_btn_star", "ui_fb_btn_invite", "ui_inv_btn_select", "ui_inv_btn_send"});
    startWithoutTips(1);
    ExternalUtils::JS_Call("INVITE_OK");
    EXPECT_EQ(player().starsAvailable, 1);
    // The star is paid without its usual notice, which would cover the running level.
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(SocialTest, AWindowReachedAgainThroughOthersIsLeftOnlyOnce) {
    // The share's star leads to the hero room, and raising the level there without enough stars
    // leads back to the window this began in.
    tap({"ui_sm_top_btn_star", "ui_fb_btn_share_on_fb", "ui_al_btn_ok", "ui_al_btn_ok", "ui_hr_btn_level_up",
         "ui_al_btn_ok"});
    // The stars window was opened twice but stands in the stack once, above the hero room, so a
    // single OK leaves it.
    EXPECT_EQ(stack(), (Names{HUB, "mc_ui_hero_room", "ui_getstars"}));
    tap({"ui_universal_btn_ok", "ui_hr_btn_back"});
    EXPECT_EQ(stack(), Names{HUB});
}

TEST_F(SocialTest, SharingEarnsOneStarADay) {
    tap({"ui_sm_top_btn_star", "ui_fb_btn_share_on_fb", "ui_al_btn_cancel"});
    EXPECT_THAT(sent(protocol::SHARE), IsEmpty());

    // The first share earns the star, and cancelling its notice stays here instead of going to the
    // hero room.
    tap({"ui_fb_btn_share_on_fb", "ui_al_btn_ok", "ui_al_btn_cancel", "ui_fb_btn_share_on_fb"});
    EXPECT_EQ(game.textOf("ui_al_message_txt_"), Locale::translate("UI_ALERT_POST_ONCE"));
    tap({"ui_al_btn_ok", "ui_universal_btn_ok"});
    // The second share of the day is still sent to the host; it merely earns nothing.
    EXPECT_THAT(sent(protocol::SHARE), SizeIs(2));
    EXPECT_EQ(game.textOf("ui_sm_top_txt_stars"), "1");
    EXPECT_EQ(stack(), Names{HUB});
}

TEST_F(SocialTest, AShareOfferPostsOnlyOnOkAndWhileTicked) {
    int answers = 0;
    // The callback counts the answers, while the offer below is made without one.
    const auto offer = [&answers] { UIController::showShareAlert("place_01_lvl", [&answers] { ++answers; }); };
    UIController::showShareAlert("place_02_lvl");
    offer();
    // A single tap empties the stack down to the hub, so the two offers were never piled up.
    tap({"ui_universal_btn_x"});
    EXPECT_EQ(stack(), Names{HUB}) << "the later offer replaces the earlier";

    offer();
    // Unticking the share and then pressing OK still calls back but posts nothing. The count of 1
    // also shows that closing the earlier offer did not call back.
    tap({"ui_if_btn_share", "ui_pos_btn_ok"});
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(sent(protocol::SHARE), IsEmpty());

    offer();
    tap({"ui_pos_btn_ok"});
    EXPECT_THAT(sent(protocol::SHARE), ElementsAre(HasSubstr("achiev_icon_place_01_lvl.png")));
}

TEST_F(SocialTest, TheLeaderboardWaitsForASilentServerAndOffersNoShareOnceLeft) {
    tap({"ui_mm_btn_menu", "ui_mm_btn_leadersboard"});
    // No request has been answered yet, so the window shows its animation and dots in place of the
    // rank.
    EXPECT_TRUE(game.isShowing("ui_lb_wait_please_anima"));
    EXPECT_EQ(game.textOf("ui_lb_bg_txt_player_place"), "...");

    tap({"ui_top_btn_back"});
    while (!game.http().pending.empty()) {
        // The list gets a single leader, and every other request is told rank 2, a place that
        // could earn a share offer if the window were still open.
        const bool isTop = game.http().pending[0].field("command") == "get_top";
        game.http().answer(isTop ? "OK<<<<>>>>1::Bo||::5000000000;;" : "OK<<>>2");
    }
    EXPECT_EQ(stack(), Names{HUB});

    tap({"ui_mm_btn_menu", "ui_mm_btn_leadersboard"});
    // The answers that came after leaving were kept, so the list shows at once on the second
    // visit.
    EXPECT_FALSE(game.isShowing("ui_lb_wait_please_anima"));
    EXPECT_EQ(textsOf("ui_lb_item_txt_score"), Names{"5 000 000 000"});
}

TEST_F(SocialTest, TheGamePlaysOnWhateverTheServerAnswers) {
    // One reply stands for no answer, one is an error page, and one has status 200 but holds
    // broken UTF-8, empty fields and a hugely negative score.
    const struct {
        std::string body;
        int status;
    } replies[] = {
        {"", 0}, {"<html>Oops</html>", 500}, {"\xff<<>>\xc3<<<<>>>>::::;;\xfe::\xe2\x82||x::-1e99;;;;", 200}};
    for (const auto& reply : replies) {
        // Requests made in response to an answer are answered too, as the queue is emptied in a
        // loop. A share offer that comes up is closed, so it can't block the next taps.
        const auto answerAll = [&] {
            while (!game.http().pending.empty()) game.http().answer(reply.body, reply.status);
            game.run(SETTLE_TIME);
            if (game.isShowing("ui_post")) tap({"ui_post/ui_universal_btn_x"});
        };
        startWithoutTips(1);
        endLevel(30);
        game.run(4);
        answerAll();
        tap({"ui_universal_btn_x", "ui_mm_btn_menu", "ui_mm_btn_leadersboard"});
        answerAll();
        tap({"ui_top_btn_back"});
        EXPECT_EQ(stack(), Names{HUB});
        EXPECT_TRUE(game.isShowing("ui_sm_chs"));
    }
}

class LoggedOutPhoneTest : public UITest {
protected:
    LoggedOutPhoneTest() : UITest({.build = HarnessOptions::Build::Mobile}) {
        // With the connection marked as present, the missing login is all that stands in the way.
        ExternalUtils::internet_connection_exists = true;
    }
};

TEST_F(LoggedOutPhoneTest, EverySocialFeatureAsksToLogInAndGrantsNothing) {
    const auto declineLogIn = [this] {
        EXPECT_EQ(game.textOf("ui_al_message_txt_"), Locale::translate("UI_ALERT_NO_FACEBOOK"));
        tap({"ui_al_btn_cancel"});
    };
    tap({"ui_mm_btn_leadersboard"});
    declineLogIn();
    // Sharing asks for the login only after its own question is confirmed, whereas inviting asks
    // straight away.
    tap({"ui_mm_btn_play", "ui_sm_top_btn_star", "ui_fb_btn_share_on_fb", "ui_al_btn_ok"});
    declineLogIn();
    tap({"ui_fb_btn_invite"});
    declineLogIn();
    EXPECT_EQ(stack(), Names{HUB});
    // A share that was declined must not use up the day's star.
    EXPECT_TRUE(player().canIGetStarForPost());
}

/// The desktop game, talking to the real server over HTTP.
class OnlineTest : public UITest {
protected:
    /// Sends on what the game asked at start-up, and all that it asks from now on.
    void connectTo(const std::string& server, std::optional<std::chrono::milliseconds> patience = {}) {
        const auto network = std::make_shared<Rerouted>(server, patience);
        // The waiting requests are moved out in one go, so the fake queue is empty while they are
        // sent on, each with its own reply handler.
        for (auto& [request, onReply] : std::exchange(game.http().pending, {})) network->send(request, onReply);
        // From here on new requests go to the network and no longer reach the fake queue.
        platform::Http::setTransport(network);
    }

    /// Plays on, giving the network real time, until something shows at `path`.
    bool waitFor(std::string_view path) {
        // Game time alone can run far faster than the network, so each round first waits up to a
        // hundredth of a second for work on the main queue. The wait ends with false once the
        // limit of 30 is reached.
        return game.runUntil(
            [&] {
                platform::MainQueue::waitForWork(0.01);
                return game.isShowing(path);
            },
            30);
    }
};

TEST_F(OnlineTest, AWonMissionsScoreComesBackInTheLevelTopAndTheLeaderboard) {
    // Declared before the server, so the folder is removed only after the process that uses it.
    const TemporaryDataHome serverHome;
    const ServerProcess server(serverHome.path() / "server.db");
    connectTo(server.url());
    const std::string myName = "Local User";
    // The rival is entered after connecting, so the score reaches this server. It exceeds 32 bits,
    // and later checks read it back digit for digit.
    ExternalUtils::updateUser("", "rival", "Rival||", 5'000'000'000);

    startWithoutTips(1);
    endLevel(30);
    game.run(3);
    ASSERT_TRUE(waitFor("ui_lc_leader_slot"));
    // The rival has only an overall score, so the player leads the level's list but comes second
    // on the leaderboard.
    EXPECT_EQ(textsOf("ui_lb_item_txt_name").at(0), myName);
    EXPECT_EQ(textsOf("ui_lb_item_txt_score").at(0), game.textOf("ui_lc_txt_level_score"));
    EXPECT_EQ(game.textOf("ui_post_txt_"), Locale::translate("SHARE_WINDOW_place_01_lvl"));

    tap({"ui_pos_btn_ok", "ui_universal_btn_x", "ui_mm_btn_menu", "ui_mm_btn_leadersboard"});
    ASSERT_TRUE(waitFor("ui_lb_item") && waitFor("ui_post"));
    EXPECT_EQ(textsOf("ui_lb_item_txt_name"), (Names{"1. Rival", "2. " + myName}));
    EXPECT_EQ(textsOf("ui_lb_item_txt_score"), (Names{"5 000 000 000", game.textOf("ui_sm_top_txt_score")}));
    EXPECT_EQ(game.textOf("ui_lb_bg_txt_player_place"), "Your rank: 2");
    EXPECT_EQ(game.textOf("ui_post_txt_"), Locale::translate("SHARE_WINDOW_place_02_global"));
}

TEST_F(OnlineTest, NoServerThatIsAbsentBabblingOrSilentHoldsUpTheGame) {
    std::promise<void> release;
    httplib::Server silent;
    // The handlers share one future, so a single set_value at the end releases them all. Until
    // then they answer nothing for up to a minute.
    silent.Post("/db.php", [released = release.get_future().share()](const auto&, auto&) {
        released.wait_for(std::chrono::minutes(1));
    });
    httplib::Server babbling;
    babbling.Post("/db.php", [](const auto&, auto& response) {
        // Amid broken text and rows with missing parts, the last row is whole enough to be listed.
        response.body = "\xff<<>>\xc3<<<<>>>>::\xfe||::;;x::-1e99;;9::<me>||http://127.0.0.1:1/p::99999999999;;";
    });
    // Declared after the servers and the promise that they use, and so torn down before them.
    const LocalWebServer quiet(silent);
    const LocalWebServer noisy(babbling);

    // Nothing is refused: the answers, if any, only come in between frames.
    const auto settle = [this] {
        // The condition is never met on purpose, so the game plays on for the whole second.
        game.runUntil(
            [] {
                platform::MainQueue::waitForWork(0.01);
                return false;
            },
            1);
        if (game.isShowing("ui_post")) tap({"ui_post/ui_universal_btn_x"});
    };
    // The silent server comes last, as the scores that it never takes would hold up the lists of any after it.
    const std::string absent = "http://127.0.0.1:1";
    for (const auto& server : {absent, noisy.url(), quiet.url()}) {
        // With an hour's patience, a timeout of the transport can't be what lets the game go on
        // within the limit below.
        connectTo(server, std::chrono::hours(1));
        const auto start = std::chrono::steady_clock::now();
        startWithoutTips(1);
        endLevel(30);
        game.run(4);
        settle();
        tap({"ui_universal_btn_x", "ui_mm_btn_menu", "ui_mm_btn_leadersboard"});
        settle();
        // The babbler's list, such as it is, is shown, and shown again while the silent server keeps its peace.
        EXPECT_EQ(game.isShowing("ui_lb_item"), server != absent) << server;
        tap({"ui_top_btn_back"});

        EXPECT_EQ(stack(), Names{HUB});
        // Measured by the real clock, as game time would not show that a frame was held up by the
        // network.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << server;
    }
    // Lets the waiting handlers return, so that the silent server can shut down without sitting
    // out their minute.
    release.set_value();
}

}  // namespace
}  // namespace korvath::test
