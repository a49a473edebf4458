/*
 * Exercises the special and the standing abilities of each companion in a level that holds only
 * what the test puts there. A test starts a level, usually presses the super key, lets simulated
 * time pass and compares hit points, the level clock, positions and the gadgets on the display
 * planes. Damage to the hero shows as seconds lost from the clock. Many waits end just before or
 * just after an expected event, so a changed delay or duration in the game means changed waits
 * here.
 */
#include <gmock/gmock.h>

#include "config/Config.h"
#include "enemies/bosses/MonsterBoss.h"
#include "game/actors/Obstacle.h"
#include "game/actors/ObstacleIndicator.h"
#include "game/companions/CompBlastorClone.h"
#include "game/gadgets/GammaTarget.h"
#include "game/gadgets/HeroShield.h"
#include "game/gadgets/LightningBolt.h"
#include "game/gadgets/SuturaNet.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Weapon.h"
#include "support/Arena.h"

namespace korvath::test {
namespace {

using testing::ElementsAre;

class Companions : public Arena {
protected:
    /// Beside a hero without a gun, so that all damage is the companion's.
    void startWith(const std::string& id, int companionLevel, int mission = 1) {
        // The gun comes with the start, so it can only be taken away afterwards. Each call begins
        // a new level, and monsters from an earlier one no longer take part.
        startEmpty({.companion = id, .companionLevel = companionLevel, .mission = mission});
        hero().weapon.reset();
    }

    static std::vector<std::shared_ptr<Monster>> rowOfDummies(int count, double hp = 1000) {
        std::vector<std::shared_ptr<Monster>> row;
        // A count of 3 gives dummies at x 700, 800 and 900, all at the same height.
        for (int i = 0; i < count; ++i) row.push_back(dummy({700.0 + 100 * i, 100}, hp));
        return row;
    }

    static auto countHurt(const std::vector<std::shared_ptr<Monster>>& monsters) {
        return std::ranges::count_if(monsters, [](const auto& monster) { return monster->hp < monster->hpMax; });
    }

