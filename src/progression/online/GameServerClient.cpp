/*
 * Posts commands to the game server's one address, cuts the plain-text replies into records and
 * passes those to the callers' callbacks. Top lists go through a queue: one request is out at a
 * time, and none starts while a score update is unanswered. Statistics gather in a batch that a
 * timer sends. All of this state lives in `session`, to which requests and the timer are tied, so
 * `reset` ends everything by replacing it.
 */
#include "progression/online/GameServerClient.h"

#include <deque>
#include <utility>

#include <fmt/format.h>

#include "config/Config.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/net/Http.h"
#include "platform/net/RemotePicture.h"
#include "platform/system/Calendar.h"
#include "platform/system/Timer.h"
#include "progression/online/Protocol.h"
#include "progression/online/SocialBridge.h"
#include "vq/VQUtils.h"

namespace korvath {

namespace {

using platform::HttpReply;
using protocol::Pieces;

constexpr std::string_view ANONYMOUS_ID = "0123456789";
/// Each row costs a sprite and a download, so an absurd reply is cut short.
constexpr std::size_t MAX_ROWS_READ = 100;

struct TopRequest {
    std::string level;
    GameServerClient::OnUsers callback;
    std::size_t count = 0;
    bool isGlobalTop = false;
};

/// What is under way. Replies and ticks are tied to it, so replacing it drops them all.
struct Session : platform::Disposable {
    std::deque<TopRequest> top_queue;
    bool isTopInFlight = false;
    // Updates sent but not yet answered. While it is above 0, no list is requested.
    int scoresInFlight = 0;
    GameServerClient::OnPlace get_place_callback;
    GameServerClient::OnStatistics statisticCallback;
    std::string stats_string;
    std::optional<platform::Timer> stats_timer;
};

// Reply handlers read this global instead of capturing a session. That works because a reply tied
// to a replaced session is dropped, so it cannot touch the new one's queue or counts.
std::shared_ptr<Session> session = std::make_shared<Session>();

void post(std::string command, platform::HttpRequest::Form fields, platform::HttpTransport::OnReply onReply) {
    static const auto SERVER_ADDRESS_DB = fmt::format("{}/db.php", Config::GAME_SERVER_URL);
    fields.emplace(fields.begin(), "command", std::move(command));
    platform::Http::send(session, {.url = SERVER_ADDRESS_DB, .form = std::move(fields)}, std::move(onReply));
}

void process_get_top();

void handleResultTop(const HttpReply& reply) {
    // The front is the request just answered, since only one is out and new ones join at the back.
    // It is taken off before its callback runs, so the callback may ask for another list or even
    // call `reset`.
    const TopRequest request = std::move(session->top_queue.front());
    session->top_queue.pop_front();
    session->isTopInFlight = false;

    if (reply.ok()) {
        // The rows follow the marker. A reply without it reads as "", which gives the callback an
        // empty list.
        Users top = GameServerClient::parseResponseTop(Pieces(reply.body, "<<<<>>>>")[1]);
        // Cut only after parsing, so `utility_list` may be longer than what the callback gets: of
        // 10 rows for a level, 6 are passed on but all 10 stay listed for portraits. The minimum
        // keeps a short list from being padded.
        top.resize(std::min(top.size(), request.count));
        if (request.isGlobalTop && !top.empty()) GameServerClient::global_top = top;
        if (request.callback) request.callback(top);
    }
    // Runs after a failed reply too, or the lists behind it would wait on.
    process_get_top();
}

/// A list also waits for the scores on their way, or it could overtake them and lack the player's new one.
void process_get_top() {
    if (session->top_queue.empty() || session->isTopInFlight || session->scoresInFlight > 0) return;
    session->isTopInFlight = true;
    // The request stays at the front until `handleResultTop` removes it.
    post("get_top", {{"level", session->top_queue.front().level}}, handleResultTop);
}

void queueTop(TopRequest request) {
    session->top_queue.push_back(std::move(request));
    process_get_top();
}

void handleResultUpdate(const HttpReply& reply) {
    // Counted down before the reply is judged: a failed update must not hold the lists back.
    --session->scoresInFlight;
    process_get_top();
    if (!reply.ok()) return;

    if (vq::VQUtils::contains(reply.body, "INSERTED") || vq::VQUtils::contains(reply.body, "INSERT INTO `players`")) {
        GameServerClient::db_update_statistic("[NEW_USER]: ", 1);
        SocialBridge::FB_Call("INSERTED!!!!!");
    }
    SocialBridge::JS_LOG("[UPDATE RESPONSE]" + reply.body);
}

void handleResultPlace(const HttpReply& reply) {
    const auto place = Pieces(reply.body, "<<>>")[1];
    // A copy, so that the callback may call `get_my_place` again without replacing the function
    // that is running.
    const auto callback = session->get_place_callback;
    if (reply.ok() && !place.empty() && callback) callback(protocol::toInteger<int>(place));
}

void process_publish_statistic() {
    if (session->stats_string.empty()) return;
    // The batch is emptied as it is sent, so later events start a new one. A tick with no events
    // sends nothing.
    post("stats_update", {{"params", std::exchange(session->stats_string, "")}}, [](const HttpReply&) {});
}

std::vector<Statistic> parseStatistics(std::string_view text) {
    const Pieces halves(text, "<<>>");
    // Without exactly one "<<>>" there are no rows. With it, "x<<>>a::b::3||" gives one row of a,
    // b and 3; the empty piece after "||" is skipped below.
    if (halves.size() != 2) return {};

    std::vector<Statistic> rows;
    for (const auto& row : Pieces(halves[1], "||")) {
        const Pieces fields(row, "::");
        if (!row.empty()) rows.push_back({fields[0], fields[1], protocol::toInteger<std::int64_t>(fields[2])});
    }
    return rows;
}

void handleResultStatistics(const HttpReply& reply) {
    const auto callback = session->statisticCallback;
    if (reply.ok() && callback) callback(parseStatistics(reply.body));
}

std::shared_ptr<User> parseTopRow(std::string_view row) {
    const Pieces fields(row, "::");
    const Pieces info(fields[1], "||");
    // "42::Ann||pic::1500.0" gives id 42, name Ann, picture pic and score 1500. Without "||" the
    // info yields neither name nor picture.
    auto user = std::make_shared<User>(fields[0], info.size() > 1 ? info[0] : "", info[1]);
    user->scores = protocol::toInteger<std::int64_t>(fields[2]);
    return user;
}

void showPicture(const std::shared_ptr<User>& user, platform::Bitmap bitmap) {
    // A newer list has dropped the user, and with it the sprite that wanted the picture.
    if (GameServerClient::utility_list.getItemIndex(user) < 0) return;
    SocialBridge::JS_LOG("PICTURE LOADED");
    user->sprite->addChild(std::make_shared<platform::Image>(platform::Texture::fromBitmap(std::move(bitmap))));
}

}  // namespace

void GameServerClient::updateUser(std::string command, std::string facebook_id, std::string info, std::int64_t score,
                                  std::string level) {
    if (command.empty()) command = "update_user";
    if (facebook_id.empty()) facebook_id = ANONYMOUS_ID;
    if (info.empty()) info = fmt::format("{}||{}", GameServerClient::LOCAL_USER_NAME, Config::DEFAULT_PICTURE_URL);

    SocialBridge::FB_Call(fmt::format("USER UPDATE: {}:::{}", facebook_id, info));
    // Matched by one decrement in `handleResultUpdate`. Each path that posts an update has to keep
    // the two in step.
    ++session->scoresInFlight;
    post(std::move(command),
         {{"facebook_id", facebook_id}, {"scores", std::to_string(score)}, {"level", std::move(level)}, {"info", info}},
         handleResultUpdate);
}

void GameServerClient::db_send_scores(std::int64_t score, std::string level) {
    updateUser("", facebook_user_id, "", score, std::move(level));
}

void GameServerClient::get_top(std::string level, OnUsers callback, int count) {
    // `isGlobalTop` stays false, so a list fetched here never fills `global_top`, even with an
    // empty level. A negative count converts to a huge one and cuts nothing.
    queueTop({std::move(level), std::move(callback), static_cast<std::size_t>(count)});
}

void GameServerClient::db_get_top_on_level(std::string level, OnUsers callback) {
    get_top(std::move(level), std::move(callback), LEVEL_TOP_COUNT);
}

void GameServerClient::db_get_top_global(OnUsers callback) {
    global_top.clear();
    queueTop({.callback = std::move(callback), .count = GLOBAL_TOP_COUNT, .isGlobalTop = true});
}

Users GameServerClient::parseResponseTop(std::string_view text) {
    utility_list.clear();
    Users users;
    for (const auto& row : Pieces(text, ";;")) {
        if (row.empty()) continue;
        if (users.size() == MAX_ROWS_READ) break;
        users.push_back(parseTopRow(row));
        // Listed before the load starts, because `showPicture` ignores users who are not in the
        // list.
        utility_list.add(users.back());
        loadPicture(users.back());
    }
    return users;
}

void GameServerClient::get_my_place(OnPlace callback) {
    session->get_place_callback = std::move(callback);
    post("get_my_place", {{"id", facebook_user_id.empty() ? std::string(ANONYMOUS_ID) : facebook_user_id}},
         handleResultPlace);
}

void GameServerClient::db_update_statistic(std::string_view statName, int statIncrement) {
    std::string& batch = session->stats_string;
    // Events are joined as "a::1;;b::2".
    batch += fmt::format("{}{}::{}", batch.empty() ? "" : ";;", statName, statIncrement);

    // The first event starts the timer, which then stays for the session; later events only join
    // the batch.
    if (session->stats_timer) return;
    const std::chrono::duration<double> period = STATS_TIMER_INTERVAL;
    session->stats_timer.emplace(session, period.count(), process_publish_statistic).start();
}

void GameServerClient::db_get_statistic(std::string from, std::string to, std::string stat_name,
                                        OnStatistics callback) {
    session->statisticCallback = std::move(callback);
    post("get_stats", {{"from", std::move(from)}, {"to", std::move(to)}, {"stat_name", std::move(stat_name)}},
         handleResultStatistics);
}

void GameServerClient::db_getStatsForAMonth(int month, OnStatistics callback) {
    const auto today = platform::Calendar::today();
    const bool isSoFar = month == -1;
    const auto from = today.year() / (isSoFar ? today.month() : std::chrono::month(month)) / 1;
    // On 2031-07-04, -1 gives 2031-07-01 to 2031-07-04, and 12 gives 2031-12-01 to 2032-01-01.
    // Adding a month to a first day always lands on a real date.
    const auto to = isSoFar ? today : from + std::chrono::months(1);
    db_get_statistic(getStringDate(from), getStringDate(to), "", std::move(callback));
}

std::string GameServerClient::getStringDate(std::optional<std::chrono::year_month_day> date) {
    const auto day = date.value_or(platform::Calendar::today());
    return fmt::format("{}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

void GameServerClient::loadPicture(const std::shared_ptr<User>& user) {
    if (user->picture.empty()) return;
    try {
        platform::RemotePicture::load(session, user->picture,
                                      [user](platform::Bitmap bitmap) { showPicture(user, std::move(bitmap)); });
    } catch (const std::invalid_argument& error) {
        // One address that cannot be loaded is logged here, so that it does not stop
        // `parseResponseTop` midway through its rows.
        SocialBridge::FB_Call(fmt::format("Loader::error::{}", error.what()));
    }
}

void GameServerClient::reset() {
    std::exchange(session, std::make_shared<Session>())->dispose();
    facebook_user_id.clear();
    global_top.clear();
    utility_list.clear();
}

}  // namespace korvath
