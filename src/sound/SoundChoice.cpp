/*
 * Chooses the sound effect for an event in the game from the kind of actor it happens to. Three
 * constant tables pair a type test with one sound id for each event, and most SoundManager methods
 * only name a table and a column for playFor() to look up. Sounds that depend on more than the
 * actor's type, such as the state of a boss's weapon, are chosen in the methods themselves. An
 * actor that matches no row makes no sound, so a new kind needs a row before it can be heard.
 */
#include <algorithm>

#include "config/Config.h"
#include "enemies/bosses/MBAgmonSatellite.h"
#include "enemies/bosses/MonsterBossAgmon.h"
#include "enemies/bosses/MonsterBossKaylus.h"
#include "enemies/bosses/MonsterBossLeos.h"
#include "enemies/bosses/MonsterBossPriomo.h"
#include "enemies/bosses/MonsterBossRaos.h"
#include "enemies/bosses/MonsterBossSteor.h"
#include "enemies/bosses/MonsterBossXodus.h"
#include "enemies/monsters/MonsterBufaro.h"
#include "enemies/monsters/MonsterCannon.h"
#include "enemies/monsters/MonsterGun.h"
#include "enemies/monsters/MonsterHelus.h"
#include "enemies/monsters/MonsterHylocust.h"
#include "enemies/monsters/MonsterLegat.h"
#include "enemies/monsters/MonsterMine.h"
#include "enemies/monsters/MonsterSayrix.h"
#include "enemies/monsters/MonsterSayrixSlave.h"
#include "enemies/monsters/MonsterShaggo.h"
#include "enemies/monsters/MonsterZall.h"
#include "game/actors/Bonus.h"
#include "game/actors/Kinds.h"
#include "game/companions/CompBlastor.h"
#include "game/companions/CompBlastorClone.h"
#include "game/companions/CompCid.h"
#include "game/companions/CompGamma9.h"
#include "game/companions/CompNero.h"
#include "game/companions/CompSensurian.h"
#include "game/companions/CompSutura.h"
#include "game/heroes/HeroHumron.h"
#include "game/heroes/HeroPhagien.h"
#include "game/heroes/HeroSyrinx.h"
#include "sound/SoundManager.h"
#include "vq/math/VQMath.h"

