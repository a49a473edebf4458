#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/online/IdableObjectList.h"
#include "progression/online/Statistic.h"
#include "progression/online/User.h"

namespace korvath {

/// The game-server half of ExternalUtils: scores, top lists, statistics and the portraits of listed people.
///
/// A `level` is a mission number in decimal, or "" for the global list. Callbacks outlive the call:
/// guard them, as in `Tie(this).guard([this](const Users& top) { … })`.
class GameServerClient {
public:
    using OnUsers = std::function<void(const Users&)>;
    using OnPlace = std::function<void(int place)>;
    using OnStatistics = std::function<void(const std::vector<Statistic>&)>;

    static constexpr int GLOBAL_TOP_COUNT = 10;
    static constexpr int LEVEL_TOP_COUNT = 6;
    static constexpr std::chrono::milliseconds STATS_TIMER_INTERVAL{1000};
    /// The name of a player whom no social network knows.
    static constexpr std::string_view LOCAL_USER_NAME = "Local User";

    /// The id of the logged-in user, or "".
    static inline std::string facebook_user_id;
    /// The answer to the latest `db_get_top_global`; empty until it has come.
    static inline Users global_top;
    /// The people of the latest top list or friend list. Only they still receive their portraits.
    static inline IdableObjectList<User> utility_list;

    // Scores.
    /// An empty command, id or info stands for the default one.
    static void updateUser(std::string command = "", std::string facebook_id = "", std::string info = "",
                           std::int64_t score = 0, std::string level = "");
    static void db_send_scores(std::int64_t score = 0, std::string level = "");

    // Rankings. Lists are fetched one at a time, in the order asked for.
    static void get_top(std::string level = "", OnUsers callback = {}, int count = GLOBAL_TOP_COUNT);
    static void db_get_top_on_level(std::string level, OnUsers callback = {});
    static void db_get_top_global(OnUsers callback = {});
    /// Reads the rows of a top list and starts loading their portraits.
    static Users parseResponseTop(std::string_view text);
    /// A later call takes over the answers still due to an earlier one.
    static void get_my_place(OnPlace callback = {});

    // Statistics.
    /// Adds an event to the batch that goes out at the next tick of the flush timer.
    static void db_update_statistic(std::string_view statName, int statIncrement);
    static void db_get_statistic(std::string from, std::string to, std::string stat_name = "",
                                 OnStatistics callback = {});
    /// A month of this year, 1 to 12; or -1 for the current month so far.
    static void db_getStatsForAMonth(int month = -1, OnStatistics callback = {});
    /// As "2031-07-04"; today without a date.
    static std::string getStringDate(std::optional<std::chrono::year_month_day> date = {});

    /// Fetches the user's portrait into the user's sprite. Whatever is no picture of a sane size is dropped.
    static void loadPicture(const std::shared_ptr<User>& user);

protected:
    static void reset();
};

}  // namespace korvath
