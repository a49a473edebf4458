/*
 * Four fixed lists of button ids, one per build flavour; the views point at string literals, so
 * the text lives for the whole run.
 */
#include "config/Config.h"

namespace korvath {

const std::vector<std::string_view> Config::excludeWeb = {"ui_ex_btn_rate"};
const std::vector<std::string_view> Config::excludeMobile = {"ui_ex_btn_appstore", "ui_ex_btn_google"};
const std::vector<std::string_view> Config::excludePc = {"ui_ex_btn_rate", "ui_ex_btn_steam"};
const std::vector<std::string_view> Config::excludeBeta = {"ui_ex_btn_steam", "ui_ex_btn_appstore", "ui_ex_btn_google"};

}  // namespace korvath
