#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/AchievementCounters.h"

namespace korvath {

/// Everything that survives a restart. It is stored as one JSON object that names its own type.
struct SaveData {
    struct Character {
        std::string id;
        int level = 1;
        int power = 1;

        bool operator==(const Character&) const = default;
    };

    bool controlAbsolutePosition = false;
    std::string id = "player_id_default";
    std::string name = "Player";
    int levelLastUnlocked = 1;
    int levelSelected = 1;
    int gameCompleted = 0;
    std::int64_t experiencePoints = 0;
    int starsCollected = 0;
    int starsAvailable = 0;
    int lastFBShareDate = -1;
    bool showTutorial = true;
    int invitedFriendsCount = 0;
    double volumeMusic = 1;
    double volumeSound = 1;
    std::optional<AchievementCounters> achievementsCounters;
    std::string selectedHeroName = "humron";
    std::string selectedCompanionName = "sutura";
    std::vector<Character> characters;
    std::vector<std::string> achievementsUnlocked;

    std::string encode() const;
    /// Nothing if `bytes` do not start with a save record; whatever follows the record is ignored. A field that is
    /// missing or of the wrong type keeps its default.
    static std::optional<SaveData> decode(std::string_view bytes);

    /// A listing of the fields for the log; empty unless debugging is on.
    std::string toString() const;

    bool operator==(const SaveData&) const = default;
};

}  // namespace korvath
