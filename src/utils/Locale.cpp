/*
 * Keeps one table of texts by id, filled from XML, and puts the player's current values into a
 * text at each lookup. `init` adds to the table until `reset` empties it. Macros are expanded in a
 * copy, so the stored text keeps them for the next lookup. `translit` needs neither the table nor
 * a player.
 */
#include "utils/Locale.h"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "app/Vars.h"
#include "progression/Player.h"
#include "progression/online/ExternalUtils.h"

namespace korvath {

namespace {

using Replacement = std::pair<std::string_view, std::string_view>;

// The keys are strings because a Russian letter takes two bytes in UTF-8. No key begins another,
// so the order of the rows does not matter. An empty replacement drops the letter.
constexpr Replacement LATIN_LETTERS[] = {
    {"А", "A"},  {"Б", "B"},  {"В", "V"},   {"Г", "G"},   {"Д", "D"},  {"Е", "E"},  {"Ё", "E"}, {"Ж", "J"},
    {"З", "Z"},  {"И", "I"},  {"Й", "Y"},   {"К", "K"},   {"Л", "L"},  {"М", "M"},  {"Н", "N"}, {"О", "O"},
    {"П", "P"},  {"Р", "R"},  {"С", "S"},   {"Т", "T"},   {"У", "U"},  {"Ф", "F"},  {"Х", "H"}, {"Ц", "Ts"},
    {"Ч", "Ch"}, {"Ш", "Sh"}, {"Щ", "Sch"}, {"Ъ", ""},    {"Ы", "Yi"}, {"Ь", ""},   {"Э", "E"}, {"Ю", "Yu"},
    {"Я", "Ya"}, {"а", "a"},  {"б", "b"},   {"в", "v"},   {"г", "g"},  {"д", "d"},  {"е", "e"}, {"ё", "e"},
    {"ж", "j"},  {"з", "z"},  {"и", "i"},   {"й", "y"},   {"к", "k"},  {"л", "l"},  {"м", "m"}, {"н", "n"},
    {"о", "o"},  {"п", "p"},  {"р", "r"},   {"с", "s"},   {"т", "t"},  {"у", "u"},  {"ф", "f"}, {"х", "h"},
    {"ц", "ts"}, {"ч", "ch"}, {"ш", "sh"},  {"щ", "sch"}, {"ъ", "y"},  {"ы", "yi"}, {"ь", ""},  {"э", "e"},
    {"ю", "yu"}, {"я", "ya"},
};

std::map<std::string, std::string, std::less<>> dictionary;

// The result points into `text` and must be copied before that goes away. For "  ab " the first
// index is 2 and the last 3, so 3 - 2 + 1 = 2 characters remain.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

void expand(std::string& text, std::string_view macroName, const std::string& value) {
    const auto macro = fmt::format("{}{}", Locale::MACROS, macroName);
    // The search resumes behind the inserted value. Otherwise a player named "%player" would be
    // expanded forever.
    for (auto at = text.find(macro); at != std::string::npos; at = text.find(macro, at + value.size())) {
        text = fmt::format("{}{}{}", text.substr(0, at), value, text.substr(at + macro.size()));
    }
}

std::string macros(std::string text) {
    const auto& player = Vars::player;
    // Until there is a player, a text goes out with its macros as they stand.
    if (!player || text.find(Locale::MACROS) == std::string::npos) return text;
    expand(text, Locale::MACROS_NAME, ExternalUtils::me() ? ExternalUtils::me()->name : "");
    expand(text, Locale::MACROS_SCORE, fmt::to_string(player->experiencePoints));
    expand(text, Locale::MACROS_HAVE_STARS, fmt::to_string(player->starsAvailable));
    expand(text, Locale::MACROS_CURRENT_LEVEL, fmt::to_string(player->levelSelected));
    expand(text, Locale::MACROS_CURRENT_CHAPTER, fmt::to_string(player->chapterSelected()));
    return text;
}

}  // namespace

void Locale::init(std::string_view xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    for (const auto item : document.document_element().children("localeitem")) {
        dictionary[item.attribute("id").value()] = trimmed(item.text().get());
    }
}

void Locale::reset() {
    dictionary.clear();
}

std::string Locale::translate(std::string_view id, bool returnEmptyId) {
    const auto entry = dictionary.find(id);
    std::string text = entry == dictionary.end() ? "" : macros(entry->second);
    // Emptiness is tested after the expansion, so a stored "%player" with no user falls back to
    // the id too.
    return text.empty() && returnEmptyId ? std::string(id) : text;
}

std::string Locale::translit(std::string_view text) {
    std::string latin;
    while (!text.empty()) {
        const auto* letter =
            std::ranges::find_if(LATIN_LETTERS, [text](const Replacement& r) { return text.starts_with(r.first); });
        const bool isRussian = letter != std::end(LATIN_LETTERS);
        latin += isRussian ? letter->second : text.substr(0, 1);
        // Anything outside the table is copied byte by byte. Other multi-byte characters still
        // come out whole, since no key can match from the middle of one. "Щит" gives "Schit".
        text.remove_prefix(isRussian ? letter->first.size() : 1);
    }
    return latin;
}

}  // namespace korvath
