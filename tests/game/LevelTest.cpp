/*
 * Runs a level through a test fixture to pin down its rules: what the names in a layout turn into,
 * how planes scroll and stop, when a mission is won or lost, and what kills, bonuses and obstacles
 * do. A test defines its art first, because `start` builds the level from it, then moves time on
 * with `step`, `run` or `runUntil` and reads the level back. Damage is paid in level time and
 * kills earn some back, so many checks compare `levelTime` before and after.
 */
#include <gmock/gmock.h>

#include "config/Config.h"
#include "enemies/MonsterDeadPart.h"
#include "enemies/bosses/MonsterBoss.h"
#include "enemies/monsters/MonsterSayrix.h"
#include "enemies/monsters/MonsterSayrixSlave.h"
#include "game/FactoryMonsters.h"
#include "game/actors/Bonus.h"
#include "game/actors/Obstacle.h"
#include "game/scenery/ParallaxPlane.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Weapon.h"
#include "platform/display/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonClock.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "reel/display/Movie.h"
#include "support/Arena.h"
#include "ui/UIController.h"

namespace korvath::test {
namespace {

using testing::ElementsAre;
using Level = Arena;

/// Layers that make a plane exactly `length` wide.
std::vector<PlainArt::Piece> planeOf(double length) {
    // The last piece begins one symbol side before the end, so that its right edge, not its left,
    // falls on `length`.
    return {{"first", {0, 0}}, {"last", {length - PlainArt::SYMBOL_SIDE, 0}}};
}

// The lists come out in the reverse of the layout's order: the slave is laid out third and found
// first, and the three bonuses on one spot come back as coin, power and super. The obstacle's name
// also contains the bonus prefix and still makes an obstacle, while the decoration adds to none of
// these lists.
TEST_F(Level, LayoutNamesDeclareWhatIsInIt) {
    art->define("mc_level_1_action", {{"mc_mon_shaggo1", {2000, 100}},
                                      {"mc_mon_gun_01", {2100, 700}, "square", 1.5},
                                      {"mc_mon_sayrix_slave", {2200, 300}},
                                      {"obstacle_mc_map_bonus_hits3", {2300, 400}},
                                      {"mc_map_bonus_superpower", {2400, 500}},
                                      {"mc_map_bonus_powerup", {2400, 500}},
                                      {"mc_map_bonus_", {2400, 500}},
                                      {"decoration", {2500, 0}}});
    start();

    const auto& monsters = level().monsters.list();
    ASSERT_EQ(monsters.length(), 3);
    EXPECT_TRUE(std::dynamic_pointer_cast<MonsterSayrixSlave>(monsters[0]));
    EXPECT_DOUBLE_EQ(monsters[1]->initialRotation, 1.5);
    EXPECT_EQ(monsters[2]->cfg.id, "shago_01");
    EXPECT_EQ(monsters[2]->position(), (platform::Point{2000, 100}));
    EXPECT_EQ(monsters[2]->hp, 1) << "the first mission halves hit points";
    EXPECT_EQ(monsters[2]->armature->getBone("body")->display()->texture(),
              FactoryMonsters::boneFactory->getTextureDisplay("mc_mon_shaggo_darkgreen/body")->texture());

    std::vector<std::string> types;
    for (const auto& bonus : level().bonuses.list()) types.push_back(bonus->type());
    EXPECT_THAT(types, ElementsAre(Config::BONUS_TYPE_COIN, Config::BONUS_TYPE_POWER, Config::BONUS_TYPE_SUPER));

    ASSERT_EQ(level().obstacles.list().length(), 1);
    const auto rock = level().obstacles.list().front();
    EXPECT_EQ(rock->hits, 3);
    // The rock was laid out at 2300, so one second of scrolling takes it 300 to the left. It stays
    // hidden while far off; two more seconds at that pace bring it to about 1400, close enough to
    // be shown.
    run(1);
    EXPECT_NEAR(rock->x(), 2000, 0.01);
    EXPECT_FALSE(rock->visible());
    run(2);
    EXPECT_TRUE(rock->visible());
    EXPECT_TRUE(runUntil([&] { return rock->isDisposed(); }));
}

// Two laid-out monsters are topped up to eight, while the three of the test above stayed three, so
// the limit for a sparse mission lies between them. Mission 6 has a boss, and its monster list
// stays empty.
TEST_F(Level, StockMonstersFillOnlyASparseMissionWithoutABoss) {
    art->define("mc_level_1_action", {{"mc_mon_shago_01", {2000, 100}}, {"mc_mon_shago_02", {2000, 300}}});
    start();
    EXPECT_EQ(level().monsters.list().length(), 8);

    start({.mission = 6});
    EXPECT_TRUE(level().monsters.list().empty());
    EXPECT_EQ(level().boss->id, "xodus");
}

/// A chapter's art that notes which level was running when each of its clips was made.
class WatchedArt final : public reel::Library {
public:
    explicit WatchedArt(std::shared_ptr<reel::Library> art) : art_(std::move(art)) {}

