/*
 * Builds the names of statistics events from the state of the game and passes them on for
 * counting. Each handler composes an id out of a fixed stem, the mission number and, with detailed
 * statistics on, extra details, then calls send. There the log-in is checked and the platform
 * prefix put in front, so mission 5 started on the web counts as "cWEB_MISSION_STARTED_N5" plus
 * any team detail.
 */
#include "progression/online/Stats.h"

#include <fmt/format.h>

#include "app/Vars.h"
#include "game/GamePlay.h"
#include "progression/Player.h"
#include "progression/online/ExternalUtils.h"

namespace korvath {

namespace {

/// A win with more than this share of the clock left is counted as an easy one.
constexpr double EASY_WIN_TIME_SHARE = 0.2;
// Collected stars are reported at the first count and then at every step below the limit.
constexpr int STARS_FIRST_REPORTED = 25;
// Exclusive: a count of exactly 500 is not reported.
constexpr int STARS_REPORT_LIMIT = 500;
constexpr int STARS_STEP = 50;
constexpr int STARS_STEP_DETAILED = 10;

// The web is the fallback when none of the three platform checks holds.
std::string_view platformPrefix() {
    if (Vars::isPC()) return "cPC_";
    if (Vars::isAndroid()) return "cAND_";
    if (Vars::isIOS()) return "cIOS_";
    return "cWEB_";
}

std::string missionEvent(std::string_view prefix) {
    return fmt::format("{}N{}", prefix, Vars::player->levelSelected);
}

std::string teamDetail() {
    if (!Vars::DETAILED_STATS_ENABLED) return "";
    return fmt::format("_{}_{}", Vars::player->selectedHeroName, Vars::player->selectedCompanionName);
}

// The bands exclude their upper ends: progress of exactly 0.4 falls under "_LESS80PERCENT", and
// 0.8 or more adds nothing.
std::string progressDetail() {
    if (!Vars::DETAILED_STATS_ENABLED) return "";
    const double progress = Vars::game->getProgress();
    if (progress < 0.4) return "_LESS40PERCENT";
    if (progress < 0.8) return "_LESS80PERCENT";
    return "";
}

}  // namespace

void Stats::send(std::string_view id, int count) {
    if (!ExternalUtils::fb_connected()) return;
    Vars::_log(fmt::format("STATS {} {}", id, count));
    ExternalUtils::db_update_statistic(fmt::format("{}{}", platformPrefix(), id), count);
}

void Stats::onMissionStart() {
    send(missionEvent("MISSION_STARTED_") + teamDetail());
    // If the next mission is open already, this start counts as a replay as well as a start.
    if (Vars::player->isNextMissionUnlocked()) send(missionEvent("MISSION_REPLAYED_"));
}

void Stats::onMissionEnded() {
    const GamePlay& level = *Vars::game;
    if (level.isGameLost()) {
        send(missionEvent("MISSION_FAILED_") + teamDetail() + progressDetail());
    } else if (Vars::DETAILED_STATS_ENABLED && level.levelTime / level.initialTime > EASY_WIN_TIME_SHARE) {
        send(missionEvent("MISSION_COMPLETE_MORE_THAN_20_PERCENT_TIME_LEFT__"));
    }
}

void Stats::onCharUpgraded(const CharProperties& props) {
    if (Vars::DETAILED_STATS_ENABLED) send(fmt::format("CHAR_UPGRADED_{}_{}", props.name, props.level()));
}

void Stats::onAchievement(std::string_view id) {
    send(fmt::format("ACHIEVEMENT_UNLOCKED_{}", id));
}

void Stats::onStarCollected() {
    const int stars = Vars::player->starsCollected;
    const int step = Vars::DETAILED_STATS_ENABLED ? STARS_STEP_DETAILED : STARS_STEP;
    // Reports 25, 75, 125 and so on up to 475, or 25, 35, 45 up to 495 with detailed statistics.
    // Only exact counts match, so a count that jumps past a step leaves that step out.
    if (stars >= STARS_FIRST_REPORTED && stars < STARS_REPORT_LIMIT && (stars - STARS_FIRST_REPORTED) % step == 0) {
        send(fmt::format("STARS_COLLECTED_{}_{}", stars, Vars::player->chapterSelected()));
    }
}

}  // namespace korvath
