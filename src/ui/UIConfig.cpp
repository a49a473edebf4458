/*
 * Holds the style table that says, by movie symbol, how texts and buttons look. Lists of entries
 * are built first, with small helpers for looks that recur and named constants for alignments and
 * filter strings. UIXML at the end copies the lists under their symbols, so one list can serve
 * several. The table is built during static initialization and is constant afterwards. A field
 * that an entry leaves out takes its default from StyleEntry, and the string views point to
 * literals, which live as long as the program.
 */
#include "ui/UIConfig.h"

namespace korvath {

namespace {

using platform::AutoSize;
using platform::HAlign;
using platform::VAlign;
using Alignment = StyleEntry::Alignment;
using Entries = std::vector<StyleEntry>;

// An axis that the name leaves out is centred, so LEFT means left and halfway down, and TOP means
// at the top and centred across.
constexpr Alignment TOP_LEFT{HAlign::Left, VAlign::Top};
constexpr Alignment TOP{HAlign::Center, VAlign::Top};
constexpr Alignment TOP_RIGHT{HAlign::Right, VAlign::Top};
constexpr Alignment LEFT{HAlign::Left, VAlign::Center};
constexpr Alignment CENTER{HAlign::Center, VAlign::Center};
constexpr Alignment RIGHT{HAlign::Right, VAlign::Center};
constexpr Alignment BOTTOM_LEFT{HAlign::Left, VAlign::Bottom};
constexpr Alignment BOTTOM{HAlign::Center, VAlign::Bottom};
constexpr Alignment BOTTOM_RIGHT{HAlign::Right, VAlign::Bottom};

// Glow strings have four fields and shadow strings six, and each kind goes through its own VQUtils
// function, so a glow string belongs in `glow` and a shadow string in `shadow`. The number in a
// glow's name is its second field.
constexpr std::string_view BLACK_GLOW_3 = "0x000000,3,1,1";
constexpr std::string_view BLACK_GLOW_4 = "0x000000,4,1,1";
constexpr std::string_view BLACK_GLOW_5 = "0x000000,5,1,1";
constexpr std::string_view BLACK_GLOW_6 = "0x000000,6,1,1";
constexpr std::string_view NAVY_GLOW_4 = "0x123b67,4,1,1";
constexpr std::string_view NAVY_GLOW_6 = "0x123b67,6,1,1";
// FAR and NEAR differ only in the first field, 4 against 2; DARK is NEAR with 1 instead of 0.8 in
// the fourth.
constexpr std::string_view FAR_SHADOW = "4,0.86,0x010101,0.8,0.76,0.5";
constexpr std::string_view NEAR_SHADOW = "2,0.86,0x010101,0.8,0.76,0.5";
constexpr std::string_view DARK_SHADOW = "2,0.86,0x010101,1,0.76,0.5";

// `first` is taken by value, so the shared list on the left stays as it is and its copy grows.
// Nothing is merged: an id in both lists would appear twice, the left one first.
Entries operator+(Entries first, const Entries& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Yellow digits that shrink to fit.
StyleEntry counter(std::string_view id, std::string_view text, Alignment align, double size = 64) {
    // The size also picks the font: 64 tries "digitsyellow64" before plain "digitsyellow".
    // Designated initializers must keep the order in which StyleEntry declares its fields.
    return {.id = id, .text = text, .align = align, .size = size, .font = "digitsyellow", .autoScale = true};
}

// No font is given, so the family is "default" and size 70 looks for "default70" first. A long
// mission name shrinks into its placeholder.
StyleEntry banner(std::string_view id, std::string_view text) {
    return {.id = id, .text = text, .align = CENTER, .size = 70, .autoScale = true, .glow = BLACK_GLOW_5};
}

// The lines of the pop-up start with the same text and differ only in their id. With no alignment
// given, a text field sets them left and centred vertically.
StyleEntry popUpLine(std::string_view id) {
    return {.id = id, .text = "UI_ACHIEVEMENT_UNLOCKED", .size = 20, .autoScale = true, .glow = BLACK_GLOW_4};
}

// A scale of 0.99 instead of the default 0.97 makes these buttons shrink less while pressed: 200
// pixels become 198, not 194.
StyleEntry mapMenuButton(std::string_view id, std::string_view text) {
    return {.id = id, .text = text, .size = 28, .color = 0xA7D711, .scaleWhenDown = 0.99, .glow = BLACK_GLOW_6};
}

StyleEntry chapterButton(std::string_view id, std::string_view text) {
    return {.id = id, .text = text, .size = 28, .color = 0xD3EDEF, .scaleWhenDown = 0.98, .shadow = FAR_SHADOW};
}

// Smaller than a chapter's label, 20 against 28, with the nearer shadow and the default white.
StyleEntry missionButton(std::string_view id, std::string_view text) {
    return {.id = id, .text = text, .size = 20, .scaleWhenDown = 0.98, .shadow = NEAR_SHADOW};
}

// An entry without an alignment, such as the score, ends up left and vertically centred, while
// BOTTOM_RIGHT keeps the star count's last digit in place as the number grows.
const Entries SELECTION_MENU{
    {.id = "ui_lb_bg_txt_player_place", .text = "UI_LB_YOUR_RANK", .align = BOTTOM, .size = 36, .autoScale = true},
    {.id = "ui_lb_txt_wait_please", .text = "UI_LB_WAITLOAD", .align = BOTTOM, .size = 36, .autoScale = true},
    counter("ui_sm_top_txt_stars", "0", BOTTOM_RIGHT),
    {.id = "ui_sm_top_txt_score", .text = "0", .size = 20},
    {.id = "ui_mp_txt_name", .text = "0", .align = CENTER, .size = 34, .autoScale = true},
    {.id = "ui_mp_txt_advice", .text = "0", .size = 20},
    {.id = "ui_mp_txt_acceleration", .text = "0", .size = 20},
    {.id = "ui_mp_txt_speed", .text = "0", .align = CENTER, .size = 20},
    {.id = "ui_mp_txt_damage", .text = "0", .align = CENTER, .size = 20},
    {.id = "ui_mp_txt_vitality", .text = "0", .align = CENTER, .size = 20},
    {.id = "ui_mp_txt_ability", .text = "0", .size = 20, .autoScale = true},
};

// Used for two symbols: alone for "ui_lb_item" and, with a rank counter added, for
// "ui_lc_leader_slot". A change here shows in both.
const Entries LEADER{
    {.id = "ui_lb_item_txt_name", .text = "0", .size = 28, .color = 0xFFFF99, .autoScale = true},
    {.id = "ui_lb_item_txt_score", .text = "0", .size = 28, .autoScale = true},
};

const Entries INVITE{
    {.id = "ui_inv_txt_forstar", .text = "UI_INVITE_FRENDS_FOR_STAR", .align = TOP, .size = 28, .color = 0xFFFF66},
    {.id = "ui_inv_txt_please_wait", .text = "UI_INVITE_FRENDS_WAIT", .align = TOP, .size = 28, .color = 0xFFFF66},
};

// The button's entry only sets how far it shrinks when pressed; it gives no text.
const Entries CONTACT{
    {.id = "ui_if_txt_friend_name", .text = "0", .size = 28, .autoScale = true},
    {.id = "ui_if_btn_to_press", .scaleWhenDown = 0.992},
};

// Shared by four alert symbols, whose art must name its texts by these two ids for the styles to
// be found. The header gives no size and takes the default 40, shrinking to fit, while the message
// stays at 36.
const Entries ALERT{
    {.id = "ui_al_header_txt_",
     .text = "0",
     .align = CENTER,
     .color = 0xE6CB77,
     .autoScale = true,
     .glow = BLACK_GLOW_3},
    {.id = "ui_al_message_txt_", .text = "0", .align = CENTER, .size = 36, .shadow = "2,0.86,0x000000,2,1,1"},
};

// Goes into UIXML twice: for the pop-up's own symbol, and joined to HUD for "mc_ui_ingame".
const Entries ACHIEVEMENT_POP_UP{popUpLine("i_txt_ingm_achiev_name"), popUpLine("i_txt_ingm_achiev_unlock")};

// The large time text is set against the right edge of its placeholder and the small one against
// the left edge of its own, so digits of changing width do not move away from those edges. At size
// 70 the "digits" family tries "digits70", then "digits", then the fallback font.
const Entries HUD{
    {.id = "ui_ingm_txt_time_sec", .text = "00", .align = TOP_RIGHT, .size = 70, .font = "digits"},
    {.id = "ui_ingm_txt_time_sec_parts", .text = "00", .align = TOP_LEFT, .size = 34, .font = "digits"},
    {.id = "ui_ingm_txt_superability", .text = "UI_IG_SUPERABILITY", .align = TOP_RIGHT, .size = 20, .autoScale = true},
    {.id = "ui_ingm_txt_firepower", .text = "UI_IG_FIREPOWER", .align = BOTTOM_RIGHT, .size = 20, .autoScale = true},
    {.id = "ui_ingm_txt_score", .text = "00000000", .align = TOP_LEFT, .size = 20},
    {.id = "ui_ingm_txt_score_label", .text = "UI_IG_SCORE_LABEL", .align = BOTTOM_LEFT, .size = 20},
    banner("i_txt_mstart_mission_num", "MISSION_NUM"),
    banner("i_txt_mstart_mission_name", "MISSION_DESC"),
    banner("i_txt_mcomplete_complete", "MISSION_COMPLETE"),
    {.id = "i_txt_ingm_tips_message", .text = "MSG", .align = CENTER, .size = 28},
    {.id = "i_txt_ingm_tips_char_name", .text = "NAME", .align = CENTER, .size = 36, .autoScale = true},
    {.id = "ui_ingm_btn_superab", .scaleWhenDown = 0.96},
    {.id = "ui_ingm_btn_options", .scaleWhenDown = 0.96},
    {.id = "ui_ingm_btn_up", .scaleWhenDown = 0.96},
    {.id = "ui_tip_btn_ok", .text = "UI_BTN_CLOSE_TUTOR", .size = 36},
    {.id = "ui_tip_btn_dont_show", .text = "UI_BTN_DONT_SHOW_TUTOR", .size = 36},
};

const Entries ACHIEVEMENTS{
    {.id = "i_txt_ach_header", .text = "UI_ACHIEVEMENTS_HEADER", .align = CENTER, .size = 28, .shadow = FAR_SHADOW},
    {.id = "ui_achi_btn_x", .scaleWhenDown = 0.98},
    {.id = "ui_ach_btn_left", .scaleWhenDown = 0.98},
    {.id = "ui_ach_btn_right", .scaleWhenDown = 0.98},
};

// Only the name shrinks to fit; the description keeps size 20 whatever its length.
const Entries ACHIEVEMENT_SLOT{
    {.id = "i_txt_achi_slot_name",
     .text = "UI_YOUR_PARTNER",
     .align = BOTTOM_LEFT,
     .size = 28,
     .autoScale = true,
     .glow = NAVY_GLOW_6},
    {.id = "i_txt_achi_slot_desc", .text = "UI_YOUR_PARTNER", .size = 20},
};

// The mission's description has a vertical auto size: its width stays the placeholder's and its
// height follows the text, so a long description grows taller instead of shrinking.
const Entries BRIEFING{
    {.id = "ui_sm_txt_heroname", .text = "PARTNER", .align = CENTER, .size = 36, .autoScale = true},
    {.id = "ui_sm_txt_partnername", .text = "PARTNER", .align = CENTER, .size = 36, .autoScale = true},
    {.id = "ui_sm_txt_missionnumber",
     .text = "MISSION_1",
     .align = CENTER,
     .size = 36,
     .color = 0x02FFFF,
     .shadow = DARK_SHADOW},
    {.id = "ui_sm_txt_missionname",
     .text = "UI_MISSION",
     .align = CENTER,
     .size = 36,
     .autoScale = true,
     .shadow = DARK_SHADOW},
    {.id = "ui_sm_txt_missiondesc",
     .text = "UI_MISSION",
     .align = TOP,
     .size = 20,
     .autoSize = AutoSize::Vertical,
     .shadow = DARK_SHADOW},
    {.id = "ui_sm_comp_txt_level", .text = "0", .align = CENTER, .size = 28, .autoScale = true},
    {.id = "ui_sm_hero_txt_level", .text = "0", .align = CENTER, .size = 28, .autoScale = true},
};

// Chapter and mission buttons have one entry per number, 1 to 7 and 1 to 6, so a further number
// needs its own line here to be styled. The play button gives no size and gets the default 40.
const Entries GAME_MAP{
    {.id = "i_txt_missiondesc", .text = "UI_MISSION", .align = CENTER, .size = 28, .shadow = FAR_SHADOW},
    {.id = "i_txt_chapter_selection", .text = "CHAPTER 1", .align = CENTER, .size = 28, .color = 0x014E51},
    {.id = "i_txt_score", .text = "UI_SCORE", .align = BOTTOM_LEFT, .size = 20, .glow = NAVY_GLOW_6},
    {.id = "i_txt_starscount", .text = "x00", .align = BOTTOM_LEFT, .size = 36, .glow = NAVY_GLOW_6},
    {.id = "i_txt_bubble", .text = "UI_INVITEFRIENDS", .align = CENTER, .size = 28, .color = 0x000000},
    {.id = "i_txt_your_partner", .text = "UI_YOUR_PARTNER", .size = 20},
    {.id = "i_txt_your_hero", .text = "UI_YOUR_HERO", .align = RIGHT, .size = 20},
    {.id = "i_txt_your_partner_name", .text = "PARTNER", .align = BOTTOM_LEFT, .size = 36, .glow = NAVY_GLOW_6},
    {.id = "i_txt_your_hero_name", .text = "HERO", .align = BOTTOM_RIGHT, .size = 36, .glow = NAVY_GLOW_6},
    {.id = "i_txt_change_hero", .text = "UI_CHANGECHARBTN", .align = CENTER, .size = 20, .color = 0x000040},
    {.id = "i_txt_change_partner", .text = "UI_CHANGECHARBTN", .align = CENTER, .size = 20, .color = 0x000040},
    {.id = "i_txt_mission1_selected", .text = "UI_BTN_MISSION_1", .align = CENTER, .size = 20, .color = 0x014E51},
    {.id = "i_txt_missions_selected", .text = "UI_BTN_MISSION_1", .align = CENTER, .size = 20, .color = 0x014E51},
    {.id = "ui_gm_btn_play", .text = "UI_BTN_PLAY", .scaleWhenDown = 0.95, .shadow = FAR_SHADOW},
    {.id = "ui_gm_btn_upgrade", .text = "UI_BTN_UPGRADE", .size = 36, .scaleWhenDown = 0.99, .shadow = FAR_SHADOW},
    mapMenuButton("ui_gm_btn_achiev", "UI_BTN_ACHIEVE"),
    mapMenuButton("ui_gm_btn_options", "UI_BTN_OPTIONS"),
    chapterButton("ui_gm_btn_chapter_1", "UI_BTN_CHAPTER_1"),
    chapterButton("ui_gm_btn_chapter_2", "UI_BTN_CHAPTER_2"),
    chapterButton("ui_gm_btn_chapter_3", "UI_BTN_CHAPTER_3"),
    chapterButton("ui_gm_btn_chapter_4", "UI_BTN_CHAPTER_4"),
    chapterButton("ui_gm_btn_chapter_5", "UI_BTN_CHAPTER_5"),
    chapterButton("ui_gm_btn_chapter_6", "UI_BTN_CHAPTER_6"),
    chapterButton("ui_gm_btn_chapter_7", "UI_BTN_CHAPTER_7"),
    missionButton("ui_gm_btn_mission_1", "UI_BTN_MISSION_1"),
    missionButton("ui_gm_btn_mission_2", "UI_BTN_MISSION_2"),
    missionButton("ui_gm_btn_mission_3", "UI_BTN_MISSION_3"),
    missionButton("ui_gm_btn_mission_4", "UI_BTN_MISSION_4"),
    missionButton("ui_gm_btn_mission_5", "UI_BTN_MISSION_5"),
    missionButton("ui_gm_btn_mission_6", "UI_BTN_MISSION_6"),
    {.id = "ui_gm_btn_change_partner", .scaleWhenDown = 0.98},
    {.id = "ui_gm_btn_change_hero", .scaleWhenDown = 0.98},
};

// The star count passes 40 and so tries "digitsyellow40"; the price takes the helper's 64.
const Entries HERO_ROOM{
    {.id = "i_txt_info", .text = "about hero here _", .align = CENTER, .size = 20},
    counter("i_txt_star_count", "00", TOP, 40),
    counter("i_txt_levelup_price", "1", RIGHT),
};

const Entries PORTRAIT{
    {.id = "i_txt_name_hero", .text = "HERO", .align = TOP_LEFT, .size = 36, .autoScale = true, .glow = NAVY_GLOW_4},
    {.id = "i_txt_level_hero", .text = "Level -1", .align = BOTTOM_LEFT, .size = 28, .glow = NAVY_GLOW_4},
};

// Right alignment keeps the last digit of each counter at a fixed edge while the number grows: 950
// and 12480 end at the same point of the placeholder.
const Entries RESULTS{
    counter("ui_lc_txt_time_bonus", "...", RIGHT),
    counter("ui_lc_txt_level_score", "...", RIGHT),
    counter("ui_lc_txt_achievements", "...", RIGHT),
    counter("ui_lc_txt_achievements_bonus", "...", RIGHT),
    {.id = "ui_lc_txt_total_score", .text = "...", .size = 20, .autoScale = true},
    {.id = "ui_lc_txt_tip", .text = "...", .align = CENTER, .size = 20, .autoScale = true},
};

}  // namespace

// Must stay below the lists it copies: objects in one source file are constructed from top to
// bottom, and a table placed higher would copy lists that do not exist yet. Static initializers in
// other source files must not read it either, as their order against this file is not fixed. HUD +
// ACHIEVEMENT_POP_UP gives 16 + 2 = 18 entries. A symbol may have an empty list, as
// "mc_ui_options" does. In a list written in place, the outer braces are the vector and the inner
// ones its single entry.
const StyleTable UIConfig::UIXML{
    {"mc_selection_menu", SELECTION_MENU},
    {"ui_lb_item", LEADER},
    {"ui_post", {{.id = "ui_post_txt_", .text = "0", .size = 28, .glow = BLACK_GLOW_3}}},
    {"ui_invite", INVITE},
    {"ui_send_contact_item", CONTACT},
    {"ui_alert_yes_no", ALERT},
    {"ui_alert_ok_cancel", ALERT},
    {"ui_alert_info_ok", ALERT},
    {"ui_alert_wait", ALERT},
    {"mc_ui_ingame", HUD + ACHIEVEMENT_POP_UP},
    {"ui_achievement_popup", ACHIEVEMENT_POP_UP},
    {"mc_loading_screen_buttons", {{.id = "ui_mm_btn_play", .scaleWhenDown = 0.96}}},
    {"mc_ui_achievements", ACHIEVEMENTS},
    {"ui_ach_slot", ACHIEVEMENT_SLOT},
    {"ui_start_mission", BRIEFING},
    {"mc_ui_gamemap", GAME_MAP},
    {"mc_ui_hero_room", HERO_ROOM},
    {"mc_gui_char_portrait_item", PORTRAIT},
    {"mc_ui_options", {}},
    {"mc_ui_level_complete", RESULTS},
    {"ui_lc_leader_slot", LEADER + Entries{counter("ui_lb_item_txt_rank", "0", LEFT)}},
};

}  // namespace korvath
