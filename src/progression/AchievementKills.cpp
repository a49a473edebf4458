// The one rule that must know the kinds of monster.
#include "enemies/monsters/MonsterBufaro.h"
#include "enemies/monsters/MonsterHelus.h"
#include "enemies/monsters/MonsterHylocust.h"
#include "enemies/monsters/MonsterLegat.h"
#include "enemies/monsters/MonsterSayrix.h"
#include "enemies/monsters/MonsterShaggo.h"
#include "enemies/monsters/MonsterZall.h"
#include "game/actors/Kinds.h"
#include "progression/AchievementController.h"
#include "progression/Milestones.h"

namespace korvath {

namespace {

// Ties a test for one kind of monster to the counter it raises and the milestones that counter can
// reach. The member pointer names a field, not an object, so the table can be constant.
struct CountedKind {
    bool (*includes)(const AbstractInteractive&);
    int AchievementCounters::*counter;
    std::span<const Milestone> milestones;
};

// The first row that matches wins. A new kind needs a row here, and its counter a line in
// `AchievementCounters::forEach`, or `setCounters` would not bring it into range.
constexpr CountedKind COUNTED_KINDS[] = {
    {is<MonsterShaggo>, &AchievementCounters::cMonsterKillsShaggo, milestones::SHAGGO_KILLS},
    {is<MonsterZall>, &AchievementCounters::cMonsterKillsZall, milestones::ZALL_KILLS},
    {is<MonsterHelus>, &AchievementCounters::cMonsterKillsHelus, milestones::HELUS_KILLS},
    {is<MonsterHylocust>, &AchievementCounters::cMonsterKillsHylocust, milestones::HYLOCUST_KILLS},
    {is<MonsterBufaro>, &AchievementCounters::cMonsterKillsBufaro, milestones::BUFARO_KILLS},
    {is<MonsterLegat>, &AchievementCounters::cMonsterKillsLegat, milestones::LEGAT_KILLS},
    {is<MonsterSayrix>, &AchievementCounters::cMonsterKillsSayrix, milestones::SAYRIX_KILLS},
};

}  // namespace

void AchievementController::onMonsterKill(const Monster& monster) {
    // Every kill counts towards the total, whether or not its kind has a row.
    unlockEqual(++counters_.cMonsterKills, milestones::KILLS);
    for (const auto& kind : COUNTED_KINDS) {
        // The 25th Sayrix raises its counter to 25 and earns "killsyrix50".
        if (kind.includes(monster)) return unlockEqual(++(counters_.*kind.counter), kind.milestones);
    }
}

}  // namespace korvath
