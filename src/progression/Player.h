#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/WorldConstants.h"
#include "progression/CharProperties.h"

namespace korvath {

/// The player's profile, and the rules that change it.
///
/// Experience earns a star each time the total reaches the next, rising threshold; stars buy character
/// levels; winning a mission opens the next. Every star and every level-up is saved at once.
class Player {
public:
    using Record = std::shared_ptr<CharProperties>;
    using RecordsById = std::map<std::string, Record, std::less<>>;

    static constexpr int INVITATIONS_PER_STAR = 5;

    Player();

    /// The hero steers toward the height of the touch instead of rising while touched.
    bool controlAbsolutePosition = false;
    /// The HUD's up button is the only thrust area. Not saved.
    bool controlLockScreenButton = false;
    std::string id = "player_id_default";
    std::string name = "Player";
    int levelLastUnlocked = 1;    ///< the highest open mission; one past the last once all are won
    int levelSelected = 1;        ///< the mission to play
    int gameCompleted = 0;        ///< 1 once the end-of-game window has been shown
    double experiencePoints = 0;  ///< also the player's score; it passes 2^31 in late play
    int starsCollected = 0;       ///< stars earned by experience
    int starsAvailable = 0;       ///< stars left to spend
    int lastFBShareDate = -1;     ///< day of the month of the last rewarded share
    int invitedFriendsCount = 0;  ///< invitations toward the next invitation star
    bool showTutorial = true;
    RecordsById heroes;
    RecordsById companions;
    std::string selectedHeroName;
    std::string selectedCompanionName;
    /// These three run from the last row of the character table to the first.
    std::vector<Record> arrCharsProps;
    std::vector<Record> arrHeroProps;
    std::vector<Record> arrCompProps;

    // Experience and stars.
    void addExperiencePoints(double additional);
    /// Only `collected` stars, those earned by experience, move the next threshold.
    void addStar(int numStars = 1, bool collected = false);
    /// The experience total at which collected star number `starIndex` is earned.
    static double getStarPrice(int starIndex);
    double getCurrentStarPrice() const { return getStarPrice(starsCollected); }
    double getNextStarPrice() const { return getStarPrice(starsCollected + 1); }
    /// The way from the last collected star to the next, as a bar's scale: above 0, at most 1.
    double getScaleForProgress() const { return getScaleForProgress(experiencePoints); }
    /// The same for a total that is still being counted up on screen.
    double getScaleForProgress(double experience) const;
    bool canIGetStarForPost() const;
    void getStarForPost();
    bool hasEnoughStars(int price) const { return starsAvailable >= price; }
    void spendAStar(int starsToSpend = 1);

    // Characters.
    /// Null for an id that is no character.
    Record getCharProps(std::string_view charName) const;
    Record currentHero() const { return heroes.at(selectedHeroName); }
    Record currentCompanion() const { return companions.at(selectedCompanionName); }
    /// In stars; -1 for an id that is no character.
    int getLevelUpPrice(std::string_view charName) const;
    bool canUpgradeSelectedChars() const;
    /// The caller checks `hasEnoughStars` first.
    void upgradeLevel(std::string_view charName);
    /// The current hero's fire power, 1 to its level.
    int powerLevel() const { return currentHero()->power; }
    void setPowerLevel(int power) { currentHero()->setPowerInRange(power); }
    /// The current companion's charges, 0 to its level.
    int superPowers() const { return currentCompanion()->power; }
    void setSuperPowers(int charges) { currentCompanion()->setPowerInRange(charges); }
    bool isPowerOnMaximum() const { return powerLevel() == currentHero()->level(); }
    bool isSuperOnMaximum() const { return superPowers() == currentCompanion()->level(); }

    // Missions.
    int chapterSelected() const { return getChapterOfMission(levelSelected); }
    static int getChapterOfMission(int mission) { return WorldConstants::chapterOf(mission); }
    bool isChapterPlayable(int chapterN) const;
    /// Asked for the mission after a chapter's last, it tells whether the whole chapter is won.
    bool isMissionPlayable(int chapterN, int missionInChapter) const;
    void currentMissionComplete() { unlockMission(levelSelected + 1); }
    void unlockMission(int missionN);
    bool isThereNextMission() const { return levelSelected < WorldConstants::LEVELS_COUNT; }
    bool isNextMissionUnlocked() const { return levelSelected < levelLastUnlocked; }
    /// Chapters open by mission progress alone.
    bool isNextMissionChapterUnlocked() const { return isThereNextMission(); }
    bool isAllMissionsCompleted() const { return levelLastUnlocked > WorldConstants::LEVELS_COUNT; }
    /// Every mission is won and the end-of-game window is still to be shown.
    bool isHeWinAllGame() const { return isAllMissionsCompleted() && gameCompleted == 0; }

    // The running level's bonuses; all 0 outside a level.
    std::int64_t getScoreForSeconds() const;
    /// Points for a fire-power or super-power bonus taken at the maximum.
    int getScoreForOverPower() const;
    std::int64_t getScoreForAchievements() const;

    /// Shares the post of this id, if the social network's gate lets it.
    void postOnFacebook(std::string_view shareId = "default") const;

private:
    void makeDefaultDictionaries();
    void setTestHeroes();
};

}  // namespace korvath
