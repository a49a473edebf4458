/*
 * Fights the bosses on a simulated level: a test places bullets by hand, lets the boss judge them,
 * charges the damage and plays on until an expected phase, shot or ending appears. BossFight
 * supplies the shooting and waiting helpers on top of the empty arena from EnemyTest. A fixture
 * picks its boss through the mission number, either fixed by a template argument or given as a
 * test parameter. All helpers share the one running level, so order counts: a phase has to be
 * reached before its weak spot or weapon is read. Two of the tests need no fight and look at the
 * steering and the rigs alone.
 */
#include <map>
#include <set>

#include <fmt/format.h>

#include "config/ArtNames.h"
#include "enemies/EnemyTest.h"
#include "enemies/HealthBar.h"
#include "enemies/MonsterDeadPart.h"
#include "enemies/bosses/MonsterBossAgmon.h"
#include "enemies/bosses/MonsterBossKaylus.h"
#include "platform/display/Image.h"
#include "progression/AchievementController.h"
#include "sound/SoundManager.h"
#include "vq/math/VQMath.h"

namespace korvath::test {
namespace {

using platform::Point;
// Phase names that waitForPhase() compares with bossStateName.
constexpr auto FLY = MonsterBoss::FLY;
constexpr auto SPECIAL = MonsterBoss::SPECIAL;

// Common ground for the fights. The helpers act on the level's current boss, so they also work
// after a test has called start() again.
class BossFight : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The base has to run first, because it starts the level whose scenery is changed here.
        // The front plane gets the level's own scrolling speed; the Leosfod test measures how far
        // that plane has moved.
        level().scenery.bgPlaneFront->speed = level().bgSpeedFront;
    }

    static MonsterBoss& boss() { return *level().boss; }
    // The cast throws std::bad_cast for a boss that is no ArmouredBoss. The result can be empty,
    // so a caller that dereferences it must have brought the fight to a point where a weak spot
    // exists.
    static std::optional<platform::Rectangle> weakSpot() { return dynamic_cast<ArmouredBoss&>(boss()).weakSpot(); }

    /// Flies a bullet in from the left at height `y` until the boss stops it. Gives the hit points that this cost.
    static double shootAlong(double y, double damage = 1) {
        for (double x = 400; x < Config::STAGE_WIDTH; x += 8) {
            // This tests whether the optional holds a value, not whether the value is above zero.
            // A bullet stopped by armour therefore ends the flight with 0 and never reaches a weak
            // spot behind it.
            if (const auto lost = shootAt({x, y}, damage)) return *lost;
        }
        // A bullet that flies past gives 0 as well, so only shootAt() can tell a miss from a hit
        // on armour.
        return 0;
    }

    /// The hit points that a bullet at `place` costs the boss; nothing if it misses.
    static std::optional<double> shootAt(Point place, double damage = 1) {
        const auto bullet = std::make_shared<Bullet>(Config::BULLETS.front());
        bullet->rect = platform::Rectangle{place.x, place.y}.inflated(4, 4);
        // The order matters: onHit() is told the damage but not the place, so the boss has to
        // learn from checkHit() what was struck.
        if (!boss().checkHit(*bullet)) return std::nullopt;
        const double before = boss().hp;
        boss().onHit(damage);
        // Measured on the boss rather than taken from the argument, since the boss may scale or
        // refuse the damage: 10 points at a multiplier of 4 come out as 40.
        return before - boss().hp;
    }

    /// A point of the body that lies far from any weak spot.
    static Point armour() { return {boss().rect.right() - 5, boss().centerY()}; }

    bool waitForPhase(std::string_view phase, double seconds = 10) {
        // Running out of time gives false and fails nothing by itself. Callers assert the result,
        // or expect false to show that a phase stays away.
        return runUntil([phase] { return boss().bossStateName == phase; }, seconds);
    }

