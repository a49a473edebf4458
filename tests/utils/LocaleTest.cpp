/*
 * Loads texts from XML and checks look-up, macros and transliteration. Locale and Vars keep static
 * state, so both are reset after each test; the macro test depends on starting without a player.
 */
#include <gtest/gtest.h>

#include "app/Vars.h"
#include "progression/Player.h"
#include "utils/Locale.h"

namespace korvath {
namespace {

class LocaleTest : public testing::Test {
    void TearDown() override {
        Locale::reset();
        Vars::reset();
    }
};

// A second init adds to the first: A is replaced while B survives. Outer spaces are trimmed and
// inner ones kept, ids are case-sensitive, and an empty item counts as missing.
TEST_F(LocaleTest, ReadsTheRootsOwnItemsAndKeepsTheLaterOfTwo) {
    Locale::init(R"(<texts>
        <localeitem id="A">first</localeitem>
        <localeitem id="B">  Fears &amp;  Foes </localeitem>
        <localeitem id="EMPTY"/>
        <group><localeitem id="NESTED">too deep</localeitem></group>
    </texts>)");
    Locale::init(R"(<data><localeitem id="A">second</localeitem></data>)");

    EXPECT_EQ(Locale::translate("A"), "second");
    EXPECT_EQ(Locale::translate("B"), "Fears &  Foes");
    for (const auto* id : {"EMPTY", "NESTED", "a"}) {
        EXPECT_EQ(Locale::translate(id), "");
        EXPECT_EQ(Locale::translate(id, true), id);
    }
}

TEST_F(LocaleTest, MacrosTakeTheProfilesValuesOnceThereIsOne) {
    const std::string stored = "Hi %player: %score, %stars+%stars, %levels of %chapter, +10%";
    Locale::init("<data><localeitem id='T'>" + stored + "</localeitem></data>");
    EXPECT_EQ(Locale::translate("T"), stored);

    Vars::player = std::make_shared<Player>();
    Vars::player->experiencePoints = 5e9;
    Vars::player->starsAvailable = 12;
    Vars::player->levelSelected = 7;
    // The level's number replaces %level inside "%levels" and leaves the s, giving "7s". Level 7
    // lies in chapter 2, and a percent sign without a macro name stays.
    EXPECT_EQ(Locale::translate("T"), "Hi : 5000000000, 12+12, 7s of 2, +10%");
}

TEST_F(LocaleTest, TransliteratesRussianLettersAlone) {
    EXPECT_EQ(Locale::translit("Щука Объём Жук 7"), "Schuka Obyem Juk 7");
    EXPECT_EQ(Locale::translit("ЪЬь"), "");
    EXPECT_EQ(Locale::translit("Zoë ї"), "Zoë ї");
}

}  // namespace
}  // namespace korvath
