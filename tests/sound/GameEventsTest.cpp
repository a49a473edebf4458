/*
 * Brings about single game events in a level and checks the exact set of effects playing right
 * afterwards. A test first calls quietLevel, then places actors, bullets or bonuses and advances
 * the level by a step or until a condition holds, and at last compares heard() with the expected
 * names. Both sides work on the global Vars::soundManager, so whatever still plays from an earlier
 * event would count as part of the next one. The last test starts whole missions instead and looks
 * at music and opening effects.
 */
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "config/Config.h"
#include "enemies/bosses/MonsterBoss.h"
#include "game/actors/Obstacle.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Weapon.h"
#include "platform/audio/Mixer.h"
#include "sound/SoundManager.h"
#include "support/Arena.h"

namespace korvath::test {
namespace {

/// A real level in which each event is brought about on its own, to hear which effects it asks for.
class GameEvents : public Arena {
protected:
    using Heard = std::set<std::string>;

    /// The clock starts again from 0, so channels that earlier tests left would seem busy for good.
    GameEvents() { platform::Mixer::main().clear(); }

    /// An empty level with unarmed characters, and silence.
    void quietLevel() {
        // Silence comes last because starting a level can itself make sounds. The weapons go so
        // that no stray shot adds an effect, and the large levelTime keeps the mission clock from
        // running out during a row.
        startEmpty({.hero = "syrinx", .companion = "cid"});
        hero().weapon.reset();
        companion().weapon.reset();
        level().levelTime = 1000;
        Vars::soundManager->stopAllSounds();
    }

    /// The effects that are playing.
    static Heard heard() {
        // A set holds an id once however many channels play it. An effect that has already ended
        // is missed, so look soon after the event.
        Heard playing;
        for (const auto id : SoundManager::EXTERNAL_SOUNDS_LIST) {
            if (Vars::soundManager->soundIsPlaying(id)) playing.emplace(id);
        }
        return playing;
    }

