/*
 * Points enter through `addExperiencePoints`, which calls `addStar` once the total reaches the
 * next threshold, and `upgradeLevel` turns stars into character levels. Star grants and level-ups
 * change the profile in memory, inform the UI, the statistics and the achievements, and end with a
 * save. `getCharProps` finds the record that the price and upgrade rules work on. The score
 * methods compute bonuses from the running game and leave adding them to the caller.
 */
#include "progression/Player.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "platform/system/Calendar.h"
#include "progression/AchievementController.h"
#include "progression/Saver.h"
#include "progression/online/ExternalUtils.h"
#include "progression/online/Stats.h"
#include "ui/UIController.h"
#include "utils/Locale.h"

namespace korvath {

namespace {

/// A bar of scale 0 would lose its size.
constexpr double MIN_PROGRESS = 0.0001;
/// Stands for a way to the next star that is not ahead of the last one, which would otherwise be divided by.
constexpr double MIN_STAR_SPAN = 0.1;
/// Each second left is worth this much more for every other second left.
constexpr double TIME_BONUS_GROWTH = 0.1;
/// The share of a level's experience that each achievement unlocked in it adds.
constexpr double ACHIEVEMENT_BONUS_SHARE = 0.1;

int dayOfMonth() {
    return static_cast<int>(static_cast<unsigned>(platform::Calendar::today().day()));
}

std::vector<SkillRow> skillsOf(std::string_view charName) {
    // The skill of level n lands at index n - 1.
    std::vector<SkillRow> skills;
    // A skill's id ends in the last digit of its level.
    for (int level = 1; level <= CharProperties::MAX_LEVEL; ++level) {
        skills.push_back(Config::getCfg(fmt::format("{}_{}", charName, level % 10), Config::CHAR_SKILLS));
    }
    return skills;
}

}  // namespace

Player::Player() : selectedHeroName(Config::HERO_NAME_HUMRON), selectedCompanionName(Config::COMPANION_NAME_SUTURA) {
    makeDefaultDictionaries();
    if (Vars::DEBUG_ENABLED) setTestHeroes();
}

void Player::makeDefaultDictionaries() {
    // `drop` comes before `reverse`, so the row left out is the table's first.
    for (const auto& row : Config::CHARACTER_PROPERTIES | std::views::drop(1) | std::views::reverse) {
        // The map and both lists share this one record, so a level or power changed through any of
        // them shows in all.
        const auto record = std::make_shared<CharProperties>(row);
        record->skills = skillsOf(record->name);
        (record->isHero ? heroes : companions)[record->name] = record;
        (record->isHero ? arrHeroProps : arrCompProps).push_back(record);
        arrCharsProps.push_back(record);
    }
}

/// The debug profile is a new one that stands halfway to its first star.
void Player::setTestHeroes() {
    experiencePoints = (getCurrentStarPrice() + getNextStarPrice()) / 2;
    UIController::updateAllVisibleWindows();
}

// From 0 to 90 points with no stars, the calls cross 20 and 80 and stop short of 200, granting two
// stars. The nested calls pass 0, so the achievements hear of the points once.
void Player::addExperiencePoints(double additional) {
    experiencePoints += additional;
    // `addStar` comes back here, so every threshold crossed grants its own star.
    if (experiencePoints >= getNextStarPrice()) addStar(1, true);
    if (additional > 0) Vars::achievementsController->onPointsReceived();
}

// With `collected` false only the spendable stars grow. A collected star must be counted before
// `addExperiencePoints(0)`, or the same threshold would be met again without end.
void Player::addStar(int numStars, bool collected) {
    for (int i = 0; collected && i < numStars; ++i) {
        ++starsCollected;
        Stats::onStarCollected();
    }
    starsAvailable += numStars;
    UIController::onStarAdded();
    Vars::achievementsController->onStarReceived();
    addExperiencePoints(0);
    Vars::saver->save();
}

double Player::getStarPrice(int starIndex) {
    // Star k lies 10 k (k + 1) beyond the one before it; this is the sum of those steps.
    const double k = starIndex;
    // Stars 1, 2 and 3 are reached at 20, 80 and 200 points; index 0 gives 0, the start of the
    // first bar.
    return 10 * k * (k + 1) * (k + 2) / 3;
}

double Player::getScaleForProgress(double experience) const {
    const double from = getCurrentStarPrice();
    const double span = getNextStarPrice() - from;
    // With one star collected, 50 points give (50 - 20) / 60 = 0.5.
    return std::clamp((experience - from) / (span > 0 ? span : MIN_STAR_SPAN), MIN_PROGRESS, 1.0);
}

bool Player::canIGetStarForPost() const {
    return lastFBShareDate != dayOfMonth();
}

void Player::getStarForPost() {
    // The day is set first because `addStar` saves, and the record must already hold it.
    lastFBShareDate = dayOfMonth();
    addStar();
}

// Neither checks the balance nor saves; both are left to the caller.
void Player::spendAStar(int starsToSpend) {
    starsAvailable -= starsToSpend;
    UIController::updateAfterSpend();
}

Player::Record Player::getCharProps(std::string_view charName) const {
    const auto found = std::ranges::find(arrCharsProps, charName, &CharProperties::name);
    return found == arrCharsProps.end() ? nullptr : *found;
}

int Player::getLevelUpPrice(std::string_view charName) const {
    const auto record = getCharProps(charName);
    // Level 3 costs 4 stars. A character at the top level still gets a price, so callers test
    // `isAtMaxLevel` themselves.
    return record ? record->level() + 1 : -1;
}

bool Player::canUpgradeSelectedChars() const {
    const auto canUpgrade = [this](const Record& record) {
        return !record->isAtMaxLevel() && hasEnoughStars(getLevelUpPrice(record->name));
    };
    // Each is weighed against the full balance, so true means that at least one is affordable, not
    // both.
    return canUpgrade(currentHero()) || canUpgrade(currentCompanion());
}

void Player::upgradeLevel(std::string_view charName) {
    const auto record = getCharProps(charName);
    if (!record || record->isAtMaxLevel()) return;

    // The price follows from the current level, so it is charged before the upgrade.
    spendAStar(getLevelUpPrice(record->name));
    record->upgradeMe();
    Stats::onCharUpgraded(*record);
    Vars::achievementsController->onCharacterUpgrade(*record);
    if (record->isAtMaxLevel()) UIController::showShareAlert(fmt::format("top_lvl_{}", record->shortName()));
    Vars::saver->save();
}

bool Player::isChapterPlayable(int chapterN) const {
    return Config::levelAt(chapterN, 1) <= levelLastUnlocked;
}

bool Player::isMissionPlayable(int chapterN, int missionInChapter) const {
    return isChapterPlayable(chapterN) && Config::levelAt(chapterN, missionInChapter) <= levelLastUnlocked;
}

void Player::unlockMission(int missionN) {
    // Replaying mission 3 with 7 open asks for 4 and leaves 7.
    levelLastUnlocked = std::max(levelLastUnlocked, missionN);
}

std::int64_t Player::getScoreForSeconds() const {
    if (!Vars::game) return 0;
    // Without the floor, the square would turn a time of -20 into a positive bonus.
    const double seconds = std::max(Vars::game->levelTime, 0.0);
    const double meanCoin = (Vars::game->coinMin + Vars::game->coinMax) / 2;
    // Ten seconds at a mean coin of 3 give (10 + 10) * 3 = 60; twenty give 180.
    return static_cast<std::int64_t>((seconds + TIME_BONUS_GROWTH * seconds * seconds) * meanCoin);
}

int Player::getScoreForOverPower() const {
    return Vars::game ? static_cast<int>(Vars::game->coinMax) : 0;
}

std::int64_t Player::getScoreForAchievements() const {
    if (!Vars::game) return 0;
    const double gained = experiencePoints - Vars::game->initialScore;
    // A gain of 500 with 3 achievements yields 150.
    return static_cast<std::int64_t>(gained * ACHIEVEMENT_BONUS_SHARE * Vars::game->achievementsCount);
}

void Player::postOnFacebook(std::string_view shareId) const {
    // Leaving here keeps refused shares out of the statistics. The star for a post is granted
    // separately, by `getStarForPost`.
    if (!ExternalUtils::checkFacebook()) return;

    const auto header = Locale::translate(fmt::format("SHARE_HEADER_{}", shareId), true);
    const auto description = Locale::translate(fmt::format("SHARE_MESSAG_{}", shareId), true);
    const auto link = Config::getCfg(shareId, Config::FACEBOOK_POSTS).link;
    const auto picture = fmt::format("{}{}.png", Config::FACEBOOK_PICS_URL, shareId);
    ExternalUtils::fb_share(header, "", description, link, picture);
    Stats::send(fmt::format("{}{}", Stats::FB_POST, shareId));
}

}  // namespace korvath
