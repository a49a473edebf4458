#pragma once

#include <stdexcept>
#include <string>

#include "server/Database.h"
#include "server/Fields.h"
#include "server/Leaderboards.h"
#include "server/Statistics.h"
#include "server/Turnstile.h"

namespace korvath::server {

/// The server is stopping and turned the request away before it began; nothing has changed.
struct Unavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The five commands of the protocol, from the form to the text of the reply. Any thread may ask.
///
/// | command      | fields                           | reply                                  |
/// |--------------|----------------------------------|----------------------------------------|
/// | update_user  | facebook_id, scores, level, info | INSERTED or UPDATED                    |
/// | get_top      | level                            | OK<<<<>>>>id::name||picture::score;; … |
/// | get_my_place | id                               | OK<<>>place                            |
/// | stats_update | params: name::count;; …          | OK                                     |
/// | get_stats    | from, to, stat_name              | OK<<>>day::name::sum|| …               |
class Commands {
public:
    static constexpr int TOP_ROWS = 10;

    explicit Commands(const std::string& databasePath) : database_(databasePath) {}

    /// What a reply acknowledges is on disk. If this throws, BadRequest or otherwise, nothing has changed.
    std::string answer(const Fields& fields);

    /// From now on every request that has not yet had its turn at the database throws Unavailable, however long
    /// it has waited; the one under way finishes. Returns at once, so that a stop need not drain the queue.
    void refuseFromNowOn() { turnstile_.close(); }

private:
    std::string updateUser(const Fields& fields);
    std::string getTop(const Fields& fields);
    std::string getMyPlace(const Fields& fields);
    std::string statsUpdate(const Fields& fields);
    std::string getStats(const Fields& fields);

    Turnstile turnstile_;
    Database database_;
    Leaderboards leaderboards_{database_};
    Statistics statistics_{database_};
};

}  // namespace korvath::server
