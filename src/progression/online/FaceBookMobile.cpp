/*
 * Takes the bridge's text commands through `call`, runs them on the phone's social library and
 * hands the answers back as tagged texts through `callExternal`. Logging in comes first on
 * Android, since it yields the token that the graph host's addresses need; elsewhere the library
 * answers the same questions itself. Both ways end in the same two parsers, `processResponseMe`
 * and `processResponseInvitable`. The private steps use `FB_Object` unchecked and rely on `call`
 * having tested it.
 */
#include "progression/online/FaceBookMobile.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/BuildData.h"
#include "config/Config.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "progression/online/Protocol.h"
#include "vq/VQUtils.h"

namespace korvath {

namespace {

using Json = nlohmann::json;
using protocol::Pieces;

constexpr std::string_view GRAPH_VERSION = "v2.4";
constexpr std::string_view GRAPH_QUERY =
    "&debug=all&fields=id%2Cname%2Cpicture&format=json&method=get&pretty=0&suppress_http_code=1";

/// Requests to the graph host are tied to it.
std::shared_ptr<platform::Disposable> session = std::make_shared<platform::Disposable>();

/// The text at `path`, or "". Whatever could pass for one of the bridge's separators is blanked.
std::string textAt(const Json& record, const char* path) {
    const Json::json_pointer pointer(path);
    if (!record.contains(pointer) || !record[pointer].is_string()) return "";

    auto text = record[pointer].get<std::string>();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A colon stays only with a character before it and one other than a colon after it. So
        // "a::b" becomes "a :b", and a colon at either end is blanked, where it would run into the
        // "::" placed beside it.
        const bool isLoneColon = i > 0 && i + 1 < text.size() && text[i + 1] != ':';
        if (vq::VQUtils::contains("<>|", {&text[i], 1}) || (text[i] == ':' && !isLoneColon)) text[i] = ' ';
    }
    return text;
}

// A missing field leaves an empty piece, so the others keep their positions: id 42 without a name
// gives "42::::" and then the picture.
std::string describe(const Json& person, std::string_view separator) {
    return fmt::format("{1}{0}{2}{0}{3}", separator, textAt(person, "/id"), textAt(person, "/name"),
                       textAt(person, "/picture/data/url"));
}

bool reportsError(const std::string& params) {
    return vq::VQUtils::contains(params, "error_message");
}

}  // namespace

void FaceBookMobile::initialize() {
    if (!FB_Object) return;
    FB_Object->enableLog();
    FB_Object->init(std::string(Config::FB_APP_ID));
}

void FaceBookMobile::call(std::string_view command, std::string_view params) {
    if (!FB_Object) return;
    if (command == protocol::CHECK_LOGIN) return checkLogin();
    if (command == protocol::DO_LOGIN) return login();
    if (command == protocol::GET_FRIENDS) return requestInvitable();
    if (command == protocol::TELL_FRIENDS) return processTellFriends(params);
    if (command == protocol::SHARE) return share(params);
}

void FaceBookMobile::reset() {
    // The new session is in place before the old one is disposed of, which drops the log-in answer
    // and the graph host's replies. Answers to `graphRequest` and `webDialog` are not tied to it;
    // they come to nothing because `call_responses` is cleared below.
    std::exchange(session, std::make_shared<platform::Disposable>())->dispose();
    FB_Object = nullptr;
    call_responses = nullptr;
    access_token.clear();
}

void FaceBookMobile::checkLogin() {
    // Android needs the token, which only opening the session yields.
    if (!FB_Object->isSessionOpen() || BuildData::isAndroid) return login();
    callExternal(protocol::LOGIN_CONNECTED);
    requestMe();
}

void FaceBookMobile::login() {
    // The guard matters: `onSessionOpened` uses `FB_Object`, which `reset` sets to null.
    FB_Object->openSession({"public_profile"}, platform::Tie(session).guard(onSessionOpened));
}

