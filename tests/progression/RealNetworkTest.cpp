/*
 * Runs the client over real HTTP, against a server process of its own or a small local web server,
 * with Rerouted sending the requests there. The fixture's fake transport is replaced before the
 * client starts. Replies arrive in their own time, so the tests wait with serveUntil() or
 * answerTo() before they check.
 */
#include "platform/system/Device.h"
#include "progression/ProfileFixture.h"
#include "progression/ScriptedSdk.h"
#include "progression/online/DesktopHost.h"
#include "progression/online/FaceBookMobile.h"
#include "support/LocalWebServer.h"
#include "support/Rerouted.h"
#include "support/ServerProcess.h"
#include "support/Waiting.h"

namespace korvath::test {
namespace {

using testing::ElementsAre;

class RealNetworkTest : public ProfileFixture {
protected:
    // Clears the client but not the disk, so a second call acts as a restart by the same player. A
    // failed ASSERT here leaves just this helper, not the test that called it.
    static void startOnDesktop() {
        ExternalUtils::reset();
        ExternalUtils::hostPage = std::make_shared<DesktopHost>();
        ExternalUtils::initialize();
        ASSERT_TRUE(serveUntil(ExternalUtils::fb_connected));
    }
};

TEST_F(RealNetworkTest, TheDesktopPlayerIsListedOnceAndByNameAcrossRestarts) {
    const ServerProcess server(home.path() / "server.db");
    platform::Http::setTransport(std::make_shared<Rerouted>(server.url()));

    // The L gives both numbers one type, which the braced list needs.
    for (const std::int64_t score : {5'000'000'000, 40L}) {
        startOnDesktop();
        ExternalUtils::db_send_scores(score);
        ExternalUtils::db_send_scores(score / 10, "3");

        const auto top = answerTo<Users>([](auto done) { ExternalUtils::db_get_top_on_level("3", done); });
        ASSERT_THAT(idsOf(top), ElementsAre(ExternalUtils::me()->id));
        EXPECT_EQ(top[0]->name, "Local User");
        // The second run posts only 40 / 10 = 4 for this level, so the better 500,000,000 of the
        // first run has to stay.
        EXPECT_EQ(top[0]->scores, 500'000'000);
    }
    EXPECT_EQ(answerTo<Users>(ExternalUtils::db_get_top_global).at(0)->scores, 5'000'000'000);
    EXPECT_EQ(answerTo<int>(ExternalUtils::get_my_place), 1);

    ExternalUtils::fb_share("", "", "", "", "", [] { ADD_FAILURE() << "Nothing was posted"; });
    ExternalUtils::fb_invite_friends({}, [] { ADD_FAILURE() << "Nobody was invited"; });
    EXPECT_TRUE(answerTo<Users>(ExternalUtils::fb_get_invitable_friends).empty());
}

TEST_F(RealNetworkTest, AndroidAsksTheGraphHostAndKeepsTheTokenOutOfTheLog) {
    const auto sdk = std::make_shared<ScriptedSdk>();
    httplib::Server graph;
    // The optional group tells the two paths apart: matched, it is the friends list, otherwise the
    // user. A wrong token leaves the body empty, and the wait below would then fail.
    graph.Get("/v2.4/me(/invitable_friends)?", [&](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("access_token") == sdk->accessToken()) {
            response.body = request.matches[1].matched ? sdk->friends : ScriptedSdk::ME;
        }
    });
    // Declared after graph and sdk, so it is destroyed before the objects it serves from.
    const LocalWebServer server(graph);
    platform::Http::setTransport(std::make_shared<Rerouted>(server.url()));

    BuildData::isMobile = true;
    platform::Device::setManufacturer("Android");
    FaceBookMobile::FB_Object = sdk;
    sdk->hasSession = true;
    ExternalUtils::initialize([] { ADD_FAILURE() << "Only the user's arrival marks this log-in"; });
    // Set back before the ASSERT below can leave the test early.
    platform::Device::setManufacturer("Linux");

    ASSERT_TRUE(serveUntil([] {
        // The fixture froze the clock, so anything the client times moves on only if each round of
        // waiting advances it.
        platform::Clock::advance(0.05);
        return !ExternalUtils::all_invitable.empty();
    }));
    EXPECT_EQ(ExternalUtils::me()->name, "Ann");
    EXPECT_THAT(idsOf(ExternalUtils::all_invitable), ElementsAre("A", "B"));
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("GOT ME!!!77"), testing::Not(testing::HasSubstr("s3cret"))));
}

}  // namespace
}  // namespace korvath::test
