/*
 * Holds the lists of music and effect ids and registers a sound for each with the manager. Every
 * id doubles as a file name, so the embedded data and the loose files are both found by building a
 * name from it. addAllSounds registers the embedded sounds first and may then lay external effects
 * over them, relying on addSound to replace what an id already has. Music comes from the embedded
 * data alone.
 */
#include <fmt/format.h>

#include "platform/audio/Sound.h"
#include "platform/system/EmbeddedFiles.h"
#include "platform/system/FileQueue.h"
#include "sound/SoundManager.h"

namespace korvath {

/// "ID.ogg" for every sound; see content/sound.
platform::EmbeddedFiles embeddedSounds();

namespace {

// playMusicLoop builds "music_game_" plus a number for a random mission loop, so these four
// numbered ids have to agree with GAME_LOOP_COUNT in SoundManager.cpp. Another mission loop needs
// a change in both places.
constexpr std::string_view MUSIC_IDS[] = {
    "music_main", "music_boss", "music_game_0", "music_game_1", "music_game_2", "music_game_3",
};

// The ids are matched letter by letter, including the capitals in "Helus" and "Sayrix" and the
// spelling "bulltestorm". Changing one here means renaming its sound file and every place that
// plays it. The order carries no meaning for registration.
constexpr std::string_view EFFECT_IDS[] = {
    // Bosses
    "sfx_bosses_agmon_bulletstorm",
    "sfx_bosses_agmon_death",
    "sfx_bosses_agmon_roar",
    "sfx_bosses_agmon_satellite_death",
    "sfx_bosses_agmon_shot",
    "sfx_bosses_kaylus_bomb_shot",
    "sfx_bosses_kaylus_bullet_shot",
    "sfx_bosses_kaylus_death",
    "sfx_bosses_kaylus_roar",
    "sfx_bosses_leosfod_death",
    "sfx_bosses_leosfod_roar",
    "sfx_bosses_leosfod_shot",
    "sfx_bosses_leosfod_spikes",
    "sfx_bosses_priomo_death",
    "sfx_bosses_priomo_roar",
    "sfx_bosses_priomo_shot",
    "sfx_bosses_raos_bulletstorm1",
    "sfx_bosses_raos_bulletstorm2",
    "sfx_bosses_raos_death",
    "sfx_bosses_raos_roar",
    "sfx_bosses_steoris_death",
    "sfx_bosses_steoris_devouring_monster",
    "sfx_bosses_steoris_roar",
    "sfx_bosses_steoris_shot",
    "sfx_bosses_xodus_bulltestorm_shot",
    "sfx_bosses_xodus_death",
    "sfx_bosses_xodus_roar",
    "sfx_bosses_xodus_shot",
    "sfx_bosses_agmon_damaged",
    "sfx_bosses_kaylus_damaged",
    "sfx_bosses_leosfod_damaged",
    "sfx_bosses_priomo_damaged",
    "sfx_bosses_raos_damaged",
    "sfx_bosses_steoris_damaged",
    "sfx_bosses_xodus_damaged",
    // Little monsters
    "sfx_little_monsters_buffaro_damaged",
    "sfx_little_monsters_buffaro_death",
    "sfx_little_monsters_buffaro_shot",
    "sfx_little_monsters_Helus_damaged",
    "sfx_little_monsters_Helus_death",
    "sfx_little_monsters_Helus_kamikaze_explosion",
    "sfx_little_monsters_hylocust_damaged",
    "sfx_little_monsters_hylocust_death",
    "sfx_little_monsters_legat_damaged",
    "sfx_little_monsters_legat_death",
    "sfx_little_monsters_legat_shot",
    "sfx_little_monsters_Sayrix_opened",
    "sfx_little_monsters_Sayrix_damaged",
    "sfx_little_monsters_Sayrix_death",
    "sfx_little_monsters_shago_damaged",
    "sfx_little_monsters_shago_death",
    "sfx_little_monsters_shago_shot",
    "sfx_little_monsters_zall_breed_shaggos",
    "sfx_little_monsters_zall_damaged",
    "sfx_little_monsters_zall_death",
    "sfx_little_monsters_mine_destroyed",
    "sfx_little_monsters_mine_exploded",
    "sfx_little_monsters_cannon_shot",
    "sfx_little_monsters_cannon_hit",
    "sfx_little_monsters_cannon_death",
    "sfx_little_monsters_gun_shot",
    "sfx_little_monsters_gun_hit",
    "sfx_little_monsters_gun_death",
    // Heroes and companions
    "sfx_heroes_blastor_clone_shot",
    "sfx_heroes_blastor_superpower",
    "sfx_heroes_cid_shot",
    "sfx_heroes_cid_superpower",
    "sfx_heroes_gamma9_superpower",
    "sfx_heroes_humron_damaged_bullet",
    "sfx_heroes_humron_damaged_monster",
    "sfx_heroes_humron_shot",
    "sfx_heroes_nero_shot",
    "sfx_heroes_nero_superpower",
    "sfx_heroes_phagien_damaged_bullet",
    "sfx_heroes_phagien_damaged_monster",
    "sfx_heroes_phagien_damaged_obstacle",
    "sfx_heroes_phagien_shot",
    "sfx_heroes_phagien_tentacle",
    "sfx_heroes_sensurian_superpower",
    "sfx_heroes_syrinx_damaged_bullet",
    "sfx_heroes_syrinx_damaged_monster",
    "sfx_heroes_syrinx_damaged_obstacle",
    "sfx_heroes_syrinx_shot",
    "sfx_heroes_humron_damaged_obstacle",
    "sfx_heroes_sutura_superpower",
    // Menus
    "sfx_menus_ui_achievement_unlocked",
    "sfx_menus_ui_button_pressed",
    "sfx_menus_ui_character_hint",
    "sfx_menus_ui_character_selected",
    "sfx_menus_ui_character_unlocked",
    "sfx_menus_ui_character_upgraded",
    "sfx_menus_ui_experience_coin",
    "sfx_menus_ui_new_character_selected",
    "sfx_menus_ui_powerup_bonus",
    "sfx_menus_ui_superpower_bonus",
    "sfx_menus_ui_window",
    // Mission
    "sfx_mission_complete",
    "sfx_mission_fail",
    "sfx_mission_opening",
    // Obstacles
    "sfx_obstacle_destroyed",
    "sfx_obstacle_hit",
};

// The id "music_main" is looked up as "music_main.ogg". Each call creates a new Sound from the
// embedded bytes.
std::shared_ptr<platform::Sound> embeddedSound(std::string_view id) {
    return std::make_shared<platform::Sound>(embeddedSounds().at(fmt::format("{}.ogg", id)));
}

}  // namespace

// A view of the array above, not a copy, so a new effect id shows up here by itself.
const std::span<const std::string_view> SoundManager::EXTERNAL_SOUNDS_LIST = EFFECT_IDS;

// Queues "sfx_mission_fail" as "external_sfx/sfx_mission_fail.mp3", whereas addExternalSounds asks
// for the same file by its bare id. The two meet only if the queue names a file by its base name,
// without folder and extension.
void SoundManager::enqueueExternalSounds(platform::FileQueue& assets) {
    for (const auto id : EFFECT_IDS) assets.enqueue(fmt::format("external_sfx/{}.mp3", id));
}

void SoundManager::addAllSounds(const platform::FileQueue& assets) {
    // The embedded sounds must come first. In the opposite order they would overwrite the external
    // effects just added.
    addEmbeddedSounds();
    if (LOAD_EXTERNAL_SOUNDS) addExternalSounds(assets);
}

// Running this again later puts the embedded effects back in place of external ones, since both
// use the same ids.
void SoundManager::addEmbeddedSounds() {
    for (const auto id : MUSIC_IDS) addSound(id, embeddedSound(id));
    for (const auto id : EFFECT_IDS) addSound(id, embeddedSound(id));
}

void SoundManager::addExternalSounds(const platform::FileQueue& assets) {
    for (const auto id : EFFECT_IDS) {
        // The test on the bytes is what lets a partial set of files work: with a single MP3
        // loaded, that one effect changes and the others keep their embedded sound.
        if (auto file = assets.bytes(std::string(id))) addSound(id, std::make_shared<platform::Sound>(std::move(file)));
    }
}

}  // namespace korvath
