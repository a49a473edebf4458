#include <ranges>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "config/Config.h"
#include "config/ConfigLocale.h"
#include "utils/Locale.h"

namespace korvath {
namespace {

using testing::HasSubstr;

class Texts : public testing::Test {
protected:
    Texts() { Locale::init(ConfigLocale::EN); }
    ~Texts() override { Locale::reset(); }

    static void expectText(std::string_view id) { EXPECT_NE(Locale::translate(id), "") << id; }

    static std::string skillText(std::string_view character, int level) {
        return Locale::translate(Config::getCfg(fmt::format("{}_{}", character, level % 10), Config::CHAR_SKILLS).desc);
    }
};

TEST_F(Texts, TheDocumentHoldsEachIdOnceWithItsSettingsFilledIn) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(ConfigLocale::EN.data(), ConfigLocale::EN.size()));
    std::set<std::string> ids;
    for (const auto item : document.child("data").children("localeitem")) {
        EXPECT_TRUE(ids.insert(item.attribute("id").value()).second) << item.attribute("id").value();
    }
    EXPECT_EQ(ids.size(), 690U);
    EXPECT_THAT(Locale::translate("UI_INVITEFRIENDS"), testing::MatchesRegex(".*\\? {18}Visit [^@]+!"));
    EXPECT_EQ(Locale::translate("MISSION_NAME_23"), "Eliminating Fears & Foes");
}

TEST_F(Texts, EveryIdThatATableNamesOrComposesHasAText) {
    for (const auto& character : Config::CHARACTER_PROPERTIES | std::views::drop(1)) {
        expectText(fmt::format("CHAR_{}", character.id));
        expectText(fmt::format("CHAR_{}_DESCRIPTION", character.id));
    }
    for (const auto& skill : Config::CHAR_SKILLS | std::views::drop(1)) expectText(skill.desc);
    for (const auto& tip : Config::TUTORIALS) expectText(tip.message);
    for (const auto& achievement : Config::ACHIEVEMENTS) {
        for (const auto* field : {"NAME", "DESC"}) expectText(fmt::format("ACHIEVE_{}_{}", field, achievement.id));
    }
    for (const auto& post : Config::FACEBOOK_POSTS) {
        for (const auto* field : {"HEADER", "MESSAG", "WINDOW"}) expectText(fmt::format("SHARE_{}_{}", field, post.id));
    }
    for (int level = 1; level <= Config::LEVELS_COUNT; ++level) {
        expectText(fmt::format("MISSION_NAME_{}", level));
        expectText(fmt::format("CHAPTER_NAME_{}", Config::chapterOf(level)));
    }
    expectText(Config::BONUS_TYPE_POWER);
    expectText(Config::BONUS_TYPE_SUPER);
}

TEST_F(Texts, EveryEnemyHasAWholeCardAndEachBossNamesItsMission) {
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

// Retuning a companion without rewriting its skills would leave the hero room lying.
TEST_F(Texts, ACompanionsSkillStatesTheValueThatItsLevelChanges) {
    struct Promise {
        std::string_view companion;
        std::string_view wording;
        double (*value)(const CompanionSpecialRow&);
    };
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
