/*
 * Turns the game's social requests into text commands for the other end of the bridge, and turns
 * the messages that come back into users, offers and callbacks. A request parks its callback in
 * the session and then goes out through FB_Call; JS_Call sorts the reply later and picks that
 * callback up. Friend lists live in static members, while the user, the callbacks and the queued
 * commands live in a session that reset replaces as a whole. A user must have arrived through onMe
 * before friends can be asked for.
 */
#include "progression/online/SocialBridge.h"

#include <algorithm>
#include <deque>
#include <utility>

#include <fmt/format.h>

#include "app/BuildData.h"
#include "platform/system/Timer.h"
#include "progression/online/FaceBookMobile.h"
#include "progression/online/GameServerClient.h"
#include "progression/online/HostPage.h"
#include "progression/online/Protocol.h"
#include "utils/Locale.h"
#include "utils/Utils.h"
#include "vq/VQUtils.h"

namespace korvath {

namespace {

using protocol::Pieces;
using vq::VQUtils;

constexpr double MOBILE_COMMAND_DELAY_SECONDS = 0.05;
constexpr std::size_t MAX_LOGGED_BYTES = 300;

struct Command {
    std::string name;
    std::string parameter;
};

/// Who is logged in and what is under way. Timers are tied to it, so replacing it drops them all.
struct Session : platform::Disposable {
    std::shared_ptr<User> me;
    SocialBridge::Callback fb_login_callback;
    SocialBridge::Callback fb_share_passed_callback;
    SocialBridge::Callback fb_invite_callback;
    // Set while a friend list is on its way. A later request with a callback of its own replaces
    // this one.
    SocialBridge::OnFriends waitingForFriends;
    std::deque<Command> commands;
};

std::shared_ptr<Session> session = std::make_shared<Session>();

/// Takes a copy, since a callback may replace itself.
void run(SocialBridge::Callback callback) {
    if (callback) callback();
}

/// A failure at the other end of the bridge, or in a listener, is not allowed to stop the game.
void logFailureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Utils::log(fmt::format("Error: {}", error.what()));
    }
}

/// Log lines quote names and server replies, which must neither flood nor steer the terminal.
std::string printable(std::string_view text) {
    // The cut comes first, so the replacement touches at most 300 bytes however long the reply
    // was.
    std::string line(text.substr(0, MAX_LOGGED_BYTES));
    // The character is taken as unsigned so that the bytes of accented letters, which may be
    // negative as plain char, do not count as control characters.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    return line;
}

// FB_Call starts one timer for each command it queues, so there is an entry to take whenever this
// runs. Taking the front keeps the order of the calls whichever timer fires. The command leaves
// the queue before it is carried out, so one that fails is logged and not tried again.
void runOldestCommand() {
    const Command command = std::move(session->commands.front());
    session->commands.pop_front();
    logFailureOf([&] { FaceBookMobile::call(command.name, command.parameter); });
}

// Offers the first friends of the full list who have not been invited yet, up to the maximum. With
// twelve friends, three of them invited, the other nine are offered.
void renewOffer() {
    Users& offer = SocialBridge::invitable_friends;
    offer.clear();
    for (const auto& user : SocialBridge::all_invitable) {
        if (offer.size() < SocialBridge::MAX_FRIENDS_ON_OFFER && !SocialBridge::invited_friends.getItemById(user->id)) {
            offer.push_back(user);
        }
    }
}

void tellOfOffer(const SocialBridge::OnFriends& callback) {
    // The callback gets a copy, which stays as it is even if the callback renews the offer.
    if (callback) logFailureOf([&] { callback(Users(SocialBridge::invitable_friends)); });
}

void onBorder(std::string message) {
    // The marker may stand anywhere in the message, and what is left after cutting it out is read
    // as the number. JS_Call has checked that the marker is there; without it, erase would throw.
    message.erase(message.find(protocol::BORDER), protocol::BORDER.size());
    if (SocialBridge::cb_border_update) SocialBridge::cb_border_update(protocol::toInteger<int>(message));
}

