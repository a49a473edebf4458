/*
 * Checks how ExternalUtils deals with the social network in its two forms. In the first a test
 * passes message strings to ExternalUtils::JS_Call() and looks at the callbacks and at what host
 * received. In the second PhoneTest puts a ScriptedSdk behind FaceBookMobile, and time has to pass
 * before the commands take effect.
 */
#include <fmt/format.h>

#include "config/Config.h"
#include "platform/net/Browser.h"
#include "platform/system/Device.h"
#include "progression/ProfileFixture.h"
#include "progression/ScriptedSdk.h"
#include "progression/online/FaceBookMobile.h"

namespace korvath::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using SocialBridgeTest = ProfileFixture;

TEST_F(SocialBridgeTest, AnInvitationIsRewardedOnceAndItsFriendsLeaveTheOffer) {
    logIn();
    std::vector<Users> offers;
    ExternalUtils::fb_get_invitable_friends([&](const Users& offer) { offers.push_back(offer); });
    ExternalUtils::fb_get_invitable_friends();

    // "<<>>" parts the fields of a friend and "||||" ends the entry. The first entry has an empty
    // id and must be dropped, which leaves the 15 from A to O.
    std::string list = "<fl><<>>no id<<>>||||";
    for (char id = 'A'; id <= 'O'; ++id) list += fmt::format("{}<<>>Name<<>>||||", id);
    ExternalUtils::JS_Call(list);
    ExternalUtils::JS_Call(list);
    // The list came twice, but the waiting callback is used up by the first.
    ASSERT_THAT(offers, ElementsAre(SizeIs(15)));

    int rewards = 0;
    // Places 0 and 2 of the offer are A and C, which the host gets as "A,C,".
    ExternalUtils::fb_invite_friends({offers[0][0], offers[0][2]}, [&] { ++rewards; });
    EXPECT_THAT(host->received["tell_friends"], ElementsAre(testing::StartsWith("A,C,::")));
    ExternalUtils::JS_Call("<share_canceled>");
    EXPECT_EQ(rewards, 0);
    ExternalUtils::JS_Call("INVITE_OK");
    // The second confirmation, with or without brackets, finds no invitation waiting and earns
    // nothing.
    ExternalUtils::JS_Call("<INVITE_OK>");
    EXPECT_EQ(rewards, 1);
    // Without A and C there are 13 friends left, and the offer shows the first ten of them: B and
    // D to L.
    EXPECT_THAT(idsOf(ExternalUtils::invitable_friends), ElementsAre("B", "D", "E", "F", "G", "H", "I", "J", "K", "L"));
}

TEST_F(SocialBridgeTest, ANameIsNeverASignal) {
    std::vector<std::string> heard;
    // Every callback that a signal could set off is in place, so silence below means that the name
    // was not taken for one.
    ExternalUtils::cb_border_update = [&](int width) { heard.push_back(std::to_string(width)); };
    ExternalUtils::fb_login([&] { heard.push_back("login"); });
    ExternalUtils::fb_invite_friends({}, [&] { heard.push_back("invite"); });
    ExternalUtils::fb_share("", "", "", "", "", [&] { heard.push_back("share"); });

    const std::string signals = "INVITE_OK SHARE_PASSED LOGIN_CONNECTED";
    for (const auto& name : {signals, std::string("<border>9")}) {
        ExternalUtils::JS_Call("<me>1::" + name + "::");
        ExternalUtils::JS_Call("<fl>2<<>>" + name + "<<>>||||");
        EXPECT_EQ(ExternalUtils::me()->name, name);
        EXPECT_EQ(ExternalUtils::all_invitable.at(0)->name, name);
    }
    EXPECT_THAT(heard, IsEmpty());

    // The counter-check: the same words as a message of their own do reach the callbacks, three of
    // them from one string.
    ExternalUtils::JS_Call(signals);
    ExternalUtils::JS_Call("<border>120");
    EXPECT_THAT(heard, ElementsAre("invite", "share", "login", "120"));
}

// Turns the game into a phone version whose network is the scripted one. The manufacturer outlives
// the test, so the destructor puts it back for those that follow.
class PhoneTest : public ProfileFixture {
protected:
    PhoneTest() {
        BuildData::isMobile = true;
        FaceBookMobile::FB_Object = sdk;
        platform::Device::setManufacturer("iOS");
    }

    ~PhoneTest() override { platform::Device::setManufacturer("Linux"); }

    // 51 ms, just past the 50 ms mark that the test below approaches with its 40 and 11 ms.
    static void runCommands() { pass(0.051); }

    std::shared_ptr<ScriptedSdk> sdk = std::make_shared<ScriptedSdk>();
};

