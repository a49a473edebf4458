/*
 * Follows the references between the config tables, from the row that names an id to the row it
 * must reach. A lookup of an unknown id falls back to row zero without complaint, so the helpers
 * at the top turn that fallback into a failure, and the tests apply them table by table. Several
 * checks compare two conditions for equality, so they fail both when a value is lacking and when
 * it stands where it does not belong. The tests only read, so they need no fixture and no order.
 */
#include <algorithm>
#include <ranges>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "config/Config.h"
#include "config/ConfigParticles.h"
#include "vq/VQUtils.h"

namespace korvath {
namespace {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

constexpr int MAX_CHARACTER_LEVEL = 10;

/// A misspelt id quietly gives the default row, so a reference counts only if it finds a row of its own.
template <class Row>
AssertionResult resolves(std::string_view id, const Table<Row>& table) {
    // Compares addresses, not contents, so a row that merely equals row zero still counts as
    // found. Naming row zero by its own id does not.
    if (&Config::getCfg(id, table) != &table.front()) return AssertionSuccess();
    return AssertionFailure() << "no row has the id \"" << id << '"';
}

template <class Row>
AssertionResult isNoneOrResolves(std::string_view id, const Table<Row>& table) {
    // An empty id means that the row refers to nothing; looking it up would give row zero and
    // fail.
    return id.empty() ? AssertionSuccess() : resolves(id, table);
}

AssertionResult isNoneOrEffect(std::string_view name) {
    // Effects live in a container keyed by name, without a fallback row, so asking whether the
    // name is there is enough.
    if (name.empty() || ConfigParticles::all().contains(name)) return AssertionSuccess();
    return AssertionFailure() << "no effect is named \"" << name << '"';
}

void expectGun(std::string_view id, WeaponOwner owner) {
    if (id.empty()) return;
    EXPECT_TRUE(resolves(id, Config::WEAPONS));
    // For an unknown id this is row zero, so one misspelt gun can add failures about owner and
    // speed to the first one.
    const auto& gun = Config::getCfg(id, Config::WEAPONS);
    EXPECT_EQ(gun.owner, owner) << id;
    // A hero's gun must have a speedX above zero; an enemy's must be zero or below.
    EXPECT_EQ(gun.speedX > 0, owner == WeaponOwner::Hero) << id << " fires away from its foes";
}

// Since the last of several rows with one id wins a lookup, a duplicate would make the earlier row
// unreachable. The expected count includes row zero. The table must not be empty, because the
// message reads its last row.
template <class Row>
void expectDistinctIds(const Table<Row>& table, std::size_t count) {
    std::set<std::string_view> ids;
    for (const auto& row : table) EXPECT_TRUE(ids.insert(row.id).second) << row.id << " occurs twice";
    EXPECT_EQ(ids.size(), count) << "in the table that ends with " << table.back().id;
}

TEST(Tables, LookupsGiveTheTablesOwnRowAndFallBackToRowZero) {
    // Row zero is all defaults, and "twice" stands at 1 and 3, so the lookup has to choose between
    // two rows.
    const Table<BulletRow> table = {{}, {.id = "twice", .hp = 1}, {.id = "once"}, {.id = "twice", .hp = 3}};

    EXPECT_EQ(&Config::getCfg("once", table), &table[2]);
    EXPECT_EQ(&Config::getCfg("twice", table), &table[3]);
    // Ids must match in full and in case: neither "Once" nor the prefix "onc" finds row 2.
    for (const auto* id : {"", "Once", "onc", "default"}) EXPECT_EQ(&Config::getCfg(id, table), &table[0]) << id;

    EXPECT_EQ(&Config::getCfgByIndex(3, table), &table[3]);
    // The valid indices end at 3, so 4 is one past the end and falls back just as -1 does.
    for (const int index : {-1, 0, 4}) EXPECT_EQ(&Config::getCfgByIndex(index, table), &table[0]) << index;

    // Row zero of this table is a real tip, which is why loops over TUTORIALS do not skip it.
    EXPECT_EQ(Config::getCfg("no such tip", Config::TUTORIALS).id, "control");
}

TEST(Tables, NoRowIsMissingOrHiddenByALaterOne) {
    // The sizes fit together once row zero is taken off: 9 characters are 3 heroes and 6
    // companions, which at 10 levels each makes 30, 60 and 90 rows for hero upgrades, companion
    // upgrades and skills.
    expectDistinctIds(Config::CHARACTER_PROPERTIES, 10);
    expectDistinctIds(Config::HEROES_SPECIAL_CONFIG, 31);
    expectDistinctIds(Config::COMPANIONS_SPECIAL_CONFIG, 61);
    expectDistinctIds(Config::CHAR_SKILLS, 91);
    expectDistinctIds(Config::LEVEL_PROPERTIES, 43);
    expectDistinctIds(Config::ENEMY_MONSTERS_PROPS, 37);
    expectDistinctIds(Config::ENEMY_MONSTERS_PROPS_SPECIAL, 10);
    expectDistinctIds(Config::BEHAVIOURS, 36);
    expectDistinctIds(Config::BOSSES_CONFIG, 7);
    expectDistinctIds(Config::WEAPONS, 71);
    expectDistinctIds(Config::BULLETS, 50);
    expectDistinctIds(Config::ACHIEVEMENTS, 88);
    expectDistinctIds(Config::TUTORIALS, 9);
    expectDistinctIds(Config::FACEBOOK_POSTS, 37);
    EXPECT_EQ(Config::CHARACTER_PROPERTIES_PHAGIEN_TENTACLE_CONFIG.size(), MAX_CHARACTER_LEVEL + 1U);
}

TEST(Tables, EachMissionSitsAtItsOwnIndex) {
    for (int level = 1; level <= Config::LEVELS_COUNT; ++level) {
        // A table that is too short gives row zero here, whose id then does not match the
        // mission's.
        EXPECT_EQ(Config::getCfgByIndex(level, Config::LEVEL_PROPERTIES).id,
                  fmt::format("{}{}", Config::chapterOf(level), Config::levelInChapter(level)));
    }
}

TEST(Tables, EveryCharacterHasAGunAnUpgradeAndASkillForEachLevel) {
    // Row zero is the fallback and no character, so it is left out.
    for (const auto& character : Config::CHARACTER_PROPERTIES | std::views::drop(1)) {
        for (int level = 1; level <= MAX_CHARACTER_LEVEL; ++level) {
            // Upgrade ids join name and level directly, as in humron3, and the character's type
            // decides which table must hold them.
            const auto upgrade = fmt::format("{}{}", character.id, level);
            EXPECT_TRUE(character.type == CharacterType::Hero ? resolves(upgrade, Config::HEROES_SPECIAL_CONFIG)
                                                              : resolves(upgrade, Config::COMPANIONS_SPECIAL_CONFIG));
            // Skill ids keep only the last digit of the level, so level 10 of humron is humron_0
            // and its icon is 0.
            const auto skill = fmt::format("{}_{}", character.id, level % 10);
            EXPECT_TRUE(resolves(skill, Config::CHAR_SKILLS));
            EXPECT_EQ(Config::getCfg(skill, Config::CHAR_SKILLS).icon, level % 10) << skill;
            // Guns are stored from index 0, so the one for level 1 is weapons[0]. An empty entry
            // is passed over.
            expectGun(character.weapons[level - 1], WeaponOwner::Hero);
        }
    }
    for (const auto& row : Config::COMPANIONS_SPECIAL_CONFIG) {
        // Holds both ways: a blastor row must name a clone gun, and a row of another companion
        // must not.
        EXPECT_EQ(row.id.starts_with(Config::COMPANION_NAME_BLASTOR), !row.blastor.cloneWeapon.empty()) << row.id;
        expectGun(row.blastor.cloneWeapon, WeaponOwner::Hero);
    }
    for (const auto& tip : Config::TUTORIALS) EXPECT_TRUE(resolves(tip.charName, Config::CHARACTER_PROPERTIES));
}

TEST(Tables, EachCompanionRowFillsItsOwnCompanionsValuesAndNoOthers) {
    // Values written into another companion's group would leave this one with the inert defaults of its own.
    using Filled = bool (*)(const CompanionSpecialRow&);
    // Each test picks a field whose default means no effect: zero for the counts, and a time
    // multiplier that is not below 1 for sensurian. A new companion needs an entry here.
    const std::pair<std::string_view, Filled> groups[] = {
        {Config::COMPANION_NAME_BLASTOR, [](const CompanionSpecialRow& row) { return row.blastor.clones > 0; }},
        {Config::COMPANION_NAME_NERO, [](const CompanionSpecialRow& row) { return row.nero.chainMonsters > 0; }},
        {Config::COMPANION_NAME_SENSURIAN,
         [](const CompanionSpecialRow& row) { return row.sensurian.slowTimeMult < 1; }},
        {Config::COMPANION_NAME_SUTURA, [](const CompanionSpecialRow& row) { return row.sutura.nets > 0; }},
        {Config::COMPANION_NAME_GAMMA9, [](const CompanionSpecialRow& row) { return row.gamma9.maxTargets > 0; }},
        {Config::COMPANION_NAME_CID, [](const CompanionSpecialRow& row) { return row.cid.maxBombs > 0; }},
    };
    for (const auto& row : Config::COMPANIONS_SPECIAL_CONFIG) {
        for (const auto& [companion, filled] : groups) {
            // With 61 rows and 6 groups this makes 366 comparisons. A nero row must pass the nero
            // test and fail the other five.
            EXPECT_EQ(filled(row), row.id.starts_with(companion)) << row.id << " and the values of " << companion;
        }
    }
}

TEST(Tables, MonstersNameRealChainsGunsAbilitiesBroodsAndEffects) {
    for (const auto& monster : Config::ENEMY_MONSTERS_PROPS | std::views::drop(1)) {
        SCOPED_TRACE(monster.id);
        EXPECT_TRUE(resolves(monster.states, Config::BEHAVIOURS));
        EXPECT_TRUE(isNoneOrResolves(monster.abilityCfg, Config::ENEMY_MONSTERS_PROPS_SPECIAL));
        EXPECT_TRUE(isNoneOrEffect(monster.deathParticleXML));
        expectGun(monster.weapon, WeaponOwner::Enemy);

        const auto& chain = Config::getCfg(monster.states, Config::BEHAVIOURS).states;
        // A gun that no leg fires is as wrong as a shooting leg without a gun.
        EXPECT_EQ(std::ranges::any_of(chain, &FlyRecord::shooting), !monster.weapon.empty());
    }
    for (const auto& ability : Config::ENEMY_MONSTERS_PROPS_SPECIAL) {
        // kidType matters only to an ability that breeds, so it may stay empty when birthCount is
        // 0.
        EXPECT_TRUE(ability.birthCount == 0 || resolves(ability.kidType, Config::ENEMY_MONSTERS_PROPS)) << ability.id;
    }
    // A Sayrix brings the monster that it carries from this row.
    EXPECT_TRUE(resolves(Config::ENEMY_NAME_SAYRIXSLAVE, Config::ENEMY_MONSTERS_PROPS));
}

TEST(Tables, EachMonsterWithAnAbilityHasTheValuesOfItsOwnKind) {
    using Filled = bool (*)(const MonsterSpecialRow&);
    const std::pair<std::string_view, Filled> kinds[] = {
        {Config::ENEMY_NAME_ZALL, [](const MonsterSpecialRow& row) { return row.birthCount > 0; }},
        {Config::ENEMY_NAME_HYLOCUST, [](const MonsterSpecialRow& row) { return row.maxMonsters > 0; }},
        {Config::ENEMY_NAME_SAYRIX, [](const MonsterSpecialRow& row) { return row.mucusLength > 0; }},
    };
    for (const auto& monster : Config::ENEMY_MONSTERS_PROPS) {
        // The carried monster's kind name holds the carrier's, but it carries nothing.
        const bool carried = vq::VQUtils::contains(monster.id, Config::ENEMY_NAME_SAYRIXSLAVE);
        // A monster without an ability gets row zero, which must therefore look unfilled for each
        // of the three kinds.
        const auto& ability = Config::getCfg(monster.abilityCfg, Config::ENEMY_MONSTERS_PROPS_SPECIAL);
        for (const auto& [kind, filled] : kinds) {
            EXPECT_EQ(filled(ability), vq::VQUtils::contains(monster.id, kind) && !carried)
                << monster.id << " as a " << kind;
        }
    }
}

TEST(Tables, EveryLegOfAChainButTheLastLeadsOn) {
    for (const auto& chain : Config::BEHAVIOURS) {
        // back() below needs at least one leg, so an empty chain ends the test.
        ASSERT_FALSE(chain.states.empty()) << chain.id;
        for (const auto& leg : chain.states) {
            // A trigger needs both a type and a parameter above zero to count. The last leg must
            // lack one of them, and so must the only leg of a chain that has just one.
            const bool leadsOn = leg.trig != TriggerType::None && leg.trigParam > 0;
            EXPECT_EQ(leadsOn, &leg != &chain.states.back()) << chain.id;
        }
    }
}

TEST(Tables, BossesCloseTheirChaptersAndNameRealGunsAndBroods) {
    int chapter = 0;
    for (const auto& boss : Config::BOSSES_CONFIG) {
        SCOPED_TRACE(boss.id);
        // Rows must follow the order of the chapters: the first boss belongs to mission
        // LEVELS_PER_CHAPTER, the second to twice that. This table has no fallback row to skip.
        EXPECT_EQ(boss.level, ++chapter * Config::LEVELS_PER_CHAPTER);
        for (const auto gun : {boss.weapon, boss.weapon1, boss.weapon2}) expectGun(gun, WeaponOwner::Enemy);
        // The queue is a list of lists; join flattens it, and an empty inner list adds nothing.
        for (const auto id : boss.birthQueue | std::views::join) {
            EXPECT_TRUE(resolves(id, Config::ENEMY_MONSTERS_PROPS));
        }
    }
}

TEST(Tables, EveryPostIsOfAnAchievementACharacterOrAPlace) {
    // Gathers the ids that may be posted, so that the last loop can find posts that nothing
    // offers. Characters and places must have a post, while an achievement may go without one.
    std::set<std::string> offers;
    for (const auto& achievement : Config::ACHIEVEMENTS) offers.emplace(achievement.id);
    for (const auto& character : Config::CHARACTER_PROPERTIES | std::views::drop(1)) {
        // Posts, like achievements, shorten Gamma9's name.
        const auto name = character.id == Config::COMPANION_NAME_GAMMA9 ? "gamma" : std::string(character.id);
        EXPECT_TRUE(resolves("top_lvl_" + name, Config::FACEBOOK_POSTS));
        offers.insert("top_lvl_" + name);
    }
    for (int place = 1; place <= 3; ++place) {
        for (const auto* board : {"lvl", "global"}) {
            // Three places on two boards give six ids, from place_01_lvl to place_03_global.
            const auto id = fmt::format("place_0{}_{}", place, board);
            EXPECT_TRUE(resolves(id, Config::FACEBOOK_POSTS));
            offers.insert(id);
        }
    }
    for (const auto& post : Config::FACEBOOK_POSTS | std::views::drop(1)) {
        EXPECT_TRUE(offers.contains(std::string(post.id))) << post.id << " is never offered";
    }
}

TEST(Tables, GunsNameRealBulletsAndBulletsRealEffects) {
    for (const auto& gun : Config::WEAPONS | std::views::drop(1)) {
        for (const auto id : gun.ammoType | std::views::join) EXPECT_TRUE(resolves(id, Config::BULLETS)) << gun.id;
    }
    // Row zero is included here, since a bullet without effects passes as well.
    for (const auto& bullet : Config::BULLETS) {
        EXPECT_TRUE(isNoneOrEffect(bullet.effects.tailPs));
        EXPECT_TRUE(isNoneOrEffect(bullet.effects.hitPs));
    }
}

}  // namespace
}  // namespace korvath