void onInvitationConfirmed() {
    // The callback grants stars, so a repeated confirmation must not find it again.
    run(std::exchange(session->fb_invite_callback, nullptr));
    // Emptying the pending list while moving it over means that a second confirmation adds nobody
    // twice. The offer is renewed afterwards, because it leaves out those who are in
    // invited_friends.
    for (auto& user : std::exchange(SocialBridge::friends_in_inviting, {})) {
        SocialBridge::invited_friends.add(std::move(user));
    }
    renewOffer();
}

// One message may carry several signals, so the checks are not exclusive. The two refusals must
// match the whole message, while the others may be part of a longer one.
void onSignal(std::string_view message) {
    if (VQUtils::contains(message, protocol::INVITE_OK)) onInvitationConfirmed();
    if (VQUtils::contains(message, protocol::SHARE_PASSED)) run(session->fb_share_passed_callback);

    const bool isConnected = VQUtils::contains(message, protocol::LOGIN_CONNECTED);
    // This does nothing until onMe has set the user, which is why onMe asks again on mobile
    // builds.
    if (isConnected) SocialBridge::fb_get_invitable_friends();
    if (isConnected || message == protocol::LOGIN_REFUSED || message == protocol::LOGIN_REFUSED_BY_NETWORK) {
        // A refusal runs the callback too, so the listener has to ask fb_connected how it went.
        // The callback stays in place and runs again on the next answer.
        run(session->fb_login_callback);
    }
}

void onMe(std::string_view text) {
    const Pieces fields(text, "::");
    // Nobody without an id: the log-in post would rename the record that every anonymous player shares.
    if (fields[0].empty()) return;

    // From here on fb_connected is true, which the friend request at the end of this function
    // relies on. A text of "7::Ann::p" gives id 7, name Ann and picture p, and the server is sent
    // "Ann||p".
    const auto me = session->me = std::make_shared<User>(fields[0], fields[1], fields[2]);
    GameServerClient::facebook_user_id = me->id;
    SocialBridge::FB_Call(fmt::format("GOT ME!!!{} >>> {}", me->id, me->name));
    GameServerClient::updateUser("", me->id, me->name + "||" + me->picture);
    if (BuildData::isMobile) SocialBridge::fb_get_invitable_friends();
}

void onFriendList(std::string_view text) {
    SocialBridge::FB_Call("GOT <fl>!!!");
    // Both lists are emptied first, so a new list replaces the old one instead of adding to it.
    GameServerClient::utility_list.clear();
    SocialBridge::all_invitable.clear();

    // Entries are parted by "||||" and their fields by "<<>>": "1<<>>Ann<<>>p||||2<<>>Bob<<>>q"
    // gives two users. An entry without an id is skipped.
    for (const auto& entry : Pieces(text, "||||")) {
        const Pieces fields(entry, "<<>>");
        if (fields[0].empty()) continue;
        const auto user = std::make_shared<User>(fields[0], fields[1], fields[2]);
        SocialBridge::all_invitable.push_back(user);
        // The same User object goes into both lists and to the picture loader, so a change made
        // through one is seen through the others.
        GameServerClient::utility_list.add(user);
        GameServerClient::loadPicture(user);
    }

    SocialBridge::invitable_friends = SocialBridge::all_invitable;
    // The waiting callback is taken out before it runs, so it may ask for friends again without
    // being called twice for this list.
    tellOfOffer(std::exchange(session->waitingForFriends, nullptr));
}

}  // namespace

std::shared_ptr<User> SocialBridge::me() {
    return session->me;
}

void SocialBridge::connect() {
    if (BuildData::isMobile) {
        FaceBookMobile::initialize();
        FaceBookMobile::call_responses = JS_Call;
    } else if (hostPage) {
        hostPage->addCallback(JS_Call);
    }
}

void SocialBridge::checkLogin(Callback callback) {
    // Shares its slot with fb_login, so whichever of the two is called later replaces the callback
    // of the earlier one.
    session->fb_login_callback = std::move(callback);
    FB_Call(protocol::CHECK_LOGIN);
}

