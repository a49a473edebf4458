/*
 * Builds a whole mission: planes, characters, the objects of the layout, then a boss if the table
 * has one for this level. Each child of the layout becomes a monster, an obstacle, a tip or a
 * bonus by what its name contains. The monsters among them are tallied as they are added, and the
 * tally is logged in debug mode. Levels without a boss that end up too empty get a fixed set of
 * monsters on top.
 */
#include "game/FactoryLevels.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/ArtNames.h"
#include "config/Config.h"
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
#include "enemies/monsters/MonsterShaggo.h"
#include "enemies/monsters/MonsterZall.h"
#include "game/FactoryMonsters.h"
#include "game/GamePlay.h"
#include "game/actors/Bonus.h"
#include "game/actors/Obstacle.h"
#include "game/companions/Companion.h"
#include "game/heroes/Hero.h"
#include "game/level/LevelUI.h"
#include "reel/display/Library.h"
#include "reel/display/Movie.h"
#include "vq/VQUtils.h"

namespace korvath {

using platform::DisplayObjectPtr;
using vq::VQUtils;

namespace {

/// A mission without a boss is never left empty: with fewer monsters than this, the stock ones join them.
constexpr int FEWEST_MONSTERS = 3;
// Ids are rows of the monster table. The x positions grow from 1201 to 5500, so the monsters
// scroll in one after another rather than as a group.
constexpr std::pair<std::string_view, platform::Point> STOCK_MONSTERS[] = {
    {"hylocust_01", {1201, 400}}, {"shago_01", {1700, 250}},  {"legat_01", {2500, 550}},
    {"helus_01", {3500, 350}},    {"bufaro_01", {4500, 450}}, {"zall_01", {5500, 500}},
};

/// What a designer wants to know of a layout, of the monsters that it places itself: the boss, what monsters bring
/// along and the stock monsters are not counted.
class Census {
public:
    // Assigning a fresh object sets the totals and each kind's count to 0 and restores the table
    // of kinds from its initialisers.
    void reset() { *this = {}; }

    void count(const Monster& monster) {
        ++count_;
        hp_ += monster.hpMax;
        // The first kind that fits takes the monster. One that fits none still adds to the total
        // and the health, so the counts by kind may sum to less than the total.
        const auto kind = std::ranges::find_if(kinds_, [&](const Kind& kind) { return kind.is(monster); });
        if (kind != kinds_.end()) ++kind->count;
    }

    void log(const GamePlay& level) const {
        const double meanCoin = (level.coinMin + level.coinMax) / 2;
        Vars::_log(fmt::format("-------------------- LEVEL CREATED : {}", level.levelId));
        Vars::_log(fmt::format("MONSTERS COUNT: {}", count_));
        Vars::_log(fmt::format("MONSTERS HP: {}", hp_));
        // An expected value: with a bonus chance of 0.5, 20 monsters and a mean coin of 3 it is
        // 30.
        Vars::_log(fmt::format("POSSIBLE EXPERIENCE: {}", level.bonuses.chances.probBonus * count_ * meanCoin));
        for (const auto& kind : kinds_) Vars::_log(fmt::format("{}: {}", kind.name, kind.count));
    }

private:
    // Pairs a printed name with a test for the class, so that a further kind takes one more row
    // and a larger array size.
    struct Kind {
        std::string_view name;
        bool (*is)(const Monster&);
        int count = 0;
    };
    template <class Class>
    static bool isA(const Monster& monster) {
        // The pointer form of the cast gives null for another class, where the reference form
        // would throw.
        return dynamic_cast<const Class*>(&monster) != nullptr;
    }