    /// The seconds that the next frame takes from the clock, beyond its own length.
    double damageInOneFrame() {
        const double before = level().levelTime;
        step();
        // The clock also runs down by the frame itself, scaled when time is slowed, and that part
        // is taken off. A drop of 5 + FRAME at a multiplier of 1 gives 5.
        return before - level().levelTime - FRAME * level().timeMultiplier;
    }
};

TEST_F(Companions, FollowTheHeroAndNeedAChargeForTheirSpecial) {
    startWith("gamma9", 1);
    run(0.5);
    EXPECT_EQ(companion().visualStateCurrent, "down");
    run(5);
    EXPECT_NEAR(companion().y(), hero().y(), 40);

    player().setSuperPowers(0);
    // Without a charge the key must neither start the special nor mark it as used.
    pressSuperKey();
    EXPECT_FALSE(companion().isSpecialAbilityActivated() || level().achSuperPowerUsed);
}

TEST_F(Companions, BlastorsClonesSweepEveryLaneAndThenLeave) {
    startWith("blastor", 4);
    pressSuperKey();
    run(2.5);

    std::vector<long> lanes;
    for (const auto& child : level().monsterPlane->children()) {
        // Clones stand at y 50, 242, 434 and 626, which gives lanes 0 to 3, and rounding absorbs a
        // small sway. The matcher below also wants them in this order on the plane, one per lane.
        if (dynamic_cast<CompBlastorClone*>(child.get())) lanes.push_back(std::lround((child->y() - 50) / 192));
    }
    EXPECT_THAT(lanes, ElementsAre(0, 1, 2, 3));
    std::set<int> quarters;
    // Cuts the height into bands of 192 px, so a shot at y 400 is in band 2. The set merges shots
    // of one band, and the check allows others besides the four.
    for (const auto& shot : level().bullets.heroBullets()) quarters.insert(static_cast<int>(shot->y() / 192));
    EXPECT_THAT(quarters, testing::IsSupersetOf({0, 1, 2, 3}));

    run(1.5 + 0.9);
    EXPECT_EQ(countOn<CompBlastorClone>(*level().monsterPlane), 0);
}

TEST_F(Companions, CidKeepsHisBombsUntilThereIsATargetAndGainsMoreOverTime) {
    startWith("cid", 3);
    pressSuperKey();
    run(2);
    // With nothing to aim at, the special is still waiting after two seconds.
    EXPECT_TRUE(companion().isSpecialAbilityActivated());

    const auto monster = dummy({1000, 100});
    run(3);
    EXPECT_FALSE(companion().isSpecialAbilityActivated());
    // Three bombs of 5 points each leave 985.
    EXPECT_EQ(monster->hp, 1000 - 3 * 5);
    // The next bombs are due between 4.5 and 5.1 seconds after the last check. With the hero's gun
    // gone, every hero bullet counted here is a bomb.
    run(4.5);
    EXPECT_TRUE(level().bullets.heroBullets().empty());
    run(0.6);
    EXPECT_EQ(level().bullets.heroBullets().length(), 3);
}

TEST_F(Companions, CidExecutesOnlyWhatIsNearOrBehindTheHeroAndComesBack) {
    startWith("cid", 2);
    // One dummy is 160 px ahead, which is out of his reach, and the other 400 px behind, which is
    // not.
    const auto ahead = dummy(hero().centerPT() + platform::Point{160, 0});
    const auto behind = dummy(hero().centerPT() + platform::Point{-400, -100});
    // He strikes about every ten seconds: not yet at 9.9, but done and back in place at 10.9.
    run(9.9);
    EXPECT_FALSE(behind->isDead);
    run(1);
    EXPECT_TRUE(behind->isDead);
    EXPECT_EQ(companion().x(), Config::COMPANION_X_SHIFT);
    run(11);
    EXPECT_FALSE(ahead->isDead);

    // Now 110 px ahead instead of 160. The dummy is removed 0.1 seconds later, and he has to be at
    // his usual place all the same.
    ahead->setX(ahead->x() - 50);
    run(0.1);
    level().removeMonster(*ahead);
    run(1);
    EXPECT_EQ(companion().x(), Config::COMPANION_X_SHIFT) << "also when the victim has gone";
}

TEST_F(Companions, NerosChainStrikesEachMonsterOnceUpToItsLength) {
    // At this level the chain has five links: of 7 monsters it strikes 5, and of 3 it strikes all
    // 3 and then ends early.
    for (const auto& [present, struck] : {std::pair{7, 5}, {3, 3}}) {
        startWith("nero", 5);
        const auto monsters = rowOfDummies(present);
        pressSuperKey();
        run(0.3);
        EXPECT_EQ(countHurt(monsters), 2);
        EXPECT_EQ(countOn<LightningBolt>(*level().bulletsPlane), 2);
        // Takes a victim away in the middle of the chain, which has to go on regardless. The row
        // still holds the monster, so it is counted among the hurt below.
        level().removeMonster(*monsters[0]);

        run(1.5);
        EXPECT_EQ(countHurt(monsters), struck);
        // A bolt takes 6, so a monster struck twice would be at 988 and fail.
        for (const auto& monster : monsters) EXPECT_GE(monster->hp, 1000 - 6);
        EXPECT_FALSE(companion().isSpecialAbilityActivated());
        EXPECT_EQ(countOn<LightningBolt>(*level().bulletsPlane), 0);
    }
}

TEST_F(Companions, NerosBoltLeapsOnFromASurvivorAndARepeatedReleaseStartsTheChainOver) {
    // One bolt takes 6 hit points, so a monster with 1000 survives it and one with 6 dies of it.
    for (const double hp : {1000.0, 6.0}) {
        startWith("nero", 5);
        const auto monsters = rowOfDummies(3, hp);
        player().setSuperPowers(2);
        pressSuperKey();
        run(0.3);

        std::vector<platform::Point> boltStarts;
        for (const auto& child : level().bulletsPlane->children()) {
            if (dynamic_cast<LightningBolt*>(child.get())) boltStarts.push_back(child->position());
        }
        ASSERT_EQ(boltStarts.size(), 2);
        // Bolts are found in the order in which they were added, so index 1 is the second throw.
        // The nearest dummy is far from Nero, which makes the distance tell the two origins apart.
        const double fromNero = (boltStarts[1] - companion().centerPT()).length();
        if (hp > 6) {
            EXPECT_GT(fromNero, 400) << "the second bolt starts at the first victim";
        } else {
            EXPECT_LT(fromNero, 1) << "the first victim died, so Nero throws the second bolt himself";
        }
    }

    // Released again after two bolts, the chain starts over and may strike the first two victims again.
    startWith("nero", 5);
    const auto monsters = rowOfDummies(3);
    player().setSuperPowers(2);
    pressSuperKey();
    run(0.3);
    pressSuperKey();
    run(1.5);
    std::vector<double> hps;
    for (const auto& monster : monsters) hps.push_back(monster->hp);
    // Which monsters are struck twice is left open, hence the sorting. Two bolts before the
    // restart and three after it make five strikes, 30 points in all, shared out as 12, 12 and 6.
    std::ranges::sort(hps);
    EXPECT_THAT(hps, ElementsAre(1000 - 12, 1000 - 12, 1000 - 6));
    EXPECT_FALSE(companion().isSpecialAbilityActivated());
}

TEST_F(Companions, NeroFetchesBonusesAndWarnsOfObstaclesOnceHeHasLearntTo) {
    for (const auto& [neroLevel, hasLearnt] : {std::pair{1, false}, {6, true}}) {
        startWith("nero", neroLevel);
        run(3);
        level().bonuses.spawn(Config::BONUS_TYPE_COIN, {900, 200});
        obstacle({1700, 300});
        run(1);
        EXPECT_EQ(countOn<ObstacleIndicator>(*level().bgPlaneObstacles), hasLearnt);
        run(7);
        // The bool compares as 0 or 1: the single coin is lost when Nero cannot fetch it yet, and
        // none is lost once he can.
        EXPECT_EQ(level().achCoinsOffScreenCount, !hasLearnt);
    }
}

TEST_F(Companions, SensurianGivesTimeAtTheStartAtIntervalsAndForKills) {
    startWith("sensurian", 10);
    EXPECT_EQ(level().levelTime, level().initialTime + 5);
    EXPECT_EQ(level().timeGainMultiplierCompanion, 1.2);
    run(11);
    // The clock gains 5 at the start and 3 twice within the 11 seconds, so it is back at the
    // initial time.
    EXPECT_NEAR(level().levelTime, level().initialTime + 5 - 11 + 2 * 3, 1e-6);
}

TEST_F(Companions, SensurianSlowsTheWorldButNotThePlayerAndLetsAllPassThrough) {
    startWith("sensurian", 10);
    pressSuperKey();
    const auto ours = bullet({500, 100}, true);
    const auto theirs = bullet({500, 100}, false);
    // Equal speeds, so that any difference in distance comes from the slowing alone.
    ours->speed = theirs->speed = {100, 0};
    obstacle(hero().centerPT());
    bullet(hero().centerPT(), false);
    // The obstacle, the bullet and this attacker all sit on the hero from the start, so only the
    // special can keep him from harm.
    dummy(hero().centerPT())->closeAttacks = 1;

    run(5.9);
    EXPECT_NEAR(ours->centerX(), 500 + 590, 1e-6);
    // In 5.9 seconds our bullet covers 590 px and theirs a fifth of that, 118 px, which puts it at
    // 618.
    EXPECT_NEAR(theirs->centerX(), 500 + 590 * 0.2, 1e-6);
    EXPECT_FALSE(level().achDamageReceived);
    // At 6.1 seconds the special is over, and whatever still overlaps the hero hurts him at once.
    run(0.2);
    EXPECT_EQ(level().timeMultiplier, 1);
    EXPECT_TRUE(level().achDamageReceived);
}

TEST_F(Companions, SuturasShieldSoftensAsManyHitsAsItHasChargesAndRecharges) {
    startWith("sutura", 5);
    // Two charges halve two hits, and the third comes through in full. The cost of a hit varies,
    // so a hit of 10 may take 7 to 13 seconds, or 3.5 to 6.5 when halved.
    for (const double share : {0.5, 0.5, 1.0}) {
        obstacle(hero().centerPT())->hp = 10;
        EXPECT_NEAR(damageInOneFrame(), 10 * share, 3 * share);
    }
    run(10);
    EXPECT_FALSE(hero().isShieldActive() || hero().shield()->visible());
    run(0.5);
    EXPECT_TRUE(hero().shield()->isCharged() && hero().shield()->visible());
}

TEST_F(Companions, SuturasStrongShieldThrowsBulletsAndMonstersBack) {
    startWith("sutura", 10);
    const auto shot = bullet(hero().centerPT() + platform::Point{200, 0}, false);
    // At this speed the bullet covers the 200 px to the hero in half a second, which leaves
    // another half to see it fly back.
    shot->speed = {-400, 0};
    run(1);
    EXPECT_GT(shot->speed.x(), 0);

    const auto monster = dummy(hero().centerPT());
    monster->closeAttacks = 1;
    run(1);
    EXPECT_NEAR(monster->centerX(), hero().centerX() + 300, 1);
    EXPECT_TRUE(hero().isShieldActive());
    EXPECT_FALSE(level().achDamageReceived);
}

TEST_F(Companions, SuturasNetsHoldAndDrainAndPassOnWhenAVictimIsGone) {
    startWith("sutura", 1);
    const auto monsters = rowOfDummies(4, 50);
    // They drift, so that standing still shows a net at work.
    for (const auto& monster : monsters) monster->speed = {-10, 0};
    pressSuperKey();
    run(1);
    EXPECT_EQ(countHurt(monsters), 3);
    const auto held = monsters[3];
    // A net drains 10 points a second and holds its victim near x 1000, where it began.
    EXPECT_NEAR(held->hp, 40, 0.2);
    EXPECT_NEAR(held->centerX(), 1000, 1);

    // Frees a net before its time is up. It has to pass to the first monster, the only one that
    // had none.
    level().removeMonster(*monsters[2]);
    run(0.1);
    EXPECT_TRUE(monsters[0]->isFrozen);
    run(2.4);
    // In the 3.5 seconds since the start the victim lost 30 points and not 35, so a net lasts
    // three seconds.
    EXPECT_NEAR(held->hp, 20, 0.4);
    EXPECT_FALSE(held->isFrozen || monsters[0]->isFrozen);
    EXPECT_EQ(countOn<SuturaNet>(*level().bulletsPlane), 0);
}

TEST_F(Companions, SuturasNetIsAsWideAsTheVictimsPictureUpToItsLargestScale) {
    startWith("sutura", 1);
    struct Case {
        double pictureScale, monsterScale, netScale;
    };
    // The net's movie is 40 px wide, the monster's picture 100 px.
    for (const auto& [pictureScale, monsterScale, netScale] : {Case{0.3, 1.5, 0.75}, Case{1, 1, 1.3}}) {
        const auto monster = dummy({900, 300});
        monster->display()->setScale(pictureScale);
        monster->setScale(monsterScale);
        // A picture scaled by 0.3 is 30 px wide, and 30 / 40 gives 0.75; the monster's own scale
        // of 1.5 does not enter. At full size 100 / 40 would give 2.5, which is cut to 1.3.
        const auto net = level().bulletsPlane->emplaceChild<SuturaNet>(monster, 1);
        EXPECT_DOUBLE_EQ(net->getChildAt(0)->scaleX(), netScale) << pictureScale << " " << monsterScale;
        EXPECT_DOUBLE_EQ(net->getChildAt(0)->scaleY(), netScale) << pictureScale << " " << monsterScale;
        net->dispose();
    }
}

TEST_F(Companions, Gamma9sSightsMakeTheNextHitFatalAndOutlastTheSpecial) {
    startWith("gamma9", 1);
    const auto monsters = rowOfDummies(3);
    pressSuperKey();
    run(4);
    EXPECT_EQ(countOn<GammaTarget>(*level().bulletsPlane), 2);

    level().removeMonster(*monsters[1]);
    // The removed monster is still held by the row, so its place can be read. The sights were on
    // the last two, which is why an equal hit spares the first and kills the third.
    for (const auto& monster : monsters) bullet(monster->centerPT(), true);
    run(0.5);
    EXPECT_FALSE(monsters[0]->isDead);
    EXPECT_TRUE(monsters[2]->isDead);
    EXPECT_EQ(countOn<GammaTarget>(*level().bulletsPlane), 0);
}

TEST_F(Companions, Gamma9sSightMultipliesAFewHitsOnABoss) {
    startWith("gamma9", 5, 30);
    level().passBullets = true;
    pressSuperKey();
    run(4.1);

    std::vector<double> wounds;
    for (int i = 0; i < 4; ++i) {
        const double before = level().boss->hp;
        level().boss->onHit(1);
        // Read before the step, so the multiplying has to happen within onHit. The step then lets
        // the sight take note of each hit by itself: three count sixfold, the fourth only once.
        wounds.push_back(before - level().boss->hp);
        step();
    }
    EXPECT_THAT(wounds, ElementsAre(6, 6, 6, 1));
}

TEST_F(Companions, Gamma9sSightOnAHealingBossCountsOnlyHitsBelowTheLastCountedOne) {
    startWith("gamma9", 5, 30);
    level().passBullets = true;
    auto& boss = *level().boss;
    boss.hp -= 100;  // room to heal
    pressSuperKey();
    run(4.1);
    const auto& sight = **std::ranges::find_if(
        level().bulletsPlane->children(), [](const auto& child) { return dynamic_cast<GammaTarget*>(child.get()); });

    const auto hitAndStep = [&] {
        const double before = boss.hp;
        boss.onHit(1);
        step();
        return before - boss.hp;
    };
    // A counted hit holds the sight where it was for that step, even when the boss has moved.
    boss.setX(boss.x() - 40);
    const platform::Point placed = sight.position();
    const double turned = sight.rotation();
    EXPECT_EQ(hitAndStep(), 6);
    EXPECT_EQ(sight.position(), placed);
    EXPECT_EQ(sight.rotation(), turned);
    // A step without a hit sets the sight moving with the boss again.
    step();
    EXPECT_NE(sight.position(), placed);

    // Healed hit points are not hits: the mark stays at the last counted hit until the boss falls below it again.
    boss.hp += 20;
    std::vector<double> wounds;
    // With the mark at M the boss now stands at M + 20. Three hits of 6 bring him to M + 2 and use
    // nothing up, the fourth and fifth reach M - 4 and M - 10 and count. With the one before the
    // healing that makes three, so the sixth hit does 1.
    for (int i = 0; i < 6; ++i) wounds.push_back(hitAndStep());
    EXPECT_THAT(wounds, ElementsAre(6, 6, 6, 6, 6, 1));
}

}  // namespace
}  // namespace korvath::test