namespace korvath {

namespace {

// Handed to randomProb() for each hit on a boss, so that a rapid series of hits does not sound
// every time.
constexpr double BOSS_HIT_SOUND_CHANCE = 0.3;

// One row for each kind of actor. The first row that matches decides, and an empty id is silence.

struct MonsterSounds {
    // A plain function pointer, which lets the whole table be a compile-time constant.
    bool (*matches)(const AbstractInteractive&);
    std::string_view damaged, killed, shot;
};

// Bosses have a roar where monsters have a shot. The shots of two bosses are chosen in
// playFxSoundMonsterShot() instead.
struct BossSounds {
    bool (*matches)(const AbstractInteractive&);
    std::string_view damaged, killed, roar;
};

// Heroes and companions share this type, though neither fills every member.
struct CharacterSounds {
    bool (*matches)(const AbstractInteractive&);
    std::string_view shot, hitByBullet, hitByMonster, hitByObstacle, superPower;
};

// The strings are given in member order, and a row that stops early leaves the rest empty.
// Hylocust, Zall, Helus and Sayrix thus have no shot sound. The last row serves two types.
constexpr MonsterSounds MONSTER_SOUNDS[] = {
    {is<MonsterShaggo>, "sfx_little_monsters_shago_damaged", "sfx_little_monsters_shago_death",
     "sfx_little_monsters_shago_shot"},
    {is<MonsterBufaro>, "sfx_little_monsters_buffaro_damaged", "sfx_little_monsters_buffaro_death",
     "sfx_little_monsters_buffaro_shot"},
    {is<MonsterHylocust>, "sfx_little_monsters_hylocust_damaged", "sfx_little_monsters_hylocust_death"},
    {is<MonsterLegat>, "sfx_little_monsters_legat_damaged", "sfx_little_monsters_legat_death",
     "sfx_little_monsters_legat_shot"},
    {is<MonsterZall>, "sfx_little_monsters_zall_damaged", "sfx_little_monsters_zall_death"},
    {is<MonsterHelus>, "sfx_little_monsters_Helus_damaged", "sfx_little_monsters_Helus_death"},
    {is<MonsterGun>, "sfx_little_monsters_gun_hit", "sfx_little_monsters_gun_death", "sfx_little_monsters_gun_shot"},
    {is<MonsterCannon>, "sfx_little_monsters_cannon_hit", "sfx_little_monsters_cannon_death",
     "sfx_little_monsters_cannon_shot"},
    {is<MonsterMine>, "", "sfx_little_monsters_mine_destroyed"},
    {is<MonsterSayrix, MonsterSayrixSlave>, "sfx_little_monsters_Sayrix_damaged", "sfx_little_monsters_Sayrix_death"},
};

// The satellite is listed with the bosses because its death is reported through
// playFxSoundBossKilled() too.
constexpr BossSounds BOSS_SOUNDS[] = {
    {is<MonsterBossAgmon>, "sfx_bosses_agmon_damaged", "sfx_bosses_agmon_death", "sfx_bosses_agmon_roar"},
    {is<MonsterBossKaylus>, "sfx_bosses_kaylus_damaged", "sfx_bosses_kaylus_death", "sfx_bosses_kaylus_roar"},
    {is<MonsterBossLeos>, "sfx_bosses_leosfod_damaged", "sfx_bosses_leosfod_death", "sfx_bosses_leosfod_roar"},
    {is<MonsterBossPriomo>, "sfx_bosses_priomo_damaged", "sfx_bosses_priomo_death", "sfx_bosses_priomo_roar"},
    {is<MonsterBossRaos>, "sfx_bosses_raos_damaged", "sfx_bosses_raos_death", "sfx_bosses_raos_roar"},
    {is<MonsterBossSteor>, "sfx_bosses_steoris_damaged", "sfx_bosses_steoris_death", "sfx_bosses_steoris_roar"},
    {is<MonsterBossXodus>, "sfx_bosses_xodus_damaged", "sfx_bosses_xodus_death", "sfx_bosses_xodus_roar"},
    {is<MBAgmonSatellite>, "", "sfx_bosses_agmon_satellite_death"},
};

// Hero rows stop before superPower, while companion rows name their members so that they can skip
// the hit sounds. Both Blastor rows use the same shot, but only the second has a super power
// sound, so their order matters if an actor matches both.
constexpr CharacterSounds CHARACTER_SOUNDS[] = {
    {is<HeroHumron>, "sfx_heroes_humron_shot", "sfx_heroes_humron_damaged_bullet", "sfx_heroes_humron_damaged_monster",
     "sfx_heroes_humron_damaged_obstacle"},
    {is<HeroPhagien>, "sfx_heroes_phagien_shot", "sfx_heroes_phagien_damaged_bullet",
     "sfx_heroes_phagien_damaged_monster", "sfx_heroes_phagien_damaged_obstacle"},
    {is<HeroSyrinx>, "sfx_heroes_syrinx_shot", "sfx_heroes_syrinx_damaged_bullet", "sfx_heroes_syrinx_damaged_monster",
     "sfx_heroes_syrinx_damaged_obstacle"},
    {.matches = is<CompCid>, .shot = "sfx_heroes_cid_shot", .superPower = "sfx_heroes_cid_superpower"},
    {.matches = is<CompBlastorClone>, .shot = "sfx_heroes_blastor_clone_shot"},
    {.matches = is<CompBlastor>,
     .shot = "sfx_heroes_blastor_clone_shot",
     .superPower = "sfx_heroes_blastor_superpower"},
    {.matches = is<CompGamma9>, .superPower = "sfx_heroes_gamma9_superpower"},
    {.matches = is<CompNero>, .superPower = "sfx_heroes_nero_superpower"},
    {.matches = is<CompSensurian>, .superPower = "sfx_heroes_sensurian_superpower"},
    {.matches = is<CompSutura>, .superPower = "sfx_heroes_sutura_superpower"},
};

// The event is a pointer to a member, in effect the column to read. Row is deduced from the table
// and from that pointer, so pairing MONSTER_SOUNDS with &BossSounds::roar does not compile.
template <class Row, std::size_t COUNT>
void playFor(SoundManager& sounds, const AbstractInteractive& actor, const Row (&table)[COUNT],
             std::string_view Row::*event) {
    const Row* row = std::ranges::find_if(table, [&](const Row& candidate) { return candidate.matches(actor); });
    // The end test must come first, since reading a member through the end pointer would go past
    // the table. For the shot of a MonsterZall the row is found but its member is empty, so
    // nothing plays.
    if (row != std::end(table) && !(row->*event).empty()) sounds.playFxSound(row->*event);
}

}  // namespace

// Bonuses are told apart by their type value, not their class, so they need no table. Any other
// type stays silent.
void SoundManager::playFxSoundBonus(const Bonus& bonus) {
    if (bonus.type() == Config::BONUS_TYPE_COIN) playFxSound("sfx_menus_ui_experience_coin");
    if (bonus.type() == Config::BONUS_TYPE_POWER) playFxSound("sfx_menus_ui_powerup_bonus");
    if (bonus.type() == Config::BONUS_TYPE_SUPER) playFxSound("sfx_menus_ui_superpower_bonus");
}

void SoundManager::playFxSoundMonsterDamaged(const AbstractInteractive& monster) {
    // Bosses have no row in this table; their hits go through playFxSoundBossDamaged().
    playFor(*this, monster, MONSTER_SOUNDS, &MonsterSounds::damaged);
}

void SoundManager::playFxSoundMonsterKilled(const AbstractInteractive& monster) {
    playFor(*this, monster, MONSTER_SOUNDS, &MonsterSounds::killed);
}

void SoundManager::playFxSoundMonsterShot(const AbstractInteractive& shooter) {
    // These two bosses change their sound with their weapon, which a fixed row cannot express. The
    // pointer form of dynamic_cast gives null for other shooters, so they fall through to the
    // table, where no row names a boss.
    if (const auto* xodus = dynamic_cast<const MonsterBossXodus*>(&shooter)) {
        playFxSound(xodus->isWeaponClosed() ? "sfx_bosses_xodus_shot" : "sfx_bosses_xodus_bulltestorm_shot");
    } else if (const auto* leos = dynamic_cast<const MonsterBossLeos*>(&shooter)) {
        playFxSound(leos->isWeaponSpikes() ? "sfx_bosses_leosfod_spikes" : "sfx_bosses_leosfod_shot");
    } else {
        playFor(*this, shooter, MONSTER_SOUNDS, &MonsterSounds::shot);
    }
}

void SoundManager::playFxSoundBossKilled(const AbstractInteractive& bossOrSatellite) {
    playFor(*this, bossOrSatellite, BOSS_SOUNDS, &BossSounds::killed);
    // A row holds one sound for each event, so the roar that follows a satellite's death is added
    // here. The id repeats the one in Agmon's row, and the two should change together.
    if (is<MBAgmonSatellite>(bossOrSatellite)) playFxSound("sfx_bosses_agmon_roar");
}

void SoundManager::playFxSoundBossRoar(const AbstractInteractive& boss) {
    playFor(*this, boss, BOSS_SOUNDS, &BossSounds::roar);
}

void SoundManager::playFxSoundBossDamaged(const AbstractInteractive& boss) {
    // The draw comes before the search, so a failed draw skips the lookup, and an actor without a
    // row still uses one up.
    if (vq::VQMath::randomProb(BOSS_HIT_SOUND_CHANCE)) playFor(*this, boss, BOSS_SOUNDS, &BossSounds::damaged);
}

void SoundManager::playFxSoundHeroDamagedBullet(const AbstractInteractive& hero) {
    // Companion rows leave the three hit members unset, so a companion passed to this method or
    // the next two is silent.
    playFor(*this, hero, CHARACTER_SOUNDS, &CharacterSounds::hitByBullet);
}

void SoundManager::playFxSoundHeroDamagedMonster(const AbstractInteractive& hero) {
    playFor(*this, hero, CHARACTER_SOUNDS, &CharacterSounds::hitByMonster);
}

void SoundManager::playFxSoundHeroDamagedObstacle(const AbstractInteractive& hero) {
    playFor(*this, hero, CHARACTER_SOUNDS, &CharacterSounds::hitByObstacle);
}

void SoundManager::playFxSoundHeroShot(const AbstractInteractive& heroOrCompanion) {
    // Cid and both kinds of Blastor are the only companions with a shot sound; the other rows
    // leave it unset.
    playFor(*this, heroOrCompanion, CHARACTER_SOUNDS, &CharacterSounds::shot);
}

void SoundManager::playFxSoundSuperPowerRelease(const AbstractInteractive& companion) {
    // Passing a hero plays nothing, because the hero rows end before this member. The same holds
    // for a Blastor clone that matches its own row.
    playFor(*this, companion, CHARACTER_SOUNDS, &CharacterSounds::superPower);
}

}  // namespace korvath
