/*
 * Checks which effect SoundManager picks for an actor, by handing bare actor objects to its playFx
 * methods with no level around them. heardFrom silences the manager, makes one call and lists the
 * ids that are playing. One test walks a table of actor classes and boss phases, the other counts
 * how often a choice that depends on chance makes a sound.
 */
#include "Listening.h"
#include "enemies/bosses/MBAgmonSatellite.h"
#include "enemies/bosses/MBKaylusSatellite.h"
#include "enemies/bosses/MonsterBossLeos.h"
#include "enemies/bosses/MonsterBossXodus.h"
#include "enemies/monsters/MonsterCannon.h"
#include "enemies/monsters/MonsterMine.h"
#include "enemies/monsters/MonsterSayrixSlave.h"
#include "game/companions/CompBlastor.h"
#include "game/companions/CompNero.h"
#include "game/heroes/HeroSyrinx.h"
#include "platform/system/Random.h"

namespace korvath {
namespace {

using std::make_shared;

class SoundChoiceTest : public Listening {
protected:
    using Chooser = void (SoundManager::*)(const AbstractInteractive&);
    using Ids = std::vector<std::string_view>;

    // The base class has just made a new manager, so the effects are added before any test calls
    // it. No test here calls listen, so the frozen clock stays put between a call and the look at
    // its result.
    SoundChoiceTest() { sounds->addEmbeddedSounds(); }

    Ids heardFrom(Chooser chooser, const AbstractInteractive& actor) {
        // Drops what the previous call started, or it would be counted again for this one.
        sounds->stopAllSounds();
        (*sounds.*chooser)(actor);
        // Ids come out in the order of EXTERNAL_SOUNDS_LIST and vectors compare by position, so a
        // row that expects two ids must name them in that order.
        Ids heard;
        for (const auto id : SoundManager::EXTERNAL_SOUNDS_LIST) {
            if (sounds->soundIsPlaying(id)) heard.push_back(id);
        }
        return heard;
    }
};

template <class Boss>
std::shared_ptr<Boss> inPhase(std::string_view phase) {
    // The phase is set by hand because no boss logic runs here to reach it.
    auto boss = make_shared<Boss>();
    boss->bossStateName = phase;
    return boss;
}

TEST_F(SoundChoiceTest, TheActorsClassAndPhaseDecide) {
    using S = SoundManager;
    const struct {
        Chooser chooser;
        std::shared_ptr<AbstractInteractive> actor;
        // An empty list means that the call must stay silent, as when a mine is damaged but not
        // killed.
        Ids expected;
    } cases[] = {
        {&S::playFxSoundMonsterDamaged, make_shared<MonsterSayrixSlave>(), {"sfx_little_monsters_Sayrix_damaged"}},
        {&S::playFxSoundMonsterDamaged, make_shared<MonsterMine>(), {}},
        {&S::playFxSoundMonsterKilled, make_shared<MonsterMine>(), {"sfx_little_monsters_mine_destroyed"}},
        {&S::playFxSoundMonsterKilled, make_shared<MonsterBossXodus>(), {}},
        {&S::playFxSoundMonsterShot, make_shared<MonsterCannon>(), {"sfx_little_monsters_cannon_shot"}},
        {&S::playFxSoundMonsterShot, inPhase<MonsterBossXodus>(MonsterBoss::FLY), {"sfx_bosses_xodus_shot"}},
        {&S::playFxSoundMonsterShot,
         inPhase<MonsterBossXodus>(MonsterBoss::SPECIAL),
         {"sfx_bosses_xodus_bulltestorm_shot"}},
        {&S::playFxSoundMonsterShot, inPhase<MonsterBossLeos>(MonsterBoss::FLY), {"sfx_bosses_leosfod_spikes"}},
        {&S::playFxSoundMonsterShot, inPhase<MonsterBossLeos>(MonsterBoss::SPECIAL), {"sfx_bosses_leosfod_shot"}},
        {&S::playFxSoundBossRoar, make_shared<MonsterBossLeos>(), {"sfx_bosses_leosfod_roar"}},
        {&S::playFxSoundBossKilled,
         make_shared<MBAgmonSatellite>(),
         {"sfx_bosses_agmon_roar", "sfx_bosses_agmon_satellite_death"}},
        {&S::playFxSoundBossKilled, make_shared<MBKaylusSatellite>(), {}},
        {&S::playFxSoundHeroDamagedObstacle, make_shared<HeroSyrinx>(), {"sfx_heroes_syrinx_damaged_obstacle"}},
        {&S::playFxSoundHeroShot, make_shared<CompBlastor>(), {"sfx_heroes_blastor_clone_shot"}},
        {&S::playFxSoundHeroShot, make_shared<CompNero>(), {}},
        {&S::playFxSoundSuperPowerRelease, make_shared<CompNero>(), {"sfx_heroes_nero_superpower"}},
    };
    // The pointer difference gives the row number, counted from 0, so a failure for the killed
    // mine reads "row 2".
    for (const auto& row : cases) EXPECT_EQ(heardFrom(row.chooser, *row.actor), row.expected) << "row " << &row - cases;
}

TEST_F(SoundChoiceTest, AboutThreeInTenHitsOnABossSound) {
    // A fixed seed makes the draws repeatable, so the count does not vary from run to run.
    platform::Random::seed(1);
    const auto boss = make_shared<MonsterBossXodus>();
    double heard = 0;
    // Each call adds the number of ids heard, 0 for a silent hit and 1 for a single sound. At
    // three in ten, 1000 hits give about 300, and totals from 250 to 350 pass.
    for (int hit = 0; hit < 1000; ++hit) heard += heardFrom(&SoundManager::playFxSoundBossDamaged, *boss).size();
    EXPECT_NEAR(heard, 300, 50);
}

}  // namespace
}  // namespace korvath
