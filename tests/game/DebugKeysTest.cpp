/*
 * Presses the developer keys in the menus and in a level, and once with the debug switch off,
 * where they must change nothing. Key presses go through the harness, and the effects are read
 * from the player, the running level, the console text and the stack of screens. Some keys act
 * only while a level is running, so the order of starting a level and pressing matters.
 */
#include "app/Debug.h"
#include "config/Config.h"
#include "game/actors/Bonus.h"
#include "platform/display/Events.h"
#include "platform/system/Engine.h"
#include "ui/UITest.h"
#include "ui/hud/UIInGame.h"

namespace korvath::test {
namespace {

using platform::KeyboardEvent;
using testing::Contains;
using testing::HasSubstr;

class DebugKeys : public UITest {
protected:
    // The switch is global and is set after the base fixture is built, before any test body. The
    // first test turns it off again for itself.
    DebugKeys() { Vars::DEBUG_ENABLED = true; }

    void press(std::initializer_list<int> keyCodes) {
        for (const int keyCode : keyCodes) game.press(keyCode);
    }
};

TEST_F(DebugKeys, GiveAPlayerNothing) {
    Vars::DEBUG_ENABLED = false;
    const int stars = player().starsAvailable;
    startWithoutTips(1);
    // Pressed inside a level, because W and 6 would do nothing outside one even with the switch
    // on.
    press({'S', 'U', 'W', '6'});

    EXPECT_EQ(player().starsAvailable, stars);
    EXPECT_EQ(player().levelLastUnlocked, 1);
    EXPECT_FALSE(Vars::game->isGameEnded);
    EXPECT_TRUE(Vars::game->monsterPlane->visible());
}

TEST_F(DebugKeys, InTheMenusShowTheToolsAndRaiseOrResetThePlayer) {
    press({'W', 'P', '0', KeyboardEvent::MINUS, KeyboardEvent::EQUAL});  // these need a level

    // Hidden first, so that its being visible afterwards is the work of the key.
    Vars::debug->setVisible(false);
    press({'Q', 'A'});
    EXPECT_TRUE(Vars::debug->visible());
    EXPECT_THAT(game.console(), Contains(HasSubstr("R reset player")));
    EXPECT_TRUE(game.engine().showStats());
    press({'Q'});

    const int stars = player().starsAvailable;
    press({'S', 'U', 'R'});
    // R has been pressed by now, yet the gains still stand: the reset waits for the tap on the
    // button below.
    EXPECT_EQ(player().starsAvailable, stars + 5);
    EXPECT_EQ(player().levelLastUnlocked, Config::LEVELS_COUNT);

    tap({"ui_al_btn_ok"});
    EXPECT_EQ(player().starsAvailable, stars);
    EXPECT_EQ(player().levelLastUnlocked, 1);
}

TEST_F(DebugKeys, InALevelDropBonusesTogglePlanesAndWinIt) {
    startWithoutTips(1);
    EXPECT_THAT(game.console(), Contains(HasSubstr("LEVEL CREATED : 1")));
    // A reference to the live list, so it grows as the keys drop bonuses, while the length is kept
    // to find where the new ones begin.
    const auto& bonuses = Vars::game->bonuses.list();
    const int laidOut = bonuses.length();

    press({'P', '6', KeyboardEvent::EQUAL, KeyboardEvent::MINUS});
    // Ends the test if the two drops are absent, since the next lines index them.
    ASSERT_EQ(bonuses.length(), laidOut + 2);
    EXPECT_EQ(bonuses[laidOut]->type(), Config::BONUS_TYPE_POWER);
    EXPECT_EQ(bonuses[laidOut + 1]->type(), Config::BONUS_TYPE_SUPER);
    EXPECT_FALSE(Vars::game->monsterPlane->visible());
    EXPECT_THAT(game.console(), Contains(HasSubstr("LAYER 6 monsterPlane OFF kids")));
    EXPECT_THAT(game.console(), Contains(HasSubstr("4 bgPlaneFront parallax_FRONT")));
    EXPECT_FALSE(UIController::inGame->visible());

    player().setSuperPowers(0);
    press({KeyboardEvent::SPACE});
    EXPECT_TRUE(Vars::game->achSuperPowerUsed) << "a developer needs no charge";

    // Winning twice must count once: one results screen, and only mission 2 unlocked.
    press({'W', 'W'});
    EXPECT_TRUE(game.runUntil([this] { return game.isShowing(RESULTS); }));
    EXPECT_EQ(std::ranges::count(stack(), RESULTS), 1);
    EXPECT_EQ(player().levelLastUnlocked, 2);
}

}  // namespace
}  // namespace korvath::test
