#include "config/Config.h"

namespace korvath {

// clang-format off
// Row 0 is the daily share. An achievement can be shared exactly when its id is here.
const Table<PostRow> Config::FACEBOOK_POSTS = {
    {},
    {"open_all_heroes"}, {"open_all_helpers"},
    {"kill_first_boss"}, {"kill_agmon"}, {"kill_raos"}, {"kill_leosfod"},
    {"kill_steoris"}, {"kill_priomo"}, {"kill_kaylus"},
    {"enemy10"}, {"enemy50"}, {"enemy100"},
    {"earn50star"}, {"earn250star"}, {"earn500star"},
    {"best_mate_gamma"}, {"best_mate_cid"}, {"best_mate_sutura"},
    {"best_mate_blastor"}, {"best_mate_nero"}, {"best_mate_sensurian"},
    {"top_lvl_humron"}, {"top_lvl_phagien"}, {"top_lvl_syrinx"},
    {"top_lvl_sutura"}, {"top_lvl_gamma"}, {"top_lvl_cid"},
    {"top_lvl_nero"}, {"top_lvl_sensurian"}, {"top_lvl_blastor"},
    {"place_03_lvl"}, {"place_02_lvl"}, {"place_01_lvl"},
    {"place_03_global"}, {"place_02_global"}, {"place_01_global"},
};
// clang-format on

}  // namespace korvath
