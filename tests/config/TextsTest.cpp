/*
 * Holds the English texts against the tables and milestone counts that they describe. The fixture
 * loads the document into the global Locale; the tests then compose text ids from table rows,
 * translate them, and look for the expected number or wording. The first tests ask only that a
 * text exists, the later ones that it tells the truth, so changing a value in a table can fail a
 * test here until the sentence is changed too.
 */
#include <ranges>
#include <regex>
#include <set>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "config/Config.h"
#include "config/ConfigLocale.h"
#include "progression/CharProperties.h"
#include "progression/Milestones.h"
#include "utils/Locale.h"

namespace korvath {
namespace {

using testing::HasSubstr;

const HeroSpecialRow& upgradesOf(std::string_view hero, int level) {
    // The reference points into the table, so it outlives the composed id. An unknown hero or
    // level gives row zero.
    return Config::getCfg(fmt::format("{}{}", hero, level), Config::HEROES_SPECIAL_CONFIG);
}

/// The first whole number in a text, read past its thousands commas; -1 when there is none.
long long numberIn(const std::string& text) {
    std::smatch match;
    // The pattern starts at a digit and runs on through digits and commas, so "1,500 kills"
    // matches "1,500" and gives 1500. A comma that merely follows the number is matched too, and
    // erased with the others.
    if (!std::regex_search(text, match, std::regex("[0-9][0-9,]*"))) return -1;
    auto digits = match.str();
    std::erase(digits, ',');
    return std::stoll(digits);
}

// Locale is global, so each test loads it afresh and clears it afterwards.
class Texts : public testing::Test {
protected:
    Texts() { Locale::init(ConfigLocale::EN); }
    ~Texts() override { Locale::reset(); }

    static void expectText(std::string_view id) { EXPECT_NE(Locale::translate(id), "") << id; }