    std::vector<std::string> movieSymbols() const override { return art_->movieSymbols(); }
    std::vector<std::string> imageSymbols() const override { return art_->imageSymbols(); }
    bool hasSymbol(std::string_view id) const override { return art_->hasSymbol(id); }
    std::shared_ptr<reel::Movie> createMovie(std::string_view id) const override { return art_->createMovie(id); }
    std::shared_ptr<platform::Image> createImage(std::string_view id) const override { return art_->createImage(id); }
    std::shared_ptr<platform::Sprite> createSprite(std::string_view id) const override {
        return art_->createSprite(id);
    }
    std::shared_ptr<platform::Texture> getImageTexture(std::string_view id) const override {
        return art_->getImageTexture(id);
    }
    std::shared_ptr<platform::Sprite> createDisplayObject(std::string_view id) const override {
        // `emplace` keeps the first entry for a symbol, so a clip made again later does not
        // replace the note from the first time. The pointer is kept for comparison alone; it is
        // null if no level was set at that moment.
        runningWhenMade.emplace(id, Vars::game.get());
        return art_->createDisplayObject(id);
    }
    // Left empty because one object serves as the library of every chapter and wraps the fixture's
    // own art, which has to outlast the disposal of a chapter.
    void dispose() override {}

    // Mutable, since the factory method that fills it is const.
    mutable std::map<std::string, const GamePlay*, std::less<>> runningWhenMade;

private:
    std::shared_ptr<reel::Library> art_;
};

TEST_F(Level, IsTheRunningLevelBeforeItsFirstPlaneIsMade) {
    const auto chapter = std::make_shared<WatchedArt>(art);
    // This has to come before `start`, which makes the planes; swapped in later, the library would
    // have no notes of them. The check then fails if `Vars::game` is set after the planes are
    // built, because the notes would hold null or another level.
    Vars::libChapters.assign(Config::CHAPTERS_COUNT, chapter);
    start();

    for (const auto* symbol : {"mc_level_1_mid", "mc_level_1_front", "mc_level_1_over", "mc_level_1_action"}) {
        ASSERT_TRUE(chapter->runningWhenMade.contains(symbol)) << symbol;
        EXPECT_EQ(chapter->runningWhenMade.at(symbol), &level()) << symbol;
    }
}

TEST_F(Level, DebugCensusCountsTheLayoutsOwnMonstersByClass) {
    std::vector<std::string> lines;
    Vars::_log = [&](const std::string& line) { lines.push_back(line); };
    Vars::DEBUG_ENABLED = true;
    art->define("mc_level_2_action", {{"mc_mon_shago_01", {2000, 100}},
                                      {"mc_mon_shago_02", {2000, 300}},
                                      {"mc_mon_gun_01", {2100, 700}},
                                      {"mc_mon_sayrix_01", {2200, 300}},
                                      {"mc_mon_sayrix_slave", {2300, 300}}});
    start({.mission = 2});
    Vars::DEBUG_ENABLED = false;  // the overlay is not there to show the frame's labels
    run(0.1);                     // the sayrix brings its own slave along once it is on the stage
    // Five from the layout and the one slave that the sayrix brought.
    ASSERT_EQ(level().monsters.list().length(), 6);

    double layoutHp = 0;
    for (const auto& monster : level().monsters.list()) {
        layoutHp += monster->hpMax;
        // The slave that was brought along is in the list as a monster of its own, so this loop
        // adds its hit points too. Taking them off at its owner leaves the sum of the layout's
        // five, whichever of the two comes first.
        if (const auto sayrix = std::dynamic_pointer_cast<MonsterSayrix>(monster)) layoutHp -= sayrix->slave->hpMax;
    }
    EXPECT_THAT(lines, testing::IsSupersetOf<std::vector<std::string>>({"-------------------- LEVEL CREATED : 2",
                                                                        "MONSTERS COUNT: 5",
                                                                        fmt::format("MONSTERS HP: {}", layoutHp)}));
    const auto first = std::ranges::find(lines, "MonsterShaggo: 2");
    ASSERT_NE(first, lines.end());
    // The ten lines must follow one another in just this order. They add up to four, because the
    // slave laid out by itself is part of the count of five but has no line among these ten.
    EXPECT_THAT(
        std::vector(first, first + 10),
        ElementsAre("MonsterShaggo: 2", "MonsterBufaro: 0", "MonsterZall: 0", "MonsterLegat: 0", "MonsterHylocust: 0",
                    "MonsterHelus: 0", "MonsterSayrix: 1", "MonsterGun: 1", "MonsterCannon: 0", "MonsterMine: 0"));

    // Without this, lines of the first mission could satisfy the checks on the second.
    lines.clear();
    Vars::DEBUG_ENABLED = true;
    start({.mission = 6});
    EXPECT_THAT(lines, testing::IsSupersetOf<std::vector<std::string>>(
                           {"MONSTERS COUNT: 0", "MONSTERS HP: 0", "MonsterShaggo: 0"}))
        << "neither the boss nor what it brings along is the layout's";
}

TEST_F(Level, SceneryIsShownOnlyAroundTheStageEvenOnTheDoubledPlane) {
    std::vector<PlainArt::Piece> pieces;
    // Pieces stand at 0, 130 and so on up to 5980, 47 in all, so that during the run some keep
    // crossing the edges of the stage.
    for (double x = 0; x < 6000; x += 130) pieces.push_back({"piece", {x, 0}});
    art->define("mc_level_1_mid", pieces);
    startEmpty();

    const auto& plane = *level().scenery.bgPlaneMid;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        step();
        for (const auto& piece : plane.children()) {
            const auto area = piece->getBounds(&level());
            const bool isOnStage = area.right() > 0 && area.left() < Config::STAGE_WIDTH;
            // Between the two limits a piece may be shown or hidden. A visible piece fails only if
            // it is more than 400 past the left edge or begins beyond two stage widths; a hidden
            // one fails as soon as it overlaps the stage.
            const bool isFar = area.right() < -400 || area.left() > 2 * Config::STAGE_WIDTH;
            ASSERT_TRUE(piece->visible() ? !isFar : !isOnStage) << "at " << area.left();
        }
        // The back plane may leave no gap at either side in any frame.
        const auto back = level().scenery.bgPlaneBack->bounds();
        ASSERT_TRUE(back.left() <= 0 && back.right() >= Config::STAGE_WIDTH);
    }
}

// A plane normally stops at 1416 minus its length: 1416 - 1400 = 16 and 1416 - 2016 = -600. The
// plane of 1000 would give 416 by that sum, but it counts as short and travels ten stage widths of
// 1366 instead.
TEST_F(Level, AFrontPlaneEndsWhereItsLastPieceIsJustInOrTenStagesOnIfItIsShort) {
    struct Case {
        double length;
        double finalX;
    };
    for (const auto& [length, finalX] : {Case{1000, -10 * 1366.0}, Case{1400, 16}, Case{2016, -600}}) {
        art->define("strip", planeOf(length));
        ParallaxPlane plane(*art->createDisplayObject("strip"));
        plane.isStoppable = true;
        plane.speed = 1000;
        // A plane starts at 0 and moves left, so a final position of 16 is already behind it and
        // the loop below is skipped for that case.
        EXPECT_EQ(plane.isFinalReached(), finalX >= 0) << length;
        while (!plane.isFinalReached()) plane.onUpdate(FRAME);
        // One more second at a speed of 1000 would carry the plane far past its end, so this shows
        // that it is held at the exact final position, or put there when it started beyond it.
        plane.onUpdate(1);
        EXPECT_DOUBLE_EQ(plane.x(), finalX) << length;
        EXPECT_DOUBLE_EQ(plane.getProgress(), 1) << length;
    }
}

TEST_F(Level, IsWonAtTheEndOfTheFrontPlaneAndThenNothingHurts) {
    // The plane ends at 1416 - 2016 = -600. Half of that is done after one second, which means 300
    // a second and a win after two.
    art->define("mc_level_1_front", planeOf(1416 + 600));
    start();
    // Without his weapon the hero cannot earn time by kills, which would upset the sum of the
    // clock below.
    hero().weapon.reset();
    run(1);
    EXPECT_NEAR(level().getProgress(), 0.5, 0.01);
    ASSERT_TRUE(runUntil([] { return level().isGameEnded; }, 1.1));

    EXPECT_FALSE(level().isGameLost());
    EXPECT_EQ(player().levelLastUnlocked, 2);
    // The obstacle is put right on the hero after the win. The clock must show just the two
    // seconds played: neither the damage nor the second that follows may be taken off.
    obstacle(hero().centerPT());
    run(1);
    EXPECT_NEAR(level().levelTime, level().initialTime - 2, 0.05);
    EXPECT_FALSE(level().achDamageReceived);
    EXPECT_GT(hero().x(), 1000);
}

TEST_F(Level, IsLostWhenTimeRunsOutEvenOnTheFinishingLine) {
    // With a length of 1417 the plane ends at -1, which the first step covers. The clock holds
    // half a frame, so both endings fall into the same step, and the loss has to win.
    art->define("mc_level_1_front", planeOf(1417));
    start();
    level().levelTime = FRAME / 2;
    step();
    EXPECT_TRUE(level().isGameEnded && level().isGameLost());
    EXPECT_EQ(player().levelLastUnlocked, 1);
}

// Reaching the end of the front plane does not end a boss mission. The blow of twice the full hit
// points completes the progress at once, but the win comes between 1.3 and 1.7 seconds later.
TEST_F(Level, WithABossIsWonOnlyWhenItsDeathIsOver) {
    art->define("mc_level_24_front", planeOf(5000));
    start({.companion = "gamma9", .mission = 24});
    hero().weapon.reset();
    level().passBullets = true;
    run(15);
    ASSERT_TRUE(level().scenery.bgPlaneFront->isFinalReached());
    ASSERT_FALSE(level().isGameEnded);

    level().boss->onHit(2 * level().boss->hpMax);
    EXPECT_EQ(level().getProgress(), 1);
    run(1.3);
    EXPECT_FALSE(level().isGameEnded);
    run(0.4);
    EXPECT_TRUE(level().isGameEnded && !level().isGameLost());
}

TEST_F(Level, StandsStillUnderAWindowAndKeepsASuperRequestForAfterwards) {
    pressSuperKey();  // in the menus, where it must not count
    start();
    step();
    const double time = level().levelTime;
    const auto puppet = FactoryMonsters::boneFactory->buildArmature("char_humron");
    puppet->play(Config::HERO_VISUAL_STATE_IDLE);
    puppet->play(Config::HERO_VISUAL_STATE_UP, 0.5);
    bool hasFaded = false;
    puppet->onFadeInComplete(platform::Tie::none(), [&] { hasFaded = true; });
    // The puppet's fade takes 0.5 seconds, less than the second spent under the window. That it is
    // still unfinished there shows that the skeleton clock was held as well.
    platform::SkeletonClock::add(puppet);

    UIController::uiBusy = true;
    // Unlike the press in the menus, this one is made while a level exists, so it is remembered.
    // It costs nothing while the window is up and is carried out in the first step afterwards.
    pressSuperKey();
    run(1);
    EXPECT_EQ(level().levelTime, time);
    EXPECT_EQ(player().superPowers(), 1);
    EXPECT_FALSE(hasFaded);

    UIController::uiBusy = false;
    step();
    EXPECT_EQ(player().superPowers(), 0);
    EXPECT_TRUE(companion().isSpecialAbilityActivated());
    EXPECT_TRUE(hasFaded) << "skeletons keep real time and catch up on the pause";
}

TEST_F(Level, KillsEarnTimeUnlessEatenAndOnlyEscapesCountAsMissed) {
    startEmpty();
    // Chances of 1, 0 and 1 take the luck out of the drops: a kill leaves a power bonus, which
    // turns into a coin for a hero who has no use for it.
    level().bonuses.chances = {.probBonus = 1, .probCoin = 0, .probPower = 1};
    const double time = level().levelTime;

    const auto eaten = dummy({900, 100});
    eaten->isEaten = true;
    eaten->onHit(1000);
    EXPECT_EQ(level().levelTime, time);

    dummy({900, 100})->onHit(1000);
    // The reward varies, so anything from 0.3 to 1.1 seconds passes.
    EXPECT_NEAR(level().levelTime, time + 0.7, 0.4);
    ASSERT_EQ(level().bonuses.list().length(), 2);
    EXPECT_TRUE(level().bonuses.list()[0]->isCoin()) << "a hero at full power gets coins instead";

    // This one is not killed but flies out on the left. It alone may count as missed, and it
    // leaves neither bones nor a bonus.
    dummy({900, 100})->speed = {-2000, 0};
    run(0.4);
    EXPECT_EQ(countOn<MonsterDeadPart>(*level().monsterPlane), 4) << "two bones of each; the third only vanishes";
    run(8);
    EXPECT_TRUE(level().monsters.list().empty());
    EXPECT_EQ(level().achMonstersOffScreenCount, 1);
    EXPECT_EQ(level().achCoinsOffScreenCount, 2);
    EXPECT_EQ(countOn<MonsterDeadPart>(*level().monsterPlane), 0);
}

TEST_F(Level, BonusesGiveTheirKindOrExperienceAtTheMaximum) {
    startEmpty({.heroLevel = 2, .companionLevel = 1});
    player().setPowerLevel(1);
    player().setSuperPowers(0);
    // Drops a bonus on the taker, lets one step pick it up and returns the experience gained. The
    // list must be empty afterwards, or a leftover bonus would spoil the next call.
    const auto take = [this](std::string_view type, const AbstractInteractive& taker) {
        const double before = player().experiencePoints;
        level().bonuses.spawn(type, taker.centerPT());
        step();
        EXPECT_TRUE(level().bonuses.list().empty());
        return player().experiencePoints - before;
    };

    EXPECT_EQ(take(Config::BONUS_TYPE_POWER, hero()), 0);
    EXPECT_EQ(player().powerLevel(), 2);
    // The power level is now 2, the most this hero can have, so the same bonus pays `coinMax` in
    // experience. The super bonus goes the same way once one super power is held.
    EXPECT_EQ(take(Config::BONUS_TYPE_POWER, hero()), level().coinMax);
    EXPECT_EQ(take(Config::BONUS_TYPE_SUPER, companion()), 0);
    EXPECT_EQ(player().superPowers(), 1);
    EXPECT_EQ(take(Config::BONUS_TYPE_SUPER, companion()), level().coinMax);

    // The set keeps the distinct values in rising order, so thirty coins of mixed worth shrink to
    // 15 and 25.
    std::set<double> coins;
    for (int i = 0; i < 30; ++i) coins.insert(take(Config::BONUS_TYPE_COIN, hero()));
    EXPECT_THAT(coins, ElementsAre(15, 25));
    // Exactly 1000 is still written out; above it the value is cut down to whole thousands, not
    // rounded, so 1999 gives 1K.
    EXPECT_EQ(Bonus::formatValue(1000) + " " + Bonus::formatValue(1999), "1000 1K");
}

TEST_F(Level, BonusesComeInWithTheSceneryThenDriftAndAreMissedAtTheLeftEdge) {
    startEmpty();
    for (const std::string_view type : {Config::BONUS_TYPE_POWER, Config::BONUS_TYPE_SUPER, Config::BONUS_TYPE_COIN}) {
        level().bonuses.spawn(type, {3000, 100});
    }
    // The reference points into the level's list, so it may be used only until the bonus is
    // removed. Its last use is before the wait for an empty list.
    const auto& power = *level().bonuses.list().front();
    const double start = power.x();
    step();
    EXPECT_NEAR(start - power.x(), level().bgSpeedFront * FRAME, 1e-9) << "off screen it keeps up with the level";

    ASSERT_TRUE(runUntil([&] { return power.isOnScreen(); }));
    const double onStage = power.x();
    run(1);
    EXPECT_NEAR(onStage - power.x(), Config::BONUS_DEFAULT_SPEED, 0.01) << "on screen it lingers";

    ASSERT_TRUE(runUntil([] { return level().bonuses.list().empty(); }, 20));
    // Power and super bonuses share one counter and coins have their own, so three missed bonuses
    // give 2 and 1.
    EXPECT_EQ(level().achBonusesOffScreenCount, 2);
    EXPECT_EQ(level().achCoinsOffScreenCount, 1);
    EXPECT_EQ(player().experiencePoints, 0);
}

TEST_F(Level, AnObstacleHurtsOnceAndOnlyABreakableOneStopsBullets) {
    startEmpty();
    const double time = level().levelTime;
    obstacle(hero().centerPT());
    run(1);
    // The second played and the damage both come off the same clock. The hero overlaps the
    // obstacle for more than one frame but pays once.
    EXPECT_NEAR(level().levelTime, time - 1 - Config::OBSTACLE_DAMAGE, 0.6);

    const auto rock = obstacle({900, 100});
    const auto crust = obstacle({1000, 100}, "obstacle_hits2");
    const auto passing = bullet(rock->centerPT(), true);
    // Two of the three shots use up the two hits of the crust and are spent with it. The third
    // finds nothing left to strike and flies on.
    const std::array shots{bullet(crust->centerPT(), true), bullet(crust->centerPT(), true),
                           bullet(crust->centerPT(), true)};
    step();
    EXPECT_FALSE(passing->isDisposed());
    EXPECT_TRUE(crust->isDisposed());
    EXPECT_EQ(std::ranges::count_if(shots, &Bullet::isDisposed), 2);
    ASSERT_EQ(countOn<MonsterDeadPart>(*level().bgPlaneObstacles), 1);
    // What falls off appears where the crust stood; the tolerance leaves room for its first
    // movement.
    EXPECT_LT((level().bgPlaneObstacles->children().back()->position() - crust->centerPT()).length(), 10);
}

TEST_F(Level, ThinsNewParticlesWhileFramesAreSlow) {
    startEmpty();
    // Each call emits a new system, because the limit is set when a system is made.
    const auto cap = [] { return level().particles.emit("par_bonus_coin", {}, {}, 0.1)->maxNumParticles(); };
    const int full = cap();
    // These 300 frames of a twentieth of a second make 15 seconds at a third of the usual rate.
    // The limit is then about half, and returns to full after 55 seconds of normal frames.
    for (int frame = 0; frame < 5 * 60; ++frame) engine.step(1.0 / 20);
    EXPECT_NEAR(cap(), full / 2, 1);
    run(55);
    EXPECT_EQ(cap(), full);
}

}  // namespace
}  // namespace korvath::test
