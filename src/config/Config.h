#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ActorConstants.h"
#include "config/WorldConstants.h"
#include "config/rows/BehaviourRow.h"
#include "config/rows/BossRow.h"
#include "config/rows/BulletRow.h"
#include "config/rows/CharacterRow.h"
#include "config/rows/CompanionSpecialRow.h"
#include "config/rows/HeroSpecialRow.h"
#include "config/rows/LevelRow.h"
#include "config/rows/MonsterRow.h"
#include "config/rows/MonsterSpecialRow.h"
#include "config/rows/ProgressionRows.h"
#include "config/rows/SkillRow.h"
#include "config/rows/TentacleRow.h"
#include "config/rows/WeaponRow.h"

namespace platform {
class ParticleSystem;
}

namespace reel {
class Library;
}

namespace korvath {

/// The rows of a design table. Row 0 answers every lookup that finds nothing.
template <class Row>
using Table = std::vector<Row>;

/// The game's design: its balance tables (config/tables/), its shared constants and its build settings.
///
/// A row's struct holds the defaults, so a table names only what differs and most tables open with an empty row.
/// Rows and the texts in them last for the whole run; to change values for one object, copy its row.
class Config : public WorldConstants, public ActorConstants {
public:
    Config() = delete;

    /// The row with this id, the later of two; row 0 if there is none.
    template <class Row>
    static const Row& getCfg(std::string_view id, const Table<Row>& table) {
        for (auto i = table.size() - 1; i > 0; --i) {
            if (table[i].id == id) return table[i];
        }
        return table.front();
    }

    /// The row at this index; row 0 if there is none.
    template <class Row>
    static const Row& getCfgByIndex(int index, const Table<Row>& table) {
        return index >= 0 && index < std::ssize(table) ? table[index] : table.front();
    }

    /// A row of the caller's own to change.
    template <class Row>
    static Row copyCfgObject(const Row& row) {
        return row;
    }

    /// A new, unstarted system of the named effect, or null if there is no such effect.
    ///
    /// Without a texture id the effect's own is used, and without a library `Vars::library`. The library's errors
    /// reach the caller.
    static std::shared_ptr<platform::ParticleSystem> getParticleSystem(
        std::string_view psXMLName, std::string_view psTextureName = {},
        const std::shared_ptr<reel::Library>& lib = nullptr);

    static const Table<CharacterRow> CHARACTER_PROPERTIES;
    static const Table<HeroSpecialRow> HEROES_SPECIAL_CONFIG;
    static const Table<CompanionSpecialRow> COMPANIONS_SPECIAL_CONFIG;
    static const Table<TentacleRow> CHARACTER_PROPERTIES_PHAGIEN_TENTACLE_CONFIG;  ///< indexed by Phagien's level
    static const Table<SkillRow> CHAR_SKILLS;
    static const Table<LevelRow> LEVEL_PROPERTIES;  ///< indexed by the mission's number
    static const Table<MonsterRow> ENEMY_MONSTERS_PROPS;
    static const Table<MonsterSpecialRow> ENEMY_MONSTERS_PROPS_SPECIAL;
    static const Table<BehaviourRow> BEHAVIOURS;
    static const Table<WeaponRow> WEAPONS;
    static const Table<BulletRow> BULLETS;
    static const Table<PostRow> FACEBOOK_POSTS;
    // Row 0 of these three is an ordinary row.
    static const Table<BossRow> BOSSES_CONFIG;
    static const Table<AchievementRow> ACHIEVEMENTS;
    static const Table<TutorialRow> TUTORIALS;

    static constexpr FlyRecord BEHAVIOURS_DEFAULT_FLY_STATE{};
    static constexpr TriggerType TRIGGER_TYPE_X = TriggerType::X;
    static constexpr TriggerType TRIGGER_TYPE_TIME = TriggerType::Time;
    static constexpr TriggerType TRIGGER_TYPE_HP = TriggerType::Hp;

    // The buttons that each kind of build takes out of the extras menu.
    static const std::vector<std::string_view> excludeWeb;
    static const std::vector<std::string_view> excludeMobile;
    static const std::vector<std::string_view> excludePc;
    static const std::vector<std::string_view> excludeBeta;

    // The two bubbling events on which the shell starts and ends a level.
    static constexpr std::string_view EVENT_GAME_START = "GAME_START_EVENT";
    static constexpr std::string_view EVENT_GAME_OVER = "GAME_OVER_EVENT";

    // The Android expansion file that holds the archives.
    static constexpr std::string_view OBB_VERSION = "1003000";
    static constexpr std::string_view OBB_SIZE = "28598337";
    /// Goes before every archive's name. An entry may set it once, before the first archive is asked for.
    static inline std::string EXTERNAL_STORAGE_URL;

    // Build settings: see cmake/Settings.cmake.
    static const std::string_view GAME_SERVER_URL;    ///< without a closing slash
    static const std::string_view FACEBOOK_PICS_URL;  ///< a post's id and ".png" complete it
    static const std::string_view REACHABILITY_URL;   ///< probed to learn whether the device is online
    static const std::string_view FB_APP_ID;
    static const std::string_view FB_GRAPH_URL;
    static const std::string_view FB_APPS_URL;
    static const std::string_view DEFAULT_PICTURE_URL;  ///< may be empty
    static const std::string_view APP_ID_PLAYMARKET;
    static const std::string_view APP_ID_APPSTORE;
    static const std::string_view APPSTORE_HOST;
    static const std::string_view EXT_URL_KORVATH_FACEBOOK;
    static const std::string_view EXT_URL_KORVATH_TWITTER;
    static const std::string_view EXT_URL_KORVATH_COMIX;
};

}  // namespace korvath