void FaceBookMobile::onSessionOpened(const SocialSdk::SessionResult& result) {
    // Stored before `requestMe`, which puts it in the address on Android.
    access_token = FB_Object->accessToken();
    if (result.success) {
        requestMe();
        // Android sends no such message: there the `ME` message alone tells of success.
        if (!BuildData::isAndroid) callExternal(protocol::LOGIN_CONNECTED);
    } else if (!result.error.empty()) {
        // A failure without an error text is passed over in silence.
        callExternal(protocol::LOGIN_REFUSED);
    }
}

void FaceBookMobile::requestMe() {
    if (BuildData::isAndroid) return getFromGraphHost("me", processResponseMe);
    FB_Object->graphRequest("me/?fields=name,id,picture", processResponseMe);
}

void FaceBookMobile::requestInvitable() {
    if (BuildData::isAndroid) return getFromGraphHost("me/invitable_friends", processResponseInvitable);
    FB_Object->graphRequest("me/invitable_friends?fields=name,id,picture,email&limit=300", processResponseInvitable);
}

void FaceBookMobile::getFromGraphHost(std::string_view path, OnJson onAnswer) {
    // The address carries the token, so it must not be logged either. `GRAPH_QUERY` begins with
    // "&" and has to follow the token, which is encoded lest its own characters end the parameter
    // early.
    auto url = fmt::format("{}/{}/{}?access_token={}{}", Config::FB_GRAPH_URL, GRAPH_VERSION, path,
                           platform::Url::encode(access_token), GRAPH_QUERY);
    platform::Http::send(session, {.url = std::move(url)}, [onAnswer](const platform::HttpReply& reply) {
        if (reply.ok()) onAnswer(reply.body);
    });
}

void FaceBookMobile::processResponseMe(const std::string& json) {
    // The graph host reports errors as answers too; those name nobody.
    const Json me = Json::parse(json, nullptr, false);
    // Malformed JSON does not throw here: it parses to a discarded value, in which `textAt` finds
    // nothing. Id 42 and name Ann give "<me>42::Ann::" and the picture.
    if (!textAt(me, "/id").empty()) callExternal(std::string(protocol::ME) + describe(me, "::"));
}

void FaceBookMobile::processResponseInvitable(const std::string& json) {
    const Json answer = Json::parse(json, nullptr, false);
    if (!answer.contains("data") || !answer["data"].is_array()) return;

    std::string message(protocol::FRIEND_LIST);
    // The closing "||||" follows the last person too. No name can forge either separator, as
    // `textAt` blanks "<", ">" and "|". An empty array still sends the bare `FRIEND_LIST`.
    for (const auto& person : answer["data"]) message += describe(person, "<<>>") + "||||";
    callExternal(message);
}

void FaceBookMobile::processTellFriends(std::string_view params) {
    const Pieces fields(params, "::");
    FB_Object->webDialog("apprequests", {{"to", fields[0]}, {"title", fields[1]}, {"message", fields[2]}},
                         [](const SocialSdk::DialogResult& result) {
                             // The returned parameters decide when there are any; `cancel` counts
                             // only without them.
                             const bool failed = result.params ? reportsError(*result.params) : result.cancel;
                             callExternal(failed ? "<share_canceled>" : "<INVITE_OK>");
                         });
}

void FaceBookMobile::share(std::string_view params) {
    // Fields go by position, and piece 3 is not used. A piece that is absent reads as "".
    const Pieces fields(params, "::");
    SocialSdk::DialogParameters dialog{{"caption", fields[0]},
                                       {"description", fields[1]},
                                       {"message", fields[2]},
                                       {"picture", fields[4]},
                                       {"name", fields[5]}};
    // A post links to the game's own page, not to the link that came with it.
    if (BuildData::isAndroid) {
        dialog["link"] = fmt::format("{}/{}/", Config::FB_APPS_URL, Config::FB_APP_ID);
    } else {
        dialog["url"] = Config::EXT_URL_KORVATH_FACEBOOK;
    }

    FB_Object->webDialog("feed", dialog, [](const SocialSdk::DialogResult& result) {
        if (result.params && !reportsError(*result.params)) callExternal("<SHARE_PASSED>");
    });
}

void FaceBookMobile::callExternal(std::string_view message) {
    if (call_responses) call_responses(message);
}

}  // namespace korvath