    int count_ = 0;
    double hp_ = 0;
    std::array<Kind, 10> kinds_{{
        {"MonsterShaggo", isA<MonsterShaggo>},
        {"MonsterBufaro", isA<MonsterBufaro>},
        {"MonsterZall", isA<MonsterZall>},
        {"MonsterLegat", isA<MonsterLegat>},
        {"MonsterHylocust", isA<MonsterHylocust>},
        {"MonsterHelus", isA<MonsterHelus>},
        {"MonsterSayrix", isA<MonsterSayrix>},
        {"MonsterGun", isA<MonsterGun>},
        {"MonsterCannon", isA<MonsterCannon>},
        {"MonsterMine", isA<MonsterMine>},
    }};
};

// Shared by all levels of the run: addLayout clears it, addLayoutObject fills it and createLevel
// logs it, in this order.
Census census;

void addCharacters(GamePlay& level) {
    level.companion = level.monsterPlane->addChild(FactoryMonsters::getCompanion());
    level.hero = level.monsterPlane->addChild(FactoryMonsters::getHero());
    // Comes last, when both level.companion and level.hero are set.
    level.companion->applyWeaponSpecialAbilities();
}

void addObstacle(GamePlay& level, const DisplayObjectPtr& object) {
    const auto obstacle = std::make_shared<Obstacle>(object);
    // Moves left at the speed of the front background, so that the obstacle seems fixed to it.
    obstacle->speed.setX(-level.bgSpeedFront);
    level.addObstacle(obstacle);
    const auto movie = std::dynamic_pointer_cast<reel::Movie>(object);
    // Only a moving obstacle whose display is a movie has frames to advance; for other displays
    // the cast gives null.
    if (obstacle->isMoving && movie) level.juggler->add(movie);
}

std::string_view bonusTypeOf(std::string_view name) {
    if (VQUtils::contains(name, Config::BONUS_MAP_COIN)) return Config::BONUS_TYPE_COIN;
    if (VQUtils::contains(name, Config::BONUS_MAP_POWERUP)) return Config::BONUS_TYPE_POWER;
    if (VQUtils::contains(name, Config::BONUS_MAP_SUPER)) return Config::BONUS_TYPE_SUPER;
    // A bonus whose name tells no known type still appears, as a coin.
    return Config::BONUS_TYPE_COIN;
}

// The first test that fits decides, so a name that contains several of the parts is taken by the
// earliest branch. A name with none of them is passed over without an error.
void addLayoutObject(GamePlay& level, const DisplayObjectPtr& object) {
    const auto isNamed = [&](std::string_view part) { return VQUtils::contains(object->name(), part); };
    if (isNamed(Config::ENEMY_NAME_PREF)) {
        auto monster = FactoryMonsters::getMonsterByLevelObject(*object);
        // Although the test above accepts the prefix anywhere in the name, getMonsterByLevelObject
        // cuts it off the front, so an enemy's name has to begin with it.
        census.count(*monster);
        level.addMonster(std::move(monster));
    } else if (isNamed(Config::OBSTACLE_NAME_PREF)) {
        addObstacle(level, object);
    } else if (isNamed(Config::TUTORIAL_MAP_PREFIX)) {
        LevelUI::addTip(*object);
    } else if (isNamed(Config::BONUS_MAP_PREFIX)) {
        level.bonuses.spawn(bonusTypeOf(object->name()), object->position());
    }
}

/// The layout itself is never shown. Obstacles take their displays out of it; its other children are only read.
void addLayout(GamePlay& level) {
    // Tally and tips outlive a level, so those of the previous one are cleared before the loop
    // adds new ones.
    census.reset();
    LevelUI::resetTips();
    const auto layout =
        Vars::libraryChapter()->createDisplayObject(ArtNames::layout(level.levelId, Config::LIB_LEV_SUFF_ACTION));
    // Kept as a local list, because addObstacle takes displays out of the layout while the loop
    // runs.
    const auto objects = layout->children();
    // Goes from the last child to the first, so monsters and obstacles join the level in the
    // reverse of their order in the layout.
    for (const auto& object : std::views::reverse(objects)) addLayoutObject(level, object);
    // Only after the loop, which reads names and positions from the children up to its end.
    layout->dispose();
}

// Compares whole ids, unlike newMonster, which looks for a part of the id. An unknown id throws,
// so a wrong row stops the level from being built.
std::shared_ptr<MonsterBoss> newBoss(std::string_view id) {
    if (id == Config::BOSS_NAME_XODUS) return std::make_shared<MonsterBossXodus>();
    if (id == Config::BOSS_NAME_AGMON) return std::make_shared<MonsterBossAgmon>();
    if (id == Config::BOSS_NAME_RAOS) return std::make_shared<MonsterBossRaos>();
    if (id == Config::BOSS_NAME_LEOSFOD) return std::make_shared<MonsterBossLeos>();
    if (id == Config::BOSS_NAME_STEORIS) return std::make_shared<MonsterBossSteor>();
    if (id == Config::BOSS_NAME_PRIOMO) return std::make_shared<MonsterBossPriomo>();
    if (id == Config::BOSS_NAME_KAYLUS) return std::make_shared<MonsterBossKaylus>();
    throw std::invalid_argument(fmt::format("'{}' names no boss", id));
}

void addBossIfAny(GamePlay& level) {
    const auto row = std::ranges::find(Config::BOSSES_CONFIG, level.levelId, &BossRow::level);
    // Most of the work hangs on this row: without one for the level number there is no boss, and
    // only the first match is used.
    if (row == Config::BOSSES_CONFIG.end()) return;
    auto boss = newBoss(row->id);
    // The boss gets its row before it joins the level, so the level never holds one that is not
    // set up.
    boss->initBoss(*row);
    level.addBoss(std::move(boss));
}

void addStockMonsters(GamePlay& level) {
    for (const auto& [id, position] : STOCK_MONSTERS) {
        auto monster = FactoryMonsters::getMonsterByName(id);
        monster->setPosition(position);
        level.addMonster(std::move(monster));
    }
}

}  // namespace

std::shared_ptr<GamePlay> FactoryLevels::createLevel(int levelNumber) {
    // Has to come first: building a monster multiplies its health by this row's monsterHpMult, and
    // an idle monster scrolls at this row's speed.
    Vars::currentLevelCfg = &Config::getCfgByIndex(levelNumber, Config::LEVEL_PROPERTIES);
    auto level = Vars::game = std::make_shared<GamePlay>(levelNumber, *Vars::currentLevelCfg);
    // The planes are made before anything is put on them; the characters go to monsterPlane right
    // after.
    level->makePlanes(*Vars::currentLevelCfg);

    addCharacters(*level);
    addLayout(*level);
    addBossIfAny(*level);
    // Logged before the stock monsters join, so the figures describe the layout alone.
    if (Vars::DEBUG_ENABLED) census.log(*level);
    // Asked after the boss had its chance to join. A level with 2 monsters gets all six stock
    // ones, a level with 3 gets none.
    if (!level->isBoss && level->monsters.list().length() < FEWEST_MONSTERS) addStockMonsters(*level);
    return level;
}

}  // namespace korvath