    // Targets stand here, clear of the hero: the rows that use this point expect no sound of the
    // hero being hurt.
    static constexpr platform::Point AHEAD{900, 300};
};

TEST_F(GameEvents, EachPlaysTheEffectOfItsKindAndNothingElse) {
    const struct {
        const char* event;
        std::function<void()> bringAbout;
        Heard expected;
    } cases[] = {
        {"an enemy bullet hits the hero",
         [this] {
             bullet(hero().centerPT(), false);
             step();
         },
         {"sfx_heroes_syrinx_damaged_bullet"}},
        {"the hero flies into a rock",
         [this] {
             obstacle(hero().centerPT());
             step();
         },
         {"sfx_heroes_syrinx_damaged_obstacle"}},
        {"the hero touches a monster that bites",
         [this] {
             dummy(hero().centerPT())->closeAttacks = 1;
             step();
         },
         {"sfx_heroes_syrinx_damaged_monster"}},
        {"the hero touches a mine",
         [this] {
             // Touching a mine gives two effects, the hero's hurt and the explosion. A mine that
             // is shot, further down, gives a different one and no explosion.
             dummy(hero().centerPT(), 1000, "mine_01")->closeAttacks = 1;
             step();
         },
         {"sfx_heroes_syrinx_damaged_monster", "sfx_little_monsters_mine_exploded"}},
        {"a shot wounds a monster",
         [this] {
             dummy(AHEAD, 1000);
             bullet(AHEAD, true);
             step();
         },
         {"sfx_little_monsters_shago_damaged"}},
        {"a shot kills a monster",
         [this] {
             // With 0.001 in place of the 1000 above, the same single bullet kills, and the death
             // effect replaces the wounded one.
             dummy(AHEAD, 0.001);
             bullet(AHEAD, true);
             step();
         },
         {"sfx_little_monsters_shago_death"}},
        {"a shot kills a mine",
         [this] {
             dummy(AHEAD, 0.001, "mine_01");
             bullet(AHEAD, true);
             step();
         },
         {"sfx_little_monsters_mine_destroyed"}},
        {"a shot cracks a crust",
         [this] {
             obstacle(AHEAD, "obstacle_hits2");
             bullet(AHEAD, true);
             step();
         },
         {"sfx_obstacle_hit"}},
        {"the last shot that a crust can take",
         [this] {
             // Both bullets are in place before the step, so the hit and the destruction are heard
             // together. With one bullet, as in the row above, the crust survives.
             obstacle(AHEAD, "obstacle_hits2");
             bullet(AHEAD, true);
             bullet(AHEAD, true);
             step();
         },
         {"sfx_obstacle_hit", "sfx_obstacle_destroyed"}},
        {"the hero picks up experience",
         [this] {
             level().bonuses.spawn(Config::BONUS_TYPE_COIN, hero().centerPT());
             step();
             Vars::soundManager->stopAllSounds();  // the first points unlock an achievement
             // This coin is picked up after the silence, so its own effect is the only one left to
             // hear.
             level().bonuses.spawn(Config::BONUS_TYPE_COIN, hero().centerPT());
             step();
         },
         {"sfx_menus_ui_experience_coin"}},
        {"the hero picks up fire power",
         [this] {
             level().bonuses.spawn(Config::BONUS_TYPE_POWER, hero().centerPT());
             step();
         },
         {"sfx_menus_ui_powerup_bonus"}},
        {"the companion picks up a charge",
         [this] {
             level().bonuses.spawn(Config::BONUS_TYPE_SUPER, companion().centerPT());
             step();
         },
         {"sfx_menus_ui_superpower_bonus"}},
        {"a gun fires",
         [this] {
             spawn("gun_02", {1200, 300});
             // Stops at the first bullet, before it can fly on and add the sound of a hit. A
             // failed ASSERT leaves only this lambda, so the comparison in the loop below still
             // runs.
             ASSERT_TRUE(runUntil([] { return !level().bullets.enemyBullets().empty(); }));
         },
         {"sfx_little_monsters_gun_shot"}},
        {"the hero fires",
         [this] {
             // quietLevel has taken the hero's weapon, so the level is started again to get it
             // back. Only the companion is disarmed this time, and the sounds of the new start are
             // stopped.
             startEmpty({.hero = "syrinx", .companion = "cid"});
             companion().weapon.reset();
             Vars::soundManager->stopAllSounds();
             dummy(AHEAD, 1000);
             ASSERT_TRUE(runUntil([] { return !level().bullets.heroBullets().empty(); }));
         },
         {"sfx_heroes_syrinx_shot"}},
        {"the mission clock runs out",
         [this] {
             // A step takes FRAME off the clock, so half a frame is used up within one step.
             level().levelTime = FRAME / 2;
             step();
         },
         {"sfx_mission_fail"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.event);
        // The rows share one fixture object, so each needs a new level and silence of its own.
        // EXPECT_EQ lets later rows run after a failure, and the trace names the row that failed.
        quietLevel();
        row.bringAbout();
        EXPECT_EQ(heard(), row.expected);
    }
}

TEST_F(GameEvents, ABitingMonsterIsHeardAtOnceAndHurtsOnlyWhenItsAttackEnds) {
    quietLevel();
    const double time = level().levelTime;
    dummy(hero().centerPT())->closeAttacks = 1;
    step();
    EXPECT_THAT(heard(), testing::ElementsAre("sfx_heroes_syrinx_damaged_monster"));
    // Only the one frame of the step has gone from the clock, so the bite has been heard but has
    // not yet cost any time. The tolerance covers rounding.
    EXPECT_NEAR(level().levelTime, time - FRAME, 1e-9);
    EXPECT_TRUE(runUntil([&] { return level().levelTime < time - 1; }, 3));
}

TEST_F(GameEvents, AMissionOpensWithItsMusicAndABossWithItsRoar) {
    start();
    EXPECT_THAT(Vars::soundManager->currentMusicLoopId(), testing::StartsWith("music_game_"));
    // The id tells which loop was chosen, and this line checks that it really plays.
    EXPECT_TRUE(Vars::soundManager->soundIsPlaying(Vars::soundManager->currentMusicLoopId()));
    EXPECT_THAT(heard(), testing::Contains("sfx_mission_opening"));

    // Without this, the opening effect of the first mission could satisfy the check made for the
    // second.
    Vars::soundManager->stopAllSounds();
    start({.mission = 24});
    EXPECT_EQ(Vars::soundManager->currentMusicLoopId(), "music_boss");
    EXPECT_TRUE(Vars::soundManager->soundIsPlaying("music_boss"));
    EXPECT_THAT(heard(), testing::Contains("sfx_mission_opening"));
    // Contains allows other effects, since a full mission may make more sounds than these, and the
    // suffix accepts the roar of any boss.
    EXPECT_THAT(heard(), testing::Contains(testing::EndsWith("_roar")));
}

}  // namespace
}  // namespace korvath::test
