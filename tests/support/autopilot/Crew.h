#pragma once

#include <string>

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

}  // namespace korvath::test