    /// Plays on until a bullet from the hero's gun could hurt the boss, and fires it.
    bool wound(double damage) {
        // The condition does the damage itself. It returns at the first height that costs hit
        // points, so a successful call lands one hurtful hit, and it gives up after 60 seconds of
        // play.
        return runUntil(
            [damage] {
                // Heights 50, 60 and so on to 660, which makes up to 62 flights per check, so the
                // weak spot need not be known beforehand.
                for (double y = 50; y <= 663; y += 10) {
                    if (shootAlong(y, damage) > 0) return true;
                }
                return false;
            },
            60);
    }
};

// Makes a separate fixture type for each mission, so that the aliases below can name the test
// suites after the bosses. The arena asks for mission() during SetUp(), when the object is
// complete and the override is in force.
template <int Mission>
class FightIn : public BossFight {
    int mission() const override { return Mission; }
};
using Xodus = FightIn<6>;
using Agmon = FightIn<12>;
using Raos = FightIn<18>;
using Leosfod = FightIn<24>;
using Steoris = FightIn<30>;
using Priomo = FightIn<36>;
using Kaylus = FightIn<42>;

class EveryBoss : public BossFight, public testing::WithParamInterface<int> {
    int mission() const override { return GetParam(); }
};
// The same seven missions as in the aliases above. The name generator ends each test's name with
// its mission number, such as 42.
INSTANTIATE_TEST_SUITE_P(Mission, EveryBoss, testing::Values(6, 12, 18, 24, 30, 36, 42),
                         testing::PrintToStringParamName());

// wound() proves that a bullet can reach the boss at all. The killing blow is then struck twice,
// and the counter at the end must still show a single kill.
TEST_P(EveryBoss, CanBeReachedDiesOnceAndWinsTheMission) {
    ASSERT_TRUE(wound(1));

    // The last blow comes from no bullet.
    boss().onHit(1e6);
    boss().onHit(1e6);
    ASSERT_TRUE(boss().isDead);
    const int monsters = count("");
    // The bullets in flight at the moment of death. One that turns up later and is not in this set
    // was fired by a dead boss.
    const auto fired = std::set(shots().begin(), shots().end());

    // The win has to come within 1.7 seconds. The checks inside run each time the condition is
    // asked; they are EXPECT and not ASSERT, because a failing ASSERT returns without a value and
    // the lambda must give a bool.
    EXPECT_TRUE(runUntil(
        [&] {
            EXPECT_LE(count(""), monsters);
            for (const auto& shot : shots()) EXPECT_TRUE(fired.contains(shot));
            return level().isGameEnded;
        },
        1.7));
    EXPECT_FALSE(level().isGameLost());
    EXPECT_EQ(Vars::achievementsController->getCounters().cBossKills, 1);
}

// A boss has no behaviour states: a Hylocust passes it over, and links the monsters around it instead.
TEST_P(EveryBoss, IsNeverShieldedByAHylocustThatShieldsTheMonstersBesideIt) {
    // Keeps the group at 1200 or further left: a boss centred on 1350 would put the Hylocust at
    // 1200 and its neighbour at 1100.
    const Point beside{std::min(boss().centerX(), 1200.0), boss().centerY()};
    const auto locust = wake("hylocust_01", beside.x, beside.y);
    const auto neighbour = wake("shago_01", beside.x - 100, beside.y);
    // Checked frame by frame, so that a link which lasts for a moment is noticed too.
    for (int frame = 0; frame < 30; ++frame) {
        step();
        ASSERT_EQ(boss().locustDamageModifier, 1);
        ASSERT_EQ(boss().filter(), nullptr);
    }
    // Shows that the Hylocust was at work. Without this the checks on the boss would also pass if
    // it had shielded nobody.
    EXPECT_EQ(neighbour->locustDamageModifier, 0.5);
}

