#include "config/Config.h"

namespace korvath {

// clang-format off
const Table<TutorialRow> Config::TUTORIALS = {
    // id                     speaker      text
    {"control",               "gamma9",    "TUTOR_CONTROL"},
    {"time",                  "sensurian", "TUTOR_TIME"},
    {"shoot",                 "cid",       "TUTOR_SHOOT"},
    {"obstacle",              "sutura",    "TUTOR_OBSTACLES"},
    {"ups",                   "gamma9",    "TUTOR_UPS"},
    {"use_superability",      "sutura",    "TUTOR_USE_SUPERABILITY"},
    {"collect_coin",          "sensurian", "TUTOR_COLLECT_COIN"},
    {"destructible_obstacle", "cid",       "TUTOR_DESRUCTIBLE_OBSTACLE"},
    {"menu",                  "nero",      "TUTOR_MENU"},
};
// clang-format on

}  // namespace korvath
