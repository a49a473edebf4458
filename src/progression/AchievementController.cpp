/*
 * Turns reports from the level and the profile into counts, and counts into unlocked achievements.
 * A report first updates its counters, then compares them with the `milestones` tables or with
 * flags of the running level, and every award ends in `unlockAchievement`. That method ignores
 * what is already unlocked, so the rules may try the same id again and again. The counters outlive
 * a level and can be replaced by saved ones through `setCounters`. `Vars::player` must exist
 * throughout, and `Vars::game` when a level is reported complete.
 */
#include "progression/AchievementController.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "platform/system/Console.h"
#include "progression/Milestones.h"
#include "progression/Player.h"
#include "progression/online/Stats.h"
#include "sound/SoundManager.h"
#include "ui/UIController.h"
#include "ui/results/UILevelComplete.h"

namespace korvath {

namespace {

/// Leaves a restored counter room to grow without overflowing.
constexpr int MAX_COUNT = 1'000'000'000;

// Missions and chapters are numbered from 1, hence the extra entry. `resize` keeps the values
// present, adds zeros and cuts a surplus, so restored lists of another length can be indexed like
// new ones.
void sizeLists(AchievementCounters& counters) {
    counters.cPerMissionFails.resize(Config::LEVELS_COUNT + 1);
    counters.cPerMissionWins.resize(Config::LEVELS_COUNT + 1);
    counters.cPerChapterFails.resize(Config::CHAPTERS_COUNT + 1);
    counters.cCompTakenToMission.resize(Vars::player->arrCompProps.size());
    counters.cCompMissionWins.resize(Vars::player->arrCompProps.size());
}

// A negative count becomes 0 and 2,000,000,000 becomes 1,000,000,000, which leaves more than a
// billion steps before an `int` overflows. The overload below does the same for each entry of a
// list, so `setCounters` can treat both kinds of counter alike.
void bringIntoRange(int& count) {
    count = std::clamp(count, 0, MAX_COUNT);
}

void bringIntoRange(std::vector<int>& counts) {
    for (int& count : counts) bringIntoRange(count);
}

// The current companion must be in `arrCompProps`. If it were not, the result would be the size of
// the list, one past the last valid index.
std::size_t currentCompanionIndex() {
    const auto& companions = Vars::player->arrCompProps;
    return std::ranges::find(companions, Vars::player->currentCompanion()) - companions.begin();
}

// True for an empty list as well.
bool areAllAtMaxLevel(const std::vector<Player::Record>& records) {
    return std::ranges::all_of(records, &CharProperties::isAtMaxLevel);
}

}  // namespace

AchievementController::AchievementController() {
    for (const auto& row : Config::ACHIEVEMENTS) list.emplace_back(row.id);
    sizeLists(counters_);
}

int AchievementController::unlockedCount() const {
    return static_cast<int>(std::ranges::count(list, true, &Achievement::unlocked));
}

// The pointer leads into `list`, so it holds only until that vector is changed in size.
Achievement* AchievementController::find(std::string_view id) {
    const auto found = std::ranges::find(list, id, &Achievement::id);
    return found == list.end() ? nullptr : &*found;
}

void AchievementController::setCounters(const std::optional<AchievementCounters>& counters) {
    if (!counters) return;
    counters_ = *counters;
    // Saved lists may be shorter or longer than today's configuration, so they are sized again
    // before any report indexes them. Restoring counters unlocks nothing by itself.
    sizeLists(counters_);
    AchievementCounters::forEach(counters_, [](const char*, auto& counter) { bringIntoRange(counter); });
    if (Vars::DEBUG_ENABLED) platform::Console::log("***************** SAVE DATA ACHIEVEMENTS COUNTER ********* ");
}

void AchievementController::unlockAchievement(std::string_view id) {
    Achievement* achievement = find(id);
    if (!achievement || achievement->unlocked) return;

    // From here on a further call with this id returns at the check above, so the pop-up, sound
    // and statistics happen once.
    achievement->unlocked = true;
    offerShare(achievement->id);
    // Outside a level there is no `Vars::game`, and the achievement is not added to a level's
    // tally.
    if (Vars::game) ++Vars::game->achievementsCount;
    UIController::showAchievementPopUp(*achievement);
    Vars::soundManager->playFxSound("sfx_menus_ui_achievement_unlocked");
    Stats::onAchievement(id);
}

/// A level is never interrupted for a share: the results window offers the last one.
void AchievementController::offerShare(const std::string& id) {
    // Only an id that has its own row among the posts goes further; a row with a different id
    // means there is none.
    if (Config::getCfg(id, Config::FACEBOOK_POSTS).id != id) return;
    if (!Vars::game) {
        Vars::player->postOnFacebook(id);
    } else if (UIController::levelComplete) {
        // Overwrites the id of an earlier unlock, so the window keeps one share at most.
        UIController::levelComplete->shareId = id;
    }
}

// Tests for equality, which suits counters that rise by one per report and so meet each number
// once: the 50th special earns "use_abilities50", the 51st nothing.
void AchievementController::unlockEqual(int count, std::span<const Milestone> candidates) {
    for (const auto& milestone : candidates) {
        if (milestone.count == count) unlockAchievement(milestone.id);
    }
}

void AchievementController::onLevelBegin() {
    ++counters_.cCompTakenToMission[currentCompanionIndex()];
    // The smallest entry is above 0 only when every companion has been taken at least once.
    if (std::ranges::min(counters_.cCompTakenToMission) > 0) unlockAchievement("take_all");
}

void AchievementController::onBossKill(const MonsterBoss& /*boss*/) {
    const int mission = Vars::player->levelSelected;
    unlockEqual(++counters_.cBossKills, milestones::BOSS_KILLS);
    // Here the mission number itself is compared, not a tally: a boss killed in mission 12 earns
    // "kill_agmon".
    unlockEqual(mission, milestones::BOSS_MISSIONS);
    if (counters_.cPerMissionFails[mission] == 0) unlockAchievement("boss_first_time");
}

void AchievementController::onSuperPowerRelease() {
    unlockEqual(++counters_.cSuperPowerUsage, milestones::SPECIALS);
}

void AchievementController::onLevelComplete() {
    if (Vars::game->isGameLost()) {
        onMissionLost();
    } else {
        onMissionWon();
    }
}

void AchievementController::onMissionLost() {
    ++counters_.cPerMissionFails[Vars::player->levelSelected];
    ++counters_.cMissionsFails;
    ++counters_.cPerChapterFails[Vars::player->chapterSelected()];
}

// The tallies go up before the rewards are checked, so the very first win is compared as 1 and
// earns "firstmission".
void AchievementController::onMissionWon() {
    ++counters_.cPerMissionWins[Vars::player->levelSelected];
    ++counters_.cMissionsWins;
    rewardCleanRun();
    rewardUnbeatenRecord();
    unlockEqual(counters_.cMissionsWins, milestones::WINS);
    rewardBestMates();
}

void AchievementController::rewardCleanRun() {
    const GamePlay& level = *Vars::game;
    // Ids must match those in `Config::ACHIEVEMENTS` letter for letter, since `unlockAchievement`
    // ignores an unknown one without a word.
    if (!level.achDamageReceived) unlockAchievement("no_damage_in_missoin");
    if (!level.achSuperPowerUsed) unlockAchievement("mission_no_help");
    if (level.achMonstersOffScreenCount == 0) unlockAchievement("mission_kill_all");
    if (level.achBonusesOffScreenCount == 0) unlockAchievement("mission_all_bonuses");
    if (level.achCoinsOffScreenCount == 0) unlockAchievement("mission_all_gold");
}

// Looks at losses over the whole profile, not just this run. Reports only ever raise the fail
// counters, so one loss rules out the award for that mission, for its chapter and for the game.
void AchievementController::rewardUnbeatenRecord() {
    const Player& player = *Vars::player;
    const int mission = player.levelSelected;
    const int chapter = player.chapterSelected();

    // Asks whether the last mission of the chapter is open, which is why the next mission has to
    // be opened before the win is reported.
    const bool hasReachedBoss = player.isMissionPlayable(chapter, Config::LEVELS_PER_CHAPTER);
    if (hasReachedBoss && counters_.cPerChapterFails[chapter] == 0) unlockAchievement("ch_epic_win");
    if (mission == Config::LEVELS_COUNT && counters_.cMissionsFails == 0) unlockAchievement("game_epic_win");
    if (counters_.cPerMissionFails[mission] == 0) unlockAchievement("mission_first_time");
}

void AchievementController::rewardBestMates() {
    ++counters_.cCompMissionWins[currentCompanionIndex()];

    const auto& companions = Vars::player->arrCompProps;
    // Checks all companions, not just the current one, and with "at least", so a restored count of
    // 5 or more is rewarded at the next win whoever was taken along.
    for (std::size_t i = 0; i < companions.size(); ++i) {
        if (counters_.cCompMissionWins[i] >= milestones::BEST_MATE_WINS) {
            unlockAchievement(fmt::format("best_mate_{}", companions[i]->shortName()));
        }
    }
}

void AchievementController::onPointsReceived() {
    // Only the highest rank reached is tried.
    for (const auto& milestone : milestones::POINTS) {
        // With 7,000,000 points the first two ranks fail, 6,000,000 fits, and "points_received3"
        // is tried. The return leaves the lower ranks untried, even if they are still locked.
        if (Vars::player->experiencePoints >= milestone.count) return unlockAchievement(milestone.id);
    }
}

void AchievementController::onStarReceived() {
    for (const auto& milestone : milestones::STARS) {
        // No return here, unlike with points: 30 stars try the milestones for 25, 5 and 1, so a
        // jump over several numbers earns them all.
        if (Vars::player->starsCollected >= milestone.count) unlockAchievement(milestone.id);
    }
}

// Call it after the level has been raised, as the checks for the highest level read the records as
// they are now.
void AchievementController::onCharacterUpgrade(const CharProperties& record) {
    ++counters_.cUpgradesMade;
    ++(record.isHero ? counters_.cUpgradesMadeHero : counters_.cUpgradesMadeCompanion);

    // Every character is there from the start, so the first level-up earns all that is about opening them.
    unlockAchievement("open_helper");
    if (record.isAtMaxLevel()) unlockAchievement(record.isHero ? "any_hero_max_level" : "any_helper_max_level");
    if (areAllAtMaxLevel(Vars::player->arrHeroProps)) unlockAchievement("all_hero_max_level");
    if (areAllAtMaxLevel(Vars::player->arrCompProps)) unlockAchievement("all_helpers_max_level");
    if (areAllAtMaxLevel(Vars::player->arrCharsProps)) unlockAchievement("all_max_level");
    for (const auto* id : {"open_all_heroes", "open_all_helpers", "open_all"}) unlockAchievement(id);
}

}  // namespace korvath
