/*
 * Settles who flies a mission and at which levels. A crew comes from a table by mission or from
 * the profile, may be altered by command line options, and goes into the profile through board.
 * appliedTo, withHero and withCompanion return a changed copy.
 */
#include "support/autopilot/Crew.h"

#include <ranges>

#include "app/Vars.h"
#include "config/Config.h"
#include "platform/system/CommandLine.h"
#include "progression/CharProperties.h"
#include "progression/Player.h"

namespace korvath::test {

namespace {

struct Levels {
    int fromMission;
    int hero;
    int companion;
};

/// The ids of the game's characters of this kind, as its table has them.
std::vector<std::string_view> idsOf(CharacterType type) {
    std::vector<std::string_view> ids;
    for (const auto& row : Config::CHARACTER_PROPERTIES | std::views::drop(1)) {
        if (row.type == type) ids.push_back(row.id);
    }
    return ids;
}

// Must stay sorted by fromMission and start at mission 1, for the search in usualFor.
constexpr Levels USUAL_LEVELS[] = {{1, 1, 1},  {2, 2, 1},  {4, 3, 2},  {7, 5, 4},  {10, 6, 5},
                                   {13, 7, 6}, {16, 7, 7}, {19, 8, 8}, {25, 9, 9}, {29, 10, 10}};

}  // namespace

Crew Crew::usualFor(int mission) {
    // upper_bound finds the first row past the mission, and the row before it applies: mission 5
    // stops at the row for 7 and takes the one for 4, hero 3 and companion 2. The mission must be
    // at least 1, or there is no row before.
    const Levels& levels = *std::prev(std::ranges::upper_bound(USUAL_LEVELS, mission, {}, &Levels::fromMission));
    return {"humron", levels.hero, "sutura", levels.companion};
}

Crew CrewChoice::appliedTo(Crew crew) const {
    crew.hero = hero.value_or(crew.hero);
    crew.companion = companion.value_or(crew.companion);
    // One level serves both: 5 on a crew of 7 and 6 gives 5 and 5.
    if (level) crew.heroLevel = crew.companionLevel = *level;
    return crew;
}

bool CrewChoice::takeOption(const std::vector<std::string>& words, std::size_t& index) {
    // Refers to the word itself, so it still names the option after valueAfter has moved index.
    const std::string& option = words[index];
    if (option == "--hero") {
        hero = platform::readName(platform::valueAfter(words, index), option, idsOf(CharacterType::Hero));
    } else if (option == "--companion") {
        companion = platform::readName(platform::valueAfter(words, index), option, idsOf(CharacterType::Companion));
    } else if (option == "--level") {
        level = platform::readNumber<int>(platform::valueAfter(words, index), option, {1, CharProperties::MAX_LEVEL});
    } else {
        return false;
    }
    return true;
}

Crew Crew::selected() {
    const Player& player = *Vars::player;
    return {player.selectedHeroName, player.currentHero()->level(), player.selectedCompanionName,
            player.currentCompanion()->level()};
}

Crew Crew::withHero(std::string id) const {
    return {std::move(id), heroLevel, companion, companionLevel};
}

Crew Crew::withCompanion(std::string id) const {
    return {hero, heroLevel, std::move(id), companionLevel};
}

void Crew::board() const {
    Player& player = *Vars::player;
    // The names go first, so that the levels below are meant for the new crew and not for the one
    // selected before.
    player.selectedHeroName = hero;
    player.selectedCompanionName = companion;
    player.currentHero()->setLevel(heroLevel);
    player.currentCompanion()->setLevel(companionLevel);
    player.setPowerLevel(heroLevel);
    player.setSuperPowers(1);
}

}  // namespace korvath::test
