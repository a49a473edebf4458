#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvath::test {

/// Who flies a mission.
struct Crew {
    /// Humron and Sutura, at levels that a player has by that mission without replaying any.
    static Crew usualFor(int mission);
    /// As the profile has them now.
    static Crew selected();

    Crew withHero(std::string id) const;
    Crew withCompanion(std::string id) const;
    /// Writes the crew into the profile, with full fire power and one charge.
    void board() const;

    std::string hero;
    int heroLevel = 1;
    std::string companion;
    int companionLevel = 1;
};

/// What is asked for instead of a crew, for trying missions by hand; whatever is left unset stays as it was.
struct CrewChoice {
    std::optional<std::string> hero;
    std::optional<std::string> companion;
    std::optional<int> level;  ///< of both

    bool isEmpty() const { return !hero && !companion && !level; }
    Crew appliedTo(Crew crew) const;

    /// Takes "--hero ID", "--companion ID" or "--level N" at `index` of a command line, moving `index` on to its
    /// value, and says whether the word there was one of these. Refuses a character that the game has not, or not
    /// of that kind, and a level that no character reaches.
    bool takeOption(const std::vector<std::string>& words, std::size_t& index);
};

}  // namespace korvath::test
