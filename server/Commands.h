#pragma once

#include <mutex>
#include <string>

#include "server/Database.h"
#include "server/Fields.h"
#include "server/Leaderboards.h"
#include "server/Statistics.h"

namespace korvath::server {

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

private:
    std::string updateUser(const Fields& fields);
    std::string getTop(const Fields& fields);
    std::string getMyPlace(const Fields& fields);
    std::string statsUpdate(const Fields& fields);
    std::string getStats(const Fields& fields);

    std::mutex mutex_;
    Database database_;
    Leaderboards leaderboards_{database_};
    Statistics statistics_{database_};
};

}  // namespace korvath::server