    static std::string skillText(std::string_view character, int level) {
        // Takes two steps: the skill row gives a text id in desc, and that id gives the sentence.
        // Level 10 is stored under the digit 0.
        return Locale::translate(Config::getCfg(fmt::format("{}_{}", character, level % 10), Config::CHAR_SKILLS).desc);
    }
};

TEST_F(Texts, TheDocumentHoldsEachIdOnceWithItsSettingsFilledIn) {
    pugi::xml_document document;
    // The buffer is passed with its length, so it need not end in a null character.
    ASSERT_TRUE(document.load_buffer(ConfigLocale::EN.data(), ConfigLocale::EN.size()));
    std::set<std::string> ids;
    for (const auto item : document.child("data").children("localeitem")) {
        EXPECT_TRUE(ids.insert(item.attribute("id").value()).second) << item.attribute("id").value();
    }
    // Together with the check for duplicates, this notices a text that was dropped by mistake.
    EXPECT_EQ(ids.size(), 690U);
    // The whole text must match. The 18 spaces after the question mark fail if whitespace gets
    // collapsed, and an at sign between "Visit" and the closing mark fails as well.
    EXPECT_THAT(Locale::translate("UI_INVITEFRIENDS"), testing::MatchesRegex(".*\\? {18}Visit [^@]+!"));
    // The ampersand must come out as a plain character, not as an XML entity.
    EXPECT_EQ(Locale::translate("MISSION_NAME_23"), "Eliminating Fears & Foes");
}

TEST_F(Texts, EveryIdThatATableNamesOrComposesHasAText) {
    for (const auto& character : Config::CHARACTER_PROPERTIES | std::views::drop(1)) {
        expectText(fmt::format("CHAR_{}", character.id));
        expectText(fmt::format("CHAR_{}_DESCRIPTION", character.id));
    }
    // The desc of a skill is itself a text id, not the sentence to show.
    for (const auto& skill : Config::CHAR_SKILLS | std::views::drop(1)) expectText(skill.desc);
    for (const auto& tip : Config::TUTORIALS) expectText(tip.message);
    for (const auto& achievement : Config::ACHIEVEMENTS) {
        for (const auto* field : {"NAME", "DESC"}) expectText(fmt::format("ACHIEVE_{}_{}", field, achievement.id));
    }
    for (const auto& post : Config::FACEBOOK_POSTS) {
        for (const auto* field : {"HEADER", "MESSAG", "WINDOW"}) expectText(fmt::format("SHARE_{}_{}", field, post.id));
    }
    // The share that a character's maximum level offers is named after the record, not after a table.
    for (const auto& row : Config::CHARACTER_PROPERTIES | std::views::drop(1)) {
        const auto share = fmt::format("top_lvl_{}", CharProperties(row).shortName());
        // If there is no such post, the lookup gives row zero, whose id differs from the share's.
        EXPECT_EQ(Config::getCfg(share, Config::FACEBOOK_POSTS).id, share);
    }
    for (int level = 1; level <= Config::LEVELS_COUNT; ++level) {
        expectText(fmt::format("MISSION_NAME_{}", level));
        expectText(fmt::format("CHAPTER_NAME_{}", Config::chapterOf(level)));
    }
    // These two constants serve directly as text ids.
    expectText(Config::BONUS_TYPE_POWER);
    expectText(Config::BONUS_TYPE_SUPER);
}

TEST_F(Texts, EveryEnemyHasAWholeCardAndEachBossNamesItsMission) {
    // Ordinary enemies are listed by hand and bosses come from their table, so a new ordinary
    // enemy has to be added here. With 7 of each and 7 fields to a card, 98 texts are looked up.
    std::vector<std::string_view> enemies = {"shaggo", "zall", "bufaro", "sayrix", "hylocust", "helus", "legat"};
    for (const auto& boss : Config::BOSSES_CONFIG) {
        enemies.push_back(boss.id);
        EXPECT_EQ(Locale::translate(fmt::format("MISSION_NAME_{}", boss.level)),
                  "Primary Target: " + Locale::translate(fmt::format("PEDIA_{}_name", boss.id)));
    }
    for (const auto enemy : enemies) {
        for (const auto* field : {"name", "vita", "damage", "speed", "accel", "abil", "advice"}) {
            expectText(fmt::format("PEDIA_{}_{}", enemy, field));
        }
    }
}

// The digits in an achievement's id are only a name; what the player reads must be the count that unlocks it.
TEST_F(Texts, CountedAchievementsAndTheirSharesStateTheCountThatUnlocksThem) {
    using namespace milestones;
    // The spans give the milestone lists one common type, which the braces need in order to hold
    // them together.
    for (const auto steps : {std::span<const Milestone>(KILLS), std::span<const Milestone>(SHAGGO_KILLS),
                             std::span<const Milestone>(ZALL_KILLS), std::span<const Milestone>(HELUS_KILLS),
                             std::span<const Milestone>(HYLOCUST_KILLS), std::span<const Milestone>(BUFARO_KILLS),
                             std::span<const Milestone>(LEGAT_KILLS), std::span<const Milestone>(SAYRIX_KILLS),
                             std::span<const Milestone>(SPECIALS), std::span<const Milestone>(POINTS),
                             std::span<const Milestone>(STARS)}) {
        for (const auto& [count, id] : steps) {
            // Only the first number in the text counts, so a sentence must not mention another one
            // before it.
            EXPECT_EQ(numberIn(Locale::translate(fmt::format("ACHIEVE_DESC_{}", id))), count) << id;
            // Not every milestone has a post. For one without, the lookup falls back to row zero,
            // whose id differs, and the share texts are skipped.
            if (Config::getCfg(id, Config::FACEBOOK_POSTS).id != id) continue;
            for (const auto* field : {"WINDOW", "MESSAG"}) {
                EXPECT_EQ(numberIn(Locale::translate(fmt::format("SHARE_{}_{}", field, id))), count)
                    << field << " " << id;
            }
        }
    }
}

// Retuning a hero without rewriting its skills would leave the hero room lying.
TEST_F(Texts, AHerosSkillStatesTheValueThatItsLevelChanges) {
    // Ties a wording, in which {:g} stands for the number, to the function that reads this number
    // for a hero at a level.
    struct Promise {
        std::string_view hero;
        std::string_view wording;
        double (*value)(std::string_view hero, int level);
    };
    // The return type is spelled out because a lambda converts only to a function pointer with
    // exactly its own return type, so a field of another type must become a double here.
    const auto powerFloor = [](std::string_view hero, int level) -> double {
        return upgradesOf(hero, level).sp_firePowerLooseFix;
    };
    const auto startBonuses = [](std::string_view hero, int level) -> double {
        return upgradesOf(hero, level).sp_firePowerBonusStart;
    };
    const auto moreDrops = [](std::string_view hero, int level) {
        // Turns a multiplier into the percentage that players read: 1.1 gives 10. The subtraction
        // leaves a tiny rounding error, which {:g} hides by printing six significant digits.
        return 100 * (upgradesOf(hero, level).sp_bonusDropChanceMult - 1);
    };
    const Promise promises[] = {
        {"humron", "below {:g}", powerFloor},
        {"phagien", "below {:g}", powerFloor},
        {"syrinx", "below {:g}", powerFloor},
        {"humron", "{:g} firepower bonus", startBonuses},
        {"phagien", "{:g} firepower bonus", startBonuses},
        {"syrinx", "{:g} firepower bonus", startBonuses},
        {"humron", "{:g}% more often", moreDrops},
        {"phagien", "{:g}% more often", moreDrops},
        {"syrinx", "{:g}% more often", moreDrops},
        {"humron", "{:g}% more damage",
         [](std::string_view hero, int level) { return 100 * (upgradesOf(hero, level).sp_weaponDamageMult - 1); }},
        {"humron", "Every {:g}th shot",
         [](std::string_view hero, int level) -> double { return upgradesOf(hero, level).sp_powerShotNumber; }},
        {"phagien", "{:g} extra seconds",
         [](std::string_view hero, int level) { return upgradesOf(hero, level).sp_timeBonusStart; }},
        {"phagien", "{:g}th tentacle",
         [](std::string_view, int level) -> double {
             // This table has no ids and is read by level, with row zero as the fallback.
             return Config::getCfgByIndex(level, Config::CHARACTER_PROPERTIES_PHAGIEN_TENTACLE_CONFIG).activeTentacles;
         }},
        {"syrinx", "{:g}% farther",
         [](std::string_view hero, int level) {
             return 100 * (upgradesOf(hero, level).sp_bombExplosionRadiusMult - 1);
         }},
    };
    for (const auto& promise : promises) {
        // Starts at 2 because each level is compared with the one before.
        for (int level = 2; level <= 10; ++level) {
            const auto value = promise.value(promise.hero, level);
            // A skill has to mention a value only at the level where it changes. If two values
            // change at once, each has its own promise, and the text must contain both.
            if (value == promise.value(promise.hero, level - 1)) continue;
            // The wording is known only at run time, so fmt::runtime is needed to skip the
            // compile-time check of the format.
            EXPECT_THAT(skillText(promise.hero, level), HasSubstr(fmt::format(fmt::runtime(promise.wording), value)))
                << promise.hero << level;
        }
    }
}

// Retuning a companion without rewriting its skills would leave the hero room lying.
TEST_F(Texts, ACompanionsSkillStatesTheValueThatItsLevelChanges) {
    // Unlike the heroes' version, the function gets the row itself, because valueAt below does the
    // lookup.
    struct Promise {
        std::string_view companion;
        std::string_view wording;
        double (*value)(const CompanionSpecialRow&);
    };
    // The space that opens the "% chance" wordings makes the match begin at the number; without
    // it, 5% would also be found inside 15%.
    const Promise promises[] = {
        {"blastor", "{:g} clones", [](const auto& row) -> double { return row.blastor.clones; }},
        {"nero", "{:g} enemies", [](const auto& row) -> double { return row.nero.chainMonsters; }},
        {"nero", "{:g} damage", [](const auto& row) { return row.nero.lightningPower; }},
        {"sensurian", "for {:g} seconds", [](const auto& row) { return row.abilityTime; }},
        {"sensurian", "extra {:g} second", [](const auto& row) { return row.sensurian.timeBonusRegular; }},
        {"sensurian", "{:g} extra seconds", [](const auto& row) { return row.sensurian.timeBonusStart; }},
        {"sutura", "{:g} enemies", [](const auto& row) -> double { return row.sutura.nets; }},
        {"sutura", "{:g} seconds", [](const auto& row) { return row.sutura.shieldTimeOut; }},
        {"gamma9", "{:g} enemies", [](const auto& row) -> double { return row.gamma9.maxTargets; }},
        {"gamma9", " {:g}% chance", [](const auto& row) { return 100 * row.gamma9.powerBulletChance; }},
        {"gamma9", " {:g}% chance", [](const auto& row) { return 100 * row.gamma9.piercingBulletChance; }},
        {"cid", "{:g} bombs", [](const auto& row) -> double { return row.cid.maxBombs; }},
        {"cid", "every {:g} seconds", [](const auto& row) { return row.cid.regularBombDelay; }},
        {"cid", "{:g} second", [](const auto& row) { return row.cid.monsterKillDelay; }},
    };
    for (const auto& promise : promises) {
        const auto valueAt = [&](int level) {
            const auto id = fmt::format("{}{}", promise.companion, level);
            return promise.value(Config::getCfg(id, Config::COMPANIONS_SPECIAL_CONFIG));
        };
        for (int level = 2; level <= 10; ++level) {
            if (valueAt(level) == valueAt(level - 1)) continue;
            EXPECT_THAT(skillText(promise.companion, level),
                        HasSubstr(fmt::format(fmt::runtime(promise.wording), valueAt(level))));
        }
    }
}

}  // namespace
}  // namespace korvath
