#include "config/Config.h"

namespace korvath {

// clang-format off
// In the order in which the game lists them. The number in an id names a step, not the count that unlocks it.
const Table<AchievementRow> Config::ACHIEVEMENTS = {
    {"kill_first_boss"}, {"kill_agmon"}, {"kill_leosfod"}, {"kill_raos"},
    {"kill_steoris"}, {"kill_priomo"}, {"kill_kaylus"}, {"boss_first_time"},
    {"use_abilities10"}, {"use_abilities50"}, {"use_abilities100"}, {"use_abilities250"}, {"use_abilities500"},
    {"enemy10"}, {"enemy50"}, {"enemy100"},
    {"all_helpers_max_level"}, {"all_hero_max_level"}, {"all_max_level"},
    {"shago10"}, {"shago50"}, {"shago100"}, {"shago200"}, {"shago500"},
    {"killbuffaro10"}, {"killbuffaro50"}, {"killbuffaro100"}, {"killbuffaro200"}, {"killbuffaro500"},
    {"open_all"}, {"open_all_helpers"}, {"open_all_heroes"},
    {"killhelus10"}, {"killhelus50"}, {"killhelus100"}, {"killhelus200"}, {"killhelus500"},
    {"any_helper_max_level"}, {"any_hero_max_level"}, {"open_helper"},
    {"killlegat10"}, {"killlegat50"}, {"killlegat100"}, {"killlegat200"}, {"killlegat500"},
    {"mission_no_help"}, {"mission_kill_all"}, {"no_damage_in_missoin"},
    {"firstmission"}, {"ch_epic_win"}, {"game_epic_win"},
    {"killzall10"}, {"killzall50"}, {"killzall100"}, {"killzall200"}, {"killzall500"},
    {"mission_first_time"}, {"mission_all_bonuses"}, {"mission_all_gold"},
    {"killhylocust10"}, {"killhylocust50"}, {"killhylocust100"}, {"killhylocust200"}, {"killhylocust500"},
    {"killsyrix10"}, {"killsyrix50"}, {"killsyrix100"}, {"killsyrix200"}, {"killsyrix500"},
    {"earn1star"}, {"earn5star"}, {"earn25star"}, {"earn50star"}, {"earn100star"}, {"earn250star"}, {"earn500star"},
    {"take_all"},
    {"points_received1"}, {"points_received2"}, {"points_received3"}, {"points_received4"}, {"points_received5"},
    {"best_mate_sutura"}, {"best_mate_gamma"}, {"best_mate_cid"},
    {"best_mate_sensurian"}, {"best_mate_blastor"}, {"best_mate_nero"},
};
// clang-format on

}  // namespace korvath
