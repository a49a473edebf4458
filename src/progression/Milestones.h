#pragma once

#include <string_view>

namespace korvath {

/// An achievement, and the count that earns it.
struct Milestone {
    int count;
    std::string_view id;
};

/// The achievements that counting earns. The digits in an id are only part of its name.
namespace milestones {

inline constexpr Milestone KILLS[] = {{1000, "enemy10"}, {5000, "enemy50"}, {10000, "enemy100"}};
inline constexpr Milestone SHAGGO_KILLS[] = {
    {100, "shago10"}, {500, "shago50"}, {1000, "shago100"}, {2500, "shago200"}, {5000, "shago500"}};
inline constexpr Milestone ZALL_KILLS[] = {
    {50, "killzall10"}, {100, "killzall50"}, {250, "killzall100"}, {500, "killzall200"}, {1000, "killzall500"}};
inline constexpr Milestone HELUS_KILLS[] = {
    {100, "killhelus10"}, {250, "killhelus50"}, {500, "killhelus100"}, {1000, "killhelus200"}, {2000, "killhelus500"}};
inline constexpr Milestone HYLOCUST_KILLS[] = {{10, "killhylocust10"},
                                               {50, "killhylocust50"},
                                               {100, "killhylocust100"},
                                               {200, "killhylocust200"},
                                               {500, "killhylocust500"}};
inline constexpr Milestone BUFARO_KILLS[] = {{50, "killbuffaro10"},
                                             {100, "killbuffaro50"},
                                             {250, "killbuffaro100"},
                                             {500, "killbuffaro200"},
                                             {1000, "killbuffaro500"}};
inline constexpr Milestone LEGAT_KILLS[] = {
    {25, "killlegat10"}, {50, "killlegat50"}, {100, "killlegat100"}, {250, "killlegat200"}, {500, "killlegat500"}};
inline constexpr Milestone SAYRIX_KILLS[] = {
    {10, "killsyrix10"}, {25, "killsyrix50"}, {50, "killsyrix100"}, {100, "killsyrix200"}, {250, "killsyrix500"}};

inline constexpr Milestone BOSS_KILLS[] = {{1, "kill_first_boss"}};
/// By the number of the mission in which the boss fell.
inline constexpr Milestone BOSS_MISSIONS[] = {{12, "kill_agmon"},   {18, "kill_raos"},   {24, "kill_leosfod"},
                                              {30, "kill_steoris"}, {36, "kill_priomo"}, {42, "kill_kaylus"}};
inline constexpr Milestone WINS[] = {{1, "firstmission"}};
inline constexpr Milestone SPECIALS[] = {{10, "use_abilities10"},
                                         {50, "use_abilities50"},
                                         {100, "use_abilities100"},
                                         {250, "use_abilities250"},
                                         {500, "use_abilities500"}};

// These two run from the highest down, the order in which they are tried.
inline constexpr Milestone POINTS[] = {{30'000'000, "points_received5"},
                                       {15'000'000, "points_received4"},
                                       {6'000'000, "points_received3"},
                                       {2'000'000, "points_received2"},
                                       {200'000, "points_received1"}};
inline constexpr Milestone STARS[] = {{500, "earn500star"}, {250, "earn250star"}, {100, "earn100star"},
                                      {50, "earn50star"},   {25, "earn25star"},   {5, "earn5star"},
                                      {1, "earn1star"}};

/// Missions to win with one companion for it to be a best mate.
inline constexpr int BEST_MATE_WINS = 5;

}  // namespace milestones

}  // namespace korvath
