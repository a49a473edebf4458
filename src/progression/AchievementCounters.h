#pragma once

#include <vector>

namespace korvath {

/// The tallies behind the achievements, kept across restarts.
struct AchievementCounters {
    int cMissionsWins = 0;
    int cMissionsFails = 0;
    std::vector<int> cPerMissionFails;     ///< by mission number; entry 0 is unused
    std::vector<int> cPerMissionWins;      ///< likewise
    std::vector<int> cPerChapterFails;     ///< by chapter number; entry 0 is unused
    std::vector<int> cCompTakenToMission;  ///< in the order of the profile's `arrCompProps`
    std::vector<int> cCompMissionWins;     ///< likewise
    int cSuperPowerUsage = 0;
    int cBossKills = 0;
    int cMonsterKills = 0;
    int cMonsterKillsShaggo = 0;
    int cMonsterKillsZall = 0;
    int cMonsterKillsHelus = 0;
    int cMonsterKillsHylocust = 0;
    int cMonsterKillsBufaro = 0;
    int cMonsterKillsLegat = 0;
    int cMonsterKillsSayrix = 0;
    int cUpgradesMade = 0;
    int cUpgradesMadeCompanion = 0;
    int cUpgradesMadeHero = 0;

    bool operator==(const AchievementCounters&) const = default;

    /// Calls `visit(name, counter)` for each counter of `self`, which may be const.
    static void forEach(auto& self, auto&& visit) {
        visit("cMissionsWins", self.cMissionsWins);
        visit("cMissionsFails", self.cMissionsFails);
        visit("cPerMissionFails", self.cPerMissionFails);
        visit("cPerMissionWins", self.cPerMissionWins);
        visit("cPerChapterFails", self.cPerChapterFails);
        visit("cCompTakenToMission", self.cCompTakenToMission);
        visit("cCompMissionWins", self.cCompMissionWins);
        visit("cSuperPowerUsage", self.cSuperPowerUsage);
        visit("cBossKills", self.cBossKills);
        visit("cMonsterKills", self.cMonsterKills);
        visit("cMonsterKillsShaggo", self.cMonsterKillsShaggo);
        visit("cMonsterKillsZall", self.cMonsterKillsZall);
        visit("cMonsterKillsHelus", self.cMonsterKillsHelus);
        visit("cMonsterKillsHylocust", self.cMonsterKillsHylocust);
        visit("cMonsterKillsBufaro", self.cMonsterKillsBufaro);
        visit("cMonsterKillsLegat", self.cMonsterKillsLegat);
        visit("cMonsterKillsSayrix", self.cMonsterKillsSayrix);
        visit("cUpgradesMade", self.cUpgradesMade);
        visit("cUpgradesMadeCompanion", self.cUpgradesMadeCompanion);
        visit("cUpgradesMadeHero", self.cUpgradesMadeHero);
    }
};

}  // namespace korvath