TEST_F(PhoneTest, AnOpenSessionLogsInAndFetchesTheFriends) {
    sdk->hasSession = true;
    int logins = 0;
    ExternalUtils::initialize([&] { ++logins; });
    pass(0.04);
    EXPECT_FALSE(ExternalUtils::fb_connected());
    pass(0.011);
    runCommands();

    EXPECT_TRUE(sdk->isInitialized);
    // The session that was already open is used, and no second one is asked for.
    EXPECT_EQ(sdk->sessionsOpened, 0);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(http->pending.at(1).field("info"), "Ann||");
    EXPECT_THAT(idsOf(ExternalUtils::invitable_friends), ElementsAre("A", "B"));
}

TEST_F(PhoneTest, TheGateAsksForAConnectionAndThenForALogIn) {
    std::string alerts;
    ExternalUtils::Callback yes;
    ExternalUtils::showNoInternetAlert = [&] { alerts += "offline "; };
    ExternalUtils::showNoFacebookAlert = [&](auto onYes, auto) { alerts += "login ", yes = onYes; };
    sdk->sessionResult = {.error = "refused"};
    ExternalUtils::initialize([&] { alerts += "refused "; });
    runCommands();

    // Two calls are made in each state, yet the expected text has one alert for each: the
    // connection is asked for first, the log-in once there is one.
    for (const bool isOnline : {false, true}) {
        ExternalUtils::internet_connection_exists = isOnline;
        EXPECT_FALSE(ExternalUtils::checkFacebook(false, false));
        EXPECT_FALSE(ExternalUtils::checkFacebook());
    }
    // An assertion, because without the log-in alert there would be no answer in yes to call
    // below.
    ASSERT_EQ(alerts, "refused offline login ");

    sdk->sessionResult = {.success = true};
    yes();
    runCommands();
    EXPECT_TRUE(ExternalUtils::checkFacebook());
}

TEST_F(PhoneTest, OnlyADialogThatWentThroughIsConfirmed) {
    ExternalUtils::initialize();
    // An id confirms both dialogs, while an error or a cancelled dialog confirms neither. An empty
    // result is enough for an invitation but not for a share.
    const std::pair<SocialSdk::DialogResult, std::string> cases[] = {{{.params = "id=1"}, "invited shared "},
                                                                     {{.params = "error_message=no"}, ""},
                                                                     {{.cancel = true}, ""},
                                                                     {{}, "invited "}};
    for (const auto& [result, expected] : cases) {
        std::string confirmed;
        sdk->dialogResult = result;
        ExternalUtils::fb_invite_friends({std::make_shared<User>("A", "", "")}, [&] { confirmed += "invited "; });
        ExternalUtils::fb_share("Title", "", "Text", "", "https://pics.example/p", [&] { confirmed += "shared "; });
        runCommands();
        EXPECT_EQ(confirmed, expected);
    }

    EXPECT_EQ(sdk->dialogs["apprequests"]["to"], "A,");
    EXPECT_EQ(sdk->dialogs["feed"]["name"], "Title");
    EXPECT_EQ(sdk->dialogs["feed"]["description"], "Text");
    EXPECT_EQ(sdk->dialogs["feed"]["picture"], "https://pics.example/p");
}

TEST_F(PhoneTest, APostLinksToTheGamesOwnPageInTheFieldThatTheDeviceReads) {
    const auto feedOn = [this](const char* manufacturer) {
        platform::Device::setManufacturer(manufacturer);
        // The device has to be detected again after each change of manufacturer.
        BuildData::detectDevice();
        ExternalUtils::fb_share("Title", "", "Text", "https://elsewhere.example", "");
        runCommands();
        return sdk->dialogs["feed"];
    };
    auto feed = feedOn("iOS");
    // iOS reads "url" and Android "link". In neither does the address that was passed in appear.
    EXPECT_FALSE(feed.contains("link"));
    EXPECT_EQ(feed["url"], Config::EXT_URL_KORVATH_FACEBOOK);
    feed = feedOn("Android");
    EXPECT_FALSE(feed.contains("url"));
    EXPECT_EQ(feed["link"], fmt::format("{}/{}/", Config::FB_APPS_URL, Config::FB_APP_ID));
}

TEST_F(PhoneTest, RatingOpensTheDevicesOwnStore) {
    std::vector<std::string> opened;
    platform::Browser::setOpener([&](const std::string& url) { opened.push_back(url); });
    ExternalUtils::showRateAlert = [](const auto& yes) { yes(); };

    for (const bool isIOS : {true, false}) {
        BuildData::isIOS = isIOS;
        ExternalUtils::rate();
    }
    // Off the phone rate() opens nothing, so the list below has just two entries.
    BuildData::isMobile = false;
    ExternalUtils::rate();

    EXPECT_THAT(opened, ElementsAre(testing::MatchesRegex("itms-apps://.+/app/id.+"),
                                    testing::MatchesRegex(R"(market://details\?id=.+&reviewId=0)")));
    // The opener refers to the local list and must be gone before that list is.
    platform::Browser::setOpener({});
}

}  // namespace
}  // namespace korvath::test
