#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "progression/Achievement.h"
#include "progression/AchievementCounters.h"

namespace korvath {

class CharProperties;
class Monster;
class MonsterBoss;
struct Milestone;

/// Counts what the level and the profile report, and unlocks the achievements that this earns.
class AchievementController {
public:
    /// The profile must exist: it sizes the counters that are kept per companion.
    AchievementController();

    /// In the order in which they are listed on screen.
    std::vector<Achievement> list;

    int totalCount() const { return static_cast<int>(list.size()); }
    int unlockedCount() const;
    /// Null for an unknown id.
    Achievement* find(std::string_view id);

    const AchievementCounters& getCounters() const { return counters_; }
    /// Takes the counters over, brought into range. Given nothing, it keeps the present ones.
    void setCounters(const std::optional<AchievementCounters>& counters);

    // Reports of the running level.
    void onLevelBegin();
    void onMonsterKill(const Monster& monster);
    void onBossKill(const MonsterBoss& boss);
    void onSuperPowerRelease();
    /// After a win, the next mission must already be open.
    void onLevelComplete();

    // Reports of the profile.
    void onPointsReceived();
    void onStarReceived();
    void onCharacterUpgrade(const CharProperties& record);

    /// Unlocks and announces an achievement. An unknown or already unlocked one is ignored.
    void unlockAchievement(std::string_view id);

private:
    void unlockEqual(int count, std::span<const Milestone> candidates);
    void offerShare(const std::string& id);
    void onMissionLost();
    void onMissionWon();
    void rewardCleanRun();
    void rewardUnbeatenRecord();
    void rewardBestMates();

    AchievementCounters counters_;
};

}  // namespace korvath