class BossWithOneGun : public BossFight, public testing::WithParamInterface<int> {
    int mission() const override { return GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Mission, BossWithOneGun, testing::Values(6, 24, 30), testing::PrintToStringParamName());

// Leosfod gives its weapon up, as a monster does, once it has fired from too far left; Xodus swaps its two by phase and
// Steoris eats through its mouth, so they keep theirs.
TEST_P(BossWithOneGun, GivesItsWeaponUpAfterFiringPastTheLimitUnlessItNeedsIt) {
    const bool givesUp = boss().id == "leosfod";
    // One step right of the limit comes first, since there the weapon must stay. Exactly on the
    // limit already counts as too far left and costs Leosfod its weapon, after which a further
    // round would wait in vain for one.
    for (const double past : {1, 0}) {
        SCOPED_TRACE(past);
        // The weapon pointer is tested first because it can be null.
        ASSERT_TRUE(runUntil([] { return boss().weapon && boss().weapon->isReadyToShoot(); }));
        boss().setX(boss().weapon->minShootX + past);
        const auto fired = shots().size();
        boss().onShootFire();
        EXPECT_GT(shots().size(), fired);
        EXPECT_EQ(boss().weapon == nullptr, givesUp && past == 0);
    }
    // A second later the outcome must be the same: Leosfod has not been armed again, and the
    // others have not lost theirs after all.
    run(1);
    EXPECT_EQ(boss().weapon == nullptr, givesUp);
}

TEST_P(EveryBoss, HasRoomToMoveAndAWeakSpotInTheLineOfFire) {
    // Raos is excused from vertical movement, but not from the horizontal room checked below.
    const bool fillsTheHeight = boss().id == "raos";
    EXPECT_TRUE(fillsTheHeight || boss().vertical.low < boss().vertical.high);
    EXPECT_LT(boss().horizontal.low, boss().horizontal.high);
    // Four wounds with 2.5 seconds between them let the fight move on, so the weak spot has to
    // come within reach repeatedly and not just at the start.
    for (int wounds = 0; wounds < 4; ++wounds) {
        ASSERT_TRUE(wound(1));
        run(2.5);
    }
}

TEST_P(EveryBoss, IsHeardAtEveryTurnOfItsFight) {
    // Keyed by boss id, which need not match the sound names: the id "steor" goes with sounds that
    // start with "steoris". An id without an entry makes at() throw.
    const std::map<std::string, std::vector<std::string>> sounds{
        {"xodus", {"xodus_roar", "xodus_shot", "xodus_bulltestorm_shot", "xodus_damaged", "xodus_death"}},
        {"agmon",
         {"agmon_roar", "agmon_shot", "agmon_bulletstorm", "agmon_satellite_death", "agmon_damaged", "agmon_death"}},
        {"raos", {"raos_roar", "raos_bulletstorm1", "raos_damaged", "raos_death"}},
        {"leosfod", {"leosfod_roar", "leosfod_spikes", "leosfod_shot", "leosfod_damaged", "leosfod_death"}},
        {"steor", {"steoris_roar", "steoris_devouring_monster", "steoris_shot", "steoris_damaged", "steoris_death"}},
        {"priomo", {"priomo_roar", "priomo_shot", "priomo_damaged", "priomo_death"}},
        {"kaylus", {"kaylus_roar", "kaylus_bomb_shot", "kaylus_bullet_shot", "kaylus_damaged", "kaylus_death"}},
    };
    Vars::soundManager->stopAllSounds();  // the roar of the opening must not count

    // Undisturbed play comes first, so that roars and shots get their time. The wounds and the
    // killing blow follow, as nothing more is heard of the fight after death.
    run(5);
    wake("shago_01", 450);  // something to eat
    run(15);
    for (int wounds = 0; wounds < 30; ++wounds) ASSERT_TRUE(wound(1));
    ASSERT_TRUE(wound(1e6));

    // Nothing here serves the channels' completions, so whatever has been played still counts as playing.
    for (const auto& sound : sounds.at(boss().id)) {
        EXPECT_TRUE(Vars::soundManager->soundIsPlaying("sfx_bosses_" + sound)) << sound;
    }
}

// Most of what this finds is found by the sanitizers.
TEST_P(EveryBoss, FallsAmidEveryCompanionsSpecialAndLeavesNothingBehind) {
    for (const char* companionId : {"blastor", "cid", "gamma9", "nero", "sensurian", "sutura"}) {
        SCOPED_TRACE(companionId);
        // Replaces the empty arena from SetUp() with a regular mission, so what SetUp() changed on
        // the old level no longer applies.
        start({.hero = "phagien",
               .heroLevel = 10,
               .companion = companionId,
               .companionLevel = 10,
               .mission = GetParam()});
        // Level time runs down during play and with each bite. A large stock keeps the long fight
        // from being lost on the way.
        level().levelTime = 10'000;
        // Read after start(), so that the check below asks for one more kill in this fight,
        // whatever the earlier companions have added.
        const int kills = Vars::achievementsController->getCounters().cBossKills;

        // At most four rounds of three seconds, fewer if a special kills the boss sooner.
        for (int round = 0; round < 4 && !boss().isDead; ++round) {
            spawn("hylocust_01", {800, 300});
            run(3);
            player().setSuperPowers(1);
            pressSuperKey();
        }
        // A boss that is already dead must skip wound(), which would find nothing to hurt and fail
        // after a minute.
        ASSERT_TRUE(boss().isDead || wound(1e6));
        EXPECT_TRUE(runUntil([] { return level().isGameEnded; }, 20));
        EXPECT_FALSE(level().isGameLost());
        EXPECT_EQ(Vars::achievementsController->getCounters().cBossKills, kills + 1);

        const auto& actors = level().monsterPlane->children();
        // Weak pointers, so that the test itself keeps nothing alive. They are collected before
        // start() replaces the level, and the reference to its children must not be used after
        // that.
        const std::vector<std::weak_ptr<platform::DisplayObject>> owned(actors.begin(), actors.end());
        start();
        step();
        // An object that has not expired is still held by someone, for example by a cycle of
        // shared pointers.
        EXPECT_TRUE(std::ranges::all_of(owned, [](const auto& object) { return object.expired(); }));
    }
}

using BossRigs = EnemyTest;

TEST_F(BossRigs, HaveEveryAnimationAndBoneThatTheFightsAskFor) {
    std::map<std::string, std::vector<std::string>> bonesByRig{
        {"boss_xodus", {"sting"}},
        {"boss_priomo", {"body7", "eyes1", "eyes2"}},
        {"boss_raos", {"glow", "fl_up", "fl_centr", "fl_down", "glow_up", "glow_centr", "glow_down"}},
        {"boss_agmon_m1", {}},
        {"boss_agmon_m2", {}},
        {"boss_agmon_m3", {}},
        {"boss_kayl_acarus", {}},
    };
    // Adds the configured rigs with an empty bone list. try_emplace leaves the lists above as they
    // are where a rig is already present.
    for (const auto& row : Config::BOSSES_CONFIG) bonesByRig.try_emplace(ArtNames::bossRig(row.id));
    for (const char* place : {"up", "center", "down"}) {
        // Gives nine names, from cover_up1 to cover_down3. The middle is spelled "center" here but
        // "centr" in the other Raos bones.
        for (const int cover : {1, 2, 3}) bonesByRig["boss_raos"].push_back(fmt::format("cover_{}{}", place, cover));
    }

    for (const auto& [name, bones] : bonesByRig) {
        const auto rig = FactoryMonsters::boneFactory->buildArmature(name);
        for (const char* animation : {"fly", "special", "rangeattack", "damage0", "death0"}) {
            EXPECT_TRUE(rig->hasAnimation(animation)) << name << " lacks " << animation;
        }
        // Bones carry the name of their rig in front: "sting" is looked up as "boss_xodus_sting".
        for (const auto& bone : bones) EXPECT_TRUE(rig->getBone(name + '_' + bone)) << name << " lacks " << bone;
    }
    EXPECT_TRUE(FactoryMonsters::boneFactory->buildArmature("boss_kayl_acarus")->hasAnimation("idle"));
}

TEST_F(Xodus, StaysOpenUnderFire) {
    // The alpha is read from the parent of the bone's picture, not from the picture itself.
    const auto wings = [] { return boss().armature->getBone("wing1_nodeath")->display()->parent()->alpha(); };
    EXPECT_EQ(wings(), 0);
    ASSERT_TRUE(waitForPhase(SPECIAL));
    // Leaves half a second for the wings to fade in before they must stay at full alpha.
    run(0.5);
    for (int frame = 0; frame < 60; ++frame) {
        // A light hit in each frame for 60 frames. The weak spot is asked for again each time
        // because the boss keeps moving.
        shootAt(weakSpot()->center(), 0.1);
        step();
        ASSERT_NEAR(wings(), 1, 0.01);
    }
}

TEST(BossSteering, GainsSpeedByStepsNeverBrakesAndStopsAtItsBounds) {
    Steering axis{.step = 30, .low = 0, .high = 100, .target = 50, .turnsAtBounds = false};
    // Each row is one call. On the target at 50 the speed still grows from 0 to 30 and from 30 to
    // 60, while 150 stays 150. Beyond a bound the position is put back and the speed cleared: 120
    // becomes 100, and -5 becomes 0.
    const struct {
        double position, speed, newPosition, newSpeed;
    } cases[] = {{50, 0, 50, 30}, {50, 30, 50, 60}, {50, 150, 50, 150}, {120, 60, 100, 0}, {-5, -60, 0, 0}};
    // Taken by value, because steer() changes position and speed in place and the table is
    // constant.
    for (auto [position, speed, newPosition, newSpeed] : cases) {
        axis.steer(position, speed);
        EXPECT_EQ(position, newPosition);
        EXPECT_EQ(speed, newSpeed);
    }
    // With turnsAtBounds off, running into both bounds has not moved the target.
    EXPECT_EQ(axis.target, 50);
}

TEST_F(Xodus, IsHurtOnlyOnTheStingAndHasAWeaponForEachPhase) {
    const double x = boss().x();
    boss().bossGammaDamageMultiplier = 4;
    // FLY comes twice to show that the first weapon returns after SPECIAL. The muzzle's x tells
    // the two weapons apart, 20 against 400.
    for (const auto& [phase, muzzleX] : {std::pair{FLY, 20}, {SPECIAL, 400}, {FLY, 20}}) {
        ASSERT_TRUE(waitForPhase(phase, 7.1));
        run(0.5);
        // 10 points times the multiplier of 4. The bullet flies in from the left, so this also
        // shows that no armour covers the sting from that side.
        EXPECT_EQ(shootAlong(weakSpot()->center().y, 10), 40) << phase;
        // Zero, not empty: the armour stops the bullet and takes no harm.
        EXPECT_EQ(shootAt(armour()), 0) << phase;
        EXPECT_EQ(boss().weapon->positionOnChar.x(), muzzleX);
    }
    // Through all three phases the boss has not moved sideways.
    EXPECT_EQ(boss().x(), x);
}

TEST_F(Leosfod, WakesForGoodOnceTheLevelHasScrolledFarEnough) {
    // Asleep, the boss stops the bullet but loses nothing, and the hit does not bring up a health
    // bar.
    EXPECT_EQ(shootAt(boss().centerPT()), 0);
    EXPECT_EQ(boss().healthBar, nullptr);

    ASSERT_TRUE(waitForPhase(SPECIAL, 60));
    // The tolerance is the distance that the plane scrolls in a thirtieth of a second.
    EXPECT_NEAR(level().scenery.bgPlaneFront->x(), -3000, level().bgSpeedFront / 30);
    EXPECT_EQ(boss().weapon->positionOnChar.x(), 160);
    // Plays the full default 10 seconds, in which FLY must not come back.
    EXPECT_FALSE(waitForPhase(FLY));
    EXPECT_EQ(shootAt(boss().centerPT()), 1);
}

TEST_F(Priomo, BaresItsCoreOnlyWhileOpen) {
    run(0.5);
    EXPECT_EQ(shootAt(armour()), 0);
    // Kept relative to the boss, so that the same place can be hit again after the boss has moved
    // and closed. FLY is the phase in which the core is open, SPECIAL the one in which it is
    // covered.
    const Point core = weakSpot()->center() - boss().position();
    EXPECT_EQ(shootAlong(boss().y() + core.y), 1);

    ASSERT_TRUE(waitForPhase(SPECIAL, 4.1));
    EXPECT_FALSE(boss().isVulnerable()) << "not even to lightning, right after a bullet on the core";
    EXPECT_EQ(shootAt(boss().position() + core), 0);
    // The body is scaled up while closed, from 284 to 369.2 wide.
    EXPECT_NEAR(boss().rect.width, 284 * 1.3, 1e-6);
    EXPECT_FALSE(shots().empty());
    EXPECT_TRUE(waitForPhase(FLY, 4.1));
}

TEST_F(Raos, IsOpenOnlyWhileItGivesBirthAndTakesItsQueueInTurn) {
    std::set<int> placeThirds;
    for (int birth = 0; birth < 16; ++birth) {
        ASSERT_TRUE(waitForPhase(SPECIAL, 1.6));
        const Point place = weakSpot()->center();
        // Cuts the stage into thirds numbered 0 to 2: a spot at half height gives 1.5, which is
        // truncated to 1.
        placeThirds.insert(static_cast<int>(place.y * 3 / Config::STAGE_HEIGHT));
        EXPECT_EQ(shootAt(armour()), 0);
        EXPECT_EQ(shootAlong(place.y), 1);

        run(1.1);
        ASSERT_EQ(count(""), 1);
        // The queue alternates: births 0, 2, 4 and so on bring a shago, the odd ones another kind.
        EXPECT_EQ(count("shago"), birth % 2 == 0 ? 1 : 0);
        // Cleared away so that the next round again finds exactly one newborn.
        level().removeMonster(*level().monsters.list().front());

        ASSERT_TRUE(waitForPhase(FLY, 1));
        EXPECT_FALSE(boss().isVulnerable());
        EXPECT_EQ(shootAlong(place.y), 0);
    }
    // Sixteen births must have used the upper, the middle and the lower place.
    EXPECT_EQ(placeThirds.size(), 3U);
}

TEST_F(Raos, UncoversAndLightsThePlaceThatCanBeHurt) {
    /// The bones of that kind whose pictures have this alpha.
    const auto bonesAt = [](std::string_view kind, double alpha) {
        std::vector<platform::Rectangle> areas;
        for (const auto& bone : boss().armature->bones()) {
            if (!bone->name().starts_with(kind) || std::abs(bone->display()->alpha() - alpha) > 0.05) continue;
            // Measured in the space of the boss's parent, where the weak spot can be compared with
            // it.
            areas.push_back(bone->display()->getBounds(boss().parent()));
        }
        return areas;
    };

    for (int birth = 0; birth < 8; ++birth) {
        ASSERT_TRUE(waitForPhase(SPECIAL));
        run(1);
        const auto lifted = bonesAt("boss_raos_cover", 0);
        // The trailing underscore leaves out the bone "boss_raos_glow", which belongs to no single
        // place.
        const auto lit = bonesAt("boss_raos_glow_", 1);
        ASSERT_EQ(lifted.size(), 3U);
        ASSERT_EQ(lit.size(), 1U);
        // The numbers alone would also fit the wrong place, so each lifted cover and the light
        // must touch the weak spot.
        for (const auto& area : {lifted[0], lifted[1], lifted[2], lit[0]}) EXPECT_TRUE(area.touches(*weakSpot()));

        ASSERT_TRUE(waitForPhase(FLY));
        // Two frames after closing, all nine covers are back and the three lights are out.
        run(2 * FRAME);
        EXPECT_EQ(bonesAt("boss_raos_cover", 1).size(), 9U);
        EXPECT_EQ(bonesAt("boss_raos_glow_", 0).size(), 3U);
    }
}

TEST_F(Raos, ThrowsItsLightsOffWithTheRestOfItsBody) {
    // Pieces are recognised by texture, since a fallen piece is a different display object from
    // the bone it came from. The pointers serve for comparison only.
    std::set<const platform::Texture*> lights;
    for (const auto& bone : boss().armature->bones()) {
        if (bone->name().starts_with("boss_raos_glow_")) lights.insert(bone->display()->texture().get());
    }
    ASSERT_EQ(lights.size(), 3U);

    // Raos can be hurt only during a birth. wound() stops at such a moment, so the deadly blow
    // right after it counts.
    ASSERT_TRUE(wound(1));
    boss().onHit(1e6);
    ASSERT_TRUE(runUntil([] { return !boss().display()->visible(); }));
    std::set<const platform::Texture*> fallen;
    for (const auto& child : boss().parent()->children()) {
        if (const auto* piece = dynamic_cast<MonsterDeadPart*>(child.get())) {
            fallen.insert(dynamic_cast<platform::Image&>(*piece->getChildAt(0)).texture().get());
        }
    }
    EXPECT_GT(fallen.size(), 20U);
    for (const auto* light : lights) EXPECT_TRUE(fallen.contains(light));
}

TEST_F(Steoris, EatsHealsAndOnlyThenShoots) {
    run(5);
    EXPECT_EQ(shootAt(boss().centerPT(), 100), 100);
    // Five seconds without food and not one shot.
    EXPECT_TRUE(shots().empty());

    const auto victim = wake("shago_01", 450);
    victim->isFrozen = true;  // as in a net
    ASSERT_TRUE(waitForPhase(SPECIAL, 0.1));
    // Nothing hurts it during the meal, although the same shot at its centre cost the full 100
    // before.
    EXPECT_EQ(shootAt(boss().centerPT()), 0);

    ASSERT_TRUE(waitForPhase(FLY));
    EXPECT_TRUE(victim->isDead && victim->isEaten);
    // 530: full health of 600, less the shot, plus 30 for the meal.
    EXPECT_EQ(boss().hp, 600 - 100 + 30);
    EXPECT_TRUE(waitForShot());
}

TEST_F(Steoris, GoesHungryWhenItsVictimIsTakenAway) {
    run(5);
    boss().hp = 100;
    const auto victim = wake("shago_01", 450);
    ASSERT_TRUE(waitForPhase(SPECIAL, 0.1));
    // The victim vanishes in the middle of the meal. The boss must return to FLY unhealed and,
    // being unfed, must not shoot.
    level().removeMonster(*victim);
    run(1);
    EXPECT_EQ(boss().bossStateName, FLY);
    EXPECT_EQ(boss().hp, 100);
    EXPECT_TRUE(shots().empty());
}

TEST_F(Agmon, SatellitesTakeTurnsToActAndToBeHurt) {
    auto& agmon = dynamic_cast<MonsterBossAgmon&>(boss());
    EXPECT_EQ(agmon.hp, 800);
    run(2);
    // Satellites by index, in the order in which they come to the front.
    for (const int turn : {1, 0, 2}) {
        const auto& active = agmon.satellites[turn];
        ASSERT_EQ(agmon.mActive, active.get());
        EXPECT_EQ(shootAt(armour()), 0);
        EXPECT_EQ(shootAlong(weakSpot()->center().y, 10), 10);
        // The hit is charged twice over: the boss loses 10, and so does the satellite, from 150 to
        // 140.
        EXPECT_EQ(active->hp, 140);
        EXPECT_NEAR(active->healthBar->x(), weakSpot()->center().x, 1);
        for (const auto& satellite : agmon.satellites) {
            EXPECT_FALSE(agmon.healthBar->bounds().touches(satellite->getBounds(agmon.parent())))
                << "Agmon's own bar would pass for a satellite's";
        }
        // The satellite with index 2 brings monsters where the other two fire bullets.
        EXPECT_EQ(count("") > 0, turn == 2);
        EXPECT_TRUE(turn == 2 || !shots().empty());
        run(4);
    }
}

TEST_F(Agmon, ShowsWhichSatelliteActsAlsoWhileNoneIsInFront) {
    auto& agmon = dynamic_cast<MonsterBossAgmon&>(boss());
    // All behind it, and the first one active but not yet shown so, as Agmon sets out.
    for (int i = 0; i < 3; ++i) {
        // Angles of -40, -20 and 0 degrees.
        agmon.satellites[i]->setOrbit(vq::VQMath::toRadians(20 * i - 40), 180);
        agmon.satellites[i]->setSatState(FLY);
    }
    // Set by hand while the satellite still shows FLY. One step has to bring its state into line
    // and leave the others alone.
    agmon.mActive = agmon.satellites[0].get();
    step();
    ASSERT_EQ(agmon.mActive, agmon.satellites[0].get());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(agmon.satellites[i]->satState, i == 0 ? SPECIAL : FLY) << i;
}

TEST_F(Agmon, IsLeftOpenAndHarmlessWithoutItsSatellites) {
    auto& agmon = dynamic_cast<MonsterBossAgmon&>(boss());
    for (int left = 3; left > 0; --left) {
        ASSERT_TRUE(runUntil([&] { return agmon.mActive != nullptr; }));
        run(2 * FRAME);
        // 150 is a satellite's whole health, so each round kills one. Two frames earlier it had
        // only just become active.
        EXPECT_EQ(shootAt(weakSpot()->center(), 150), 150);
        // With no satellite active the armour gives way, and a hit there costs the full point.
        EXPECT_EQ(shootAt(armour()), 1) << "none is active until the next comes round";
    }
    // Long enough for several turns, had there been satellites left to take them.
    run(12);
    EXPECT_TRUE(shots().empty());
    EXPECT_LT(agmon.width(), 600) << "the dead are no part of it any more";
}

TEST_F(Kaylus, IsHurtThroughItsMiteWhileThatIsInFront) {
    const auto mite = dynamic_cast<MonsterBossKaylus&>(boss()).satellite;
    ASSERT_TRUE(waitForPhase(SPECIAL, 0.65));
    run(1);
    EXPECT_GT(mite->x(), boss().centerX());
    // The bullet may miss altogether or be stopped without harm; value_or() accepts both.
    EXPECT_EQ(shootAt(mite->position()).value_or(0), 0);

    ASSERT_TRUE(waitForPhase(FLY, 3.1));
    run(1);
    EXPECT_EQ(shootAt(armour()), 0);
    // shootAt() measures the boss, so a hit on the mite takes the point from Kaylus itself.
    EXPECT_EQ(shootAt(mite->position()), 1);
    boss().onHit(1e6);
    EXPECT_TRUE(mite->isDead);
}

TEST_F(Kaylus, StopsItsMiteMidSlideWithTheKillingHit) {
    const auto mite = dynamic_cast<MonsterBossKaylus&>(boss()).satellite;
    ASSERT_TRUE(waitForPhase(SPECIAL, 0.65));
    ASSERT_TRUE(waitForPhase(FLY, 4.1));
    // FLY has only just begun, so the mite is still on its way to the front.
    const double fallenAt = mite->x();
    EXPECT_GT(shootAt(mite->position(), 1e6), 0);
    ASSERT_TRUE(boss().isDead);

    run(0.2);
    // Makes sure that the position below belongs to a mite still on show, not to one already put
    // away.
    ASSERT_TRUE(mite->visible()) << "still dying";
    EXPECT_EQ(mite->x(), fallenAt);
}

}  // namespace
}  // namespace korvath::test