bool SocialBridge::checkFacebook(bool propose, bool alert_internet) {
    if (!BuildData::isMobile) return true;
    // The connection is tested before the log-in, so a player who is offline is not asked to log
    // in.
    if (!internet_connection_exists) {
        if (alert_internet) run(showNoInternetAlert);
        return false;
    }
    if (fb_connected()) return true;
    if (propose && showNoFacebookAlert) showNoFacebookAlert([] { fb_login(); }, nullptr);
    return false;
}

void SocialBridge::fb_login(Callback callback) {
    session->fb_login_callback = std::move(callback);
    FB_Call(protocol::DO_LOGIN);
}

void SocialBridge::fb_get_invitable_friends(OnFriends callback) {
    // Without a user the callback is dropped, neither run nor kept.
    if (!fb_connected()) return;

    renewOffer();
    // An empty list counts as not yet known, so a player without friends to invite causes a new
    // request on each call.
    if (!all_invitable.empty()) return tellOfOffer(callback);

    // A call without a callback leaves an earlier one waiting.
    if (callback) session->waitingForFriends = std::move(callback);
    FB_Call(protocol::GET_FRIENDS);
}

void SocialBridge::fb_invite_friends(Users friend_list, Callback passed_callback) {
    // The callback and the friends are stored before the command goes out, so that even an answer
    // given during the call finds them.
    session->fb_invite_callback = std::move(passed_callback);
    friends_in_inviting = std::move(friend_list);

    std::string ids;
    // Each id is followed by a comma, the last one included: friends 7 and 9 give "7,9,".
    for (const auto& user : friends_in_inviting) ids += user->id + ",";
    FB_Call(protocol::TELL_FRIENDS, fmt::format("{}::{}::{}", ids, Locale::translate("FB_INVITE_MESSAGE_HEADER", true),
                                                Locale::translate("FB_INVITE_MESSAGE", true)));
}

void SocialBridge::fb_share(std::string_view name, std::string_view caption, std::string_view description,
                            std::string_view link, std::string_view picture_url, Callback passed_callback) {
    session->fb_share_passed_callback = std::move(passed_callback);
    FB_Call(protocol::SHARE, fmt::format("{}::{}::-::{}::{}::{}", caption, description, link, picture_url, name));
}

void SocialBridge::JS_LOG(std::string_view message) {
    FB_Call(fmt::format("[GAME]{}", message));
}

void SocialBridge::FB_Call(std::string_view command, std::string_view param) {
    Utils::log(fmt::format("[FB_CALL Command: ]{}", printable(command)));
    if (BuildData::isMobile) {
        // The strings are copied because the views may be gone by the time the timer fires.
        session->commands.push_back({std::string(command), std::string(param)});
        platform::Timer::once(session, MOBILE_COMMAND_DELAY_SECONDS, runOldestCommand);
    } else if (hostPage) {
        logFailureOf([&] { hostPage->AS_Call(command, param); });
    }
}

void SocialBridge::JS_Call(std::string_view message) {
    // Messages that carry people's names come first, so that no name is ever taken for a signal.
    if (message.starts_with(protocol::ME)) return onMe(message.substr(protocol::ME.size()));
    if (message.starts_with(protocol::FRIEND_LIST)) return onFriendList(message.substr(protocol::FRIEND_LIST.size()));
    if (VQUtils::contains(message, protocol::BORDER)) return onBorder(std::string(message));
    onSignal(message);
}

void SocialBridge::reset() {
    // The new session is in place before the old one is disposed, so whatever runs during disposal
    // already sees a fresh state. Queued commands go with the old session and its timers.
    std::exchange(session, std::make_shared<Session>())->dispose();
    FaceBookMobile::reset();
    hostPage = nullptr;
    internet_connection_exists = true;
    showNoInternetAlert = nullptr;
    showNoFacebookAlert = nullptr;
    cb_border_update = nullptr;
    all_invitable.clear();
    invitable_friends.clear();
    invited_friends.clear();
    friends_in_inviting.clear();
}

}  // namespace korvath
