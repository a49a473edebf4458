/*
 * Creates heroes, companions and monsters from their table rows. A character's class comes from an
 * enum in its record, a monster's from a part of its id. A monster is put together in a fixed
 * order, with values first, then the body, then behaviour and ability, because each step reads
 * what the ones before it have set. Its position is left to the caller.
 */
#include "game/FactoryMonsters.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/Vars.h"
#include "config/Config.h"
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
#include "game/companions/CompBlastor.h"
#include "game/companions/CompCid.h"
#include "game/companions/CompGamma9.h"
#include "game/companions/CompNero.h"
#include "game/companions/CompSensurian.h"
#include "game/companions/CompSutura.h"
#include "game/heroes/HeroHumron.h"
#include "game/heroes/HeroPhagien.h"
#include "game/heroes/HeroSyrinx.h"
#include "game/weapons/Weapon.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "platform/system/Console.h"
#include "progression/Player.h"
#include "vq/VQUtils.h"

namespace korvath {

using vq::VQUtils;

namespace {

// The switch has no default, so a compiler can warn when a new class is missing here. A value
// outside the enum ends in the throw below it.
std::shared_ptr<CharacterAbstract> newCharacter(CharacterClass cls) {
    switch (cls) {
        case CharacterClass::HeroHumron: return std::make_shared<HeroHumron>();
        case CharacterClass::HeroPhagien: return std::make_shared<HeroPhagien>();
        case CharacterClass::HeroSyrinx: return std::make_shared<HeroSyrinx>();
        case CharacterClass::CompBlastor: return std::make_shared<CompBlastor>();
        case CharacterClass::CompCid: return std::make_shared<CompCid>();
        case CharacterClass::CompGamma9: return std::make_shared<CompGamma9>();
        case CharacterClass::CompNero: return std::make_shared<CompNero>();
        case CharacterClass::CompSutura: return std::make_shared<CompSutura>();
        case CharacterClass::CompSensurian: return std::make_shared<CompSensurian>();
    }
    throw std::invalid_argument("No such character class");
}

template <class Role>
std::shared_ptr<Role> createCharacter(const CharProperties& record) {
    const auto character = newCharacter(record.cls);
    character->init(record);
    // Gives null when the record's class does not have the wanted role, as with a companion's
    // record asked for as a Hero.
    return std::dynamic_pointer_cast<Role>(character);
}

// Looks for the kind anywhere in the id, so ids such as legat_01 need no entry for each number.
// The first match wins, which makes the order of the tests matter wherever one name contains
// another.
std::shared_ptr<Monster> newMonster(std::string_view id) {
    const auto is = [id](std::string_view kind) { return VQUtils::contains(id, kind); };
    if (is(Config::ENEMY_NAME_ZALL)) return std::make_shared<MonsterZall>();
    if (is(Config::ENEMY_NAME_LEGAT)) return std::make_shared<MonsterLegat>();
    if (is(Config::ENEMY_NAME_HYLOCUST)) return std::make_shared<MonsterHylocust>();
    if (is(Config::ENEMY_NAME_HELUS)) return std::make_shared<MonsterHelus>();
    if (is(Config::ENEMY_NAME_BUFARO)) return std::make_shared<MonsterBufaro>();
    if (is(Config::ENEMY_NAME_SHAGGO)) return std::make_shared<MonsterShaggo>();
    // The slave's id contains its carrier's, so it is asked for first.
    if (is(Config::ENEMY_NAME_SAYRIXSLAVE)) return std::make_shared<MonsterSayrixSlave>();
    if (is(Config::ENEMY_NAME_SAYRIX)) return std::make_shared<MonsterSayrix>();
    if (is(Config::ENEMY_NAME_MINE)) return std::make_shared<MonsterMine>();
    if (is(Config::ENEMY_NAME_GUN)) return std::make_shared<MonsterGun>();
    if (is(Config::ENEMY_NAME_CANNON)) return std::make_shared<MonsterCannon>();
    throw std::invalid_argument(fmt::format("'{}' names no kind of monster", platform::excerpt(id)));
}

// Copies the row's values into the monster. Has to run before buildBody, which reads the model
// name and the skin, and before the behaviour starts, as the idle state puts the speed aside when
// it is entered.
void applyRow(Monster& monster, const MonsterRow& row) {
    monster.cfg = Config::copyCfgObject(row);
    // Row zall_01 with a draw of 57 gives zall_0157. Two monsters of one row may draw the same
    // number, so the id is not a unique key.
    monster.id = fmt::format("{}{}", row.id, vq::VQMath::randomInt(0, 1000));
    monster.modelName = row.model;
    // Health and its maximum start equal: 40 in the row and a multiplier of 1.5 give 60 for both.
    // A health trigger therefore starts from a share of 1.
    monster.hp = monster.hpMax = row.hp * Vars::currentLevelCfg->monsterHpMult;
    monster.hitPower = row.hitPower;
    monster.closeAttacks = row.closeAttacks;
    monster.speed = vq::Vec2(row.speed, 0).rotate(row.rotation);
    monster.setScale(row.scale);
    // Without a weapon in the row the pointer is left alone; the flying state tests it before each
    // shot.
    if (!row.weapon.empty()) monster.weapon = std::make_unique<Weapon>(monster, row.weapon);
}

void buildBody(Monster& monster) {
    monster.attachArmature(std::string(Config::ENEMY_NAME_PREF) + monster.modelName);
    // Gives the body a pose from the start, before a state plays anything on it.
    monster.armature->play(Config::ENEMY_MONST_STATE_IDLE);
    // The word default stands for the look that the armature already has, so no skin is applied
    // and boneFactory is not needed.
    if (monster.cfg.skin != "default") FactoryMonsters::reskinMonster(monster, monster.cfg.skin);

    for (const auto& bone : monster.armature->bones()) {
        // Gathers the names, not the bones, of the parts marked as removable.
        if (VQUtils::contains(bone->name(), Config::ENEMY_REMOVABLE_PART_SUFF)) {
            monster.removableBonesNames.push_back(bone->name());
        }
    }
    // Shuffled once here, so that monsters of the same model do not share one order of parts.
    VQUtils::shuffleVector(monster.removableBonesNames);
}

// Null when the row names no ability. Otherwise it points at the table's own row, which the caller
// does not own.
const MonsterSpecialRow* abilityOf(const MonsterRow& row) {
    return row.abilityCfg.empty() ? nullptr : &Config::getCfg(row.abilityCfg, Config::ENEMY_MONSTERS_PROPS_SPECIAL);
}

}  // namespace

// Starts out null and has to be set before a monster with a skin other than default is built,
// because reskinMonster uses it without a test.
std::shared_ptr<platform::SkeletonFactory> FactoryMonsters::boneFactory;

// Needs a player with a current hero, as both pointers are followed without a test.
std::shared_ptr<Hero> FactoryMonsters::getHero() {
    return createCharacter<Hero>(*Vars::player->currentHero());
}

std::shared_ptr<Companion> FactoryMonsters::getCompanion() {
    return createCharacter<Companion>(*Vars::player->currentCompanion());
}

void FactoryMonsters::addCharArmature(AbstractBoned& character, std::string_view charId) {
    // The armature must be attached before the two calls below, which put it on the clock and
    // start its idle animation.
    character.attachArmature(fmt::format("{}{}", Config::HERO_NAME_PREF, charId));
    character.joinSkeletonClock();
    character.playArmature(Config::HERO_VISUAL_STATE_IDLE);
}

std::shared_ptr<Monster> FactoryMonsters::getMonsterByLevelObject(const platform::DisplayObject& object) {
    // Cuts as many characters off the front as the prefix has, which leaves the id for the table.
    // A name shorter than the prefix throws std::out_of_range.
    auto monster = getMonsterByName(std::string_view(object.name()).substr(Config::ENEMY_NAME_PREF.size()));
    // Set after the behaviour has started, which is early enough: the idle state first looks at
    // the position in its update.
    monster->setPosition(object.position());
    // A movie's layers keep their rotation as an equal skew on both axes.
    monster->initialRotation = object.skewX() != 0 ? object.skewX() : object.rotation();
    return monster;
}

// A caller may pass a row of its own in place of the table's. The id still chooses the class then,
// while health, model, speed and states come from that row.
std::shared_ptr<Monster> FactoryMonsters::getMonsterByName(std::string_view monsterId, const MonsterRow* row) {
    // Replaced before both the table lookup and the choice of class, so the two see the same id.
    if (monsterId == "shaggo1") monsterId = "shago_01";  // a second name that layouts may use
    if (!row) row = &Config::getCfg(monsterId, Config::ENEMY_MONSTERS_PROPS);

    auto monster = newMonster(monsterId);
    monster->_nameOnMap = monsterId;
    applyRow(*monster, *row);
    buildBody(*monster);
    // Comes after applyRow and buildBody, since states read the monster's speed and play
    // animations on its armature when they are entered.
    monster->startBehaviour(Config::getCfg(row->states, Config::BEHAVIOURS).states);
    // Called for every monster; null tells it that the row has no ability.
    monster->initializeAbility(abilityOf(*row));
    return monster;
}

void FactoryMonsters::reskinMonster(Monster& monster, std::string_view skin) {
    // Names the model in the same way as buildBody does for the armature, so that the skin is
    // looked up under the skeleton that is attached.
    boneFactory->applySkin(*monster.armature, fmt::format("{}{}", Config::ENEMY_NAME_PREF, monster.cfg.model), skin);
}

}  // namespace korvath
