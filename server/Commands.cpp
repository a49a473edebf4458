/*
 * Turns one form into the text of one reply. A request first takes its turn at the turnstile and
 * keeps it until its handler has built the whole reply, so the handlers use the shared database
 * without a lock of their own. The handlers that write read their fields before they open a
 * transaction, and reply only after it has committed.
 */
#include "server/Commands.h"

#include <memory>

#include <fmt/format.h>

namespace korvath::server {

std::string Commands::answer(const Fields& fields) {
    // A request that came before the stop but still waits for its turn has not begun.
    if (!turnstile_.enter()) throw Unavailable("The server is stopping");
    // Used as a scope guard: its deleter frees nothing but gives the turn back, whether a handler
    // returns or throws. It is made only after enter() succeeded, so a refused request never
    // leaves.
    const std::unique_ptr<Turnstile, decltype([](Turnstile* turnstile) { turnstile->leave(); })> leaveInTheEnd(
        &turnstile_);
    const auto& command = fields.text("command");
    if (command == "update_user") return updateUser(fields);
    if (command == "get_top") return getTop(fields);
    if (command == "get_my_place") return getMyPlace(fields);
    if (command == "stats_update") return statsUpdate(fields);
    if (command == "get_stats") return getStats(fields);
    throw BadRequest("Unknown command");
}

std::string Commands::updateUser(const Fields& fields) {
    const auto info = fields.info("info");
    const Entry entry{fields.playerId("facebook_id"), info.name, info.picture, fields.score("scores")};
    const int list = fields.list("level");

    bool isNew = false;
    database_.transaction([&] { isNew = leaderboards_.post(list, entry); });
    return isNew ? "INSERTED" : "UPDATED";
}

std::string Commands::getTop(const Fields& fields) {
    std::string reply = "OK<<<<>>>>";
    for (const auto& entry : leaderboards_.top(fields.list("level"), TOP_ROWS)) {
        reply += fmt::format("{}::{}||{}::{};;", entry.id, entry.name, entry.picture, entry.score);
    }
    return reply;
}

std::string Commands::getMyPlace(const Fields& fields) {
    const auto place = leaderboards_.place(fields.playerId("id"));
    // A player without a place gets the bare "OK<<>>", not an error.
    return "OK<<>>" + (place ? std::to_string(*place) : "");
}

std::string Commands::statsUpdate(const Fields& fields) {
    const auto events = fields.events("params");
    // One transaction for the whole batch: if the third event fails, the first two are undone as
    // well.
    database_.transaction([&] {
        for (const auto& event : events) statistics_.addToday(event.name, event.count);
    });
    return "OK";
}

std::string Commands::getStats(const Fields& fields) {
    std::string reply = "OK<<>>";
    for (const auto& sum : statistics_.between(fields.day("from"), fields.day("to"), fields.text("stat_name"))) {
        reply += fmt::format("{}::{}::{}||", sum.day, sum.name, sum.value);
    }
    return reply;
}

}  // namespace korvath::server
