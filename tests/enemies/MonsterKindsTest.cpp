/*
 * Checks the abilities that set single monster kinds apart, from guns that aim to monsters that
 * breed, shield or carry others. Each test spawns its monsters into the empty arena, forces the
 * situation through direct calls such as onHit() or onCloseAttack(), and plays a short time before
 * looking at the result. Many expectations are exact distances or counts, so changes to the
 * monster configuration can break them. The last test checks the rigs for the bones, animations
 * and skins that these abilities rely on.
 */
#include <numbers>

#include <fmt/format.h>

#include "enemies/EnemyTest.h"
#include "enemies/monsters/MonsterSayrix.h"
#include "game/actors/Obstacle.h"

namespace korvath::test {
namespace {

using MonsterKinds = EnemyTest;

TEST_F(MonsterKinds, AGunFiresAlongItsBarrelOrTurnsAfterTheHero) {
    const auto fixed = spawn("gun_02", {1200, 300});
    // Set before the first step, so that the gun wakes with its direction already given.
    fixed->initialRotation = std::numbers::pi;
    ASSERT_TRUE(waitForShot());
    // The bullet's own 450 to the left plus the scrolling of the level, in which the gun itself
    // drifts along.
    EXPECT_NEAR(shots()[0]->speed.x(), -450 - level().bgSpeedFront, 1e-6);
    EXPECT_NEAR(shots()[0]->x(), fixed->x() - 75, 1e-6);
    EXPECT_EQ(fixed->speed.x(), -level().bgSpeedFront);

    const auto aiming = wake("gun_01", 900, 100);
    // The hero stands 300 to the left and 400 below, at a distance of 500. The muzzle sits 75 from
    // the gun in that direction: 75 * -0.6 = -45 and 75 * 0.8 = 60.
    hero().setPosition(aiming->x() - 300, 500);
    // An update of no length turns the gun without moving it, so the offset to the hero stays
    // exact.
    aiming->onUpdate(0);
    EXPECT_TRUE(aiming->weapon->positionOnChar.isNearXY(-45, 60));
}

TEST_F(MonsterKinds, ACannonPlacedUpsideDownFiresDownward) {
    // The sign of the rotation decides: -2 hangs the cannon upside down, 1.5 leaves it upright.
    // Bullet, muzzle and body must agree on the side.
    for (const auto& [placed, downward] : {std::pair{-2.0, true}, {1.5, false}}) {
        const auto cannon = spawn("cannon_01", {1200, 300});
        cannon->initialRotation = placed;
        step();
        EXPECT_EQ(cannon->weapon->bulletSpeed.y() > 0, downward);
        EXPECT_EQ(cannon->weapon->positionOnChar.y() > 0, downward);
        EXPECT_EQ(cannon->centerY() > cannon->y(), downward);
    }
}

TEST_F(MonsterKinds, MinesAndKamikazesDieOnTheHeroAndEarnNothing) {
    for (const std::string_view id : {"mine_01", "helus_01"}) {
        const auto monster = wake(id);
        // Without hit power the bite takes no level time, so the difference below shows the second
        // played and would expose any reward.
        monster->hitPower = 0;
        const double before = level().levelTime;
        monster->onCloseAttack();
        run(1);
        EXPECT_TRUE(monster->isDisposed()) << id;
        EXPECT_NEAR(level().levelTime, before - 1, 0.05) << id;
    }
    EXPECT_EQ(level().achMonstersOffScreenCount, 0);
}

TEST_F(MonsterKinds, AZallReleasesOneBroodEvenIfHitInLabourAndNoneWhenBadlyHurt) {
    const auto zall = wake("zall_01");
    ASSERT_TRUE(runUntil([&] { return zall->visualStateCurrent == "special"; }, 3.1));
    // A slight hit during labour must neither stop the birth nor start a second one.
    zall->onHit(0.1);
    run(0.8);
    EXPECT_EQ(count("shago_01"), 3);
    // Newborns start small and grow; this one is still at 0.4 of full size.
    EXPECT_DOUBLE_EQ(level().monsters.list().back()->scaleX(), 0.4);

    // Only a little health remains after this. The first labour began within 3.1 seconds, so 4
    // seconds without one show that no more will come.
    zall->onHit(zall->hpMax * 0.85);
    EXPECT_FALSE(runUntil([&] { return zall->visualStateCurrent == "special"; }, 4));
}

TEST_F(MonsterKinds, ANewbornKilledWhileItGrowsIsClearedAway) {
    wake("zall_01");
    ASSERT_TRUE(runUntil([] { return count("shago_01") > 0; }));
    step();
    // The newest monster stands last in the list, so this is a newborn and not the Zall.
    const auto kid = level().monsters.list().back();
    kid->onHit(1000);
    run(0.6);
    EXPECT_TRUE(kid->isDisposed());
}

TEST_F(MonsterKinds, ALegatTradesHeadsForBullets) {
    const auto hurt = wake("legat_01", 1290);
    const auto whole = wake("legat_01", 1290);
    // Keeps the hit from tearing off ordinary parts, so that the hidden bones counted below belong
    // to heads alone.
    hurt->removableBonesNames.clear();
    hurt->onHit(hurt->hpMax * 0.7);

    // Losing 70 % of its health costs three of the five heads, each made of a neck, a top and a
    // jaw.
    EXPECT_EQ(hiddenBones(*hurt), 3 * 3);
    EXPECT_GT(hurt->weapon->positionOnChar.y(), whole->weapon->positionOnChar.y() + 50);
    ASSERT_TRUE(waitForShot());
    run(0.2);
    // The wounded one fires a volley of four, the whole one a single bullet.
    EXPECT_EQ(shots().size(), 4U + 1U);
}

TEST_F(MonsterKinds, AHylocustShieldsItsNeighboursUntilTheyOrItGo) {
    std::vector<std::shared_ptr<Monster>> flock;
    for (int i = 0; i < 4; ++i) flock.push_back(wake("bufaro_01"));
    const auto shielded = [&] {
        return std::ranges::count_if(flock, [](const auto& monster) { return monster->filter() != nullptr; });
    };
    const auto locust = wake("hylocust_01");
    run(5 * FRAME);
    // Four neighbours but three links, so one goes without.
    EXPECT_EQ(shielded(), 3);
    flock[0]->onHit(2);
    // The shield halves the damage: a hit of 2 costs 1.
    EXPECT_EQ(flock[0]->hp, flock[0]->hpMax - 1);

    // Two links come free in different ways, one neighbour moving out of reach and another leaving
    // the level.
    flock[0]->setX(250);
    // Removed from the level first, as the entry in the flock is what names the monster.
    level().removeMonster(*flock[1]);
    flock.erase(flock.begin() + 1);
    run(3 * FRAME);
    EXPECT_EQ(flock[0]->locustDamageModifier, 1);
    // Of the three left in the flock, the one moved away is bare and the other two are linked.
    EXPECT_EQ(shielded(), 2) << "the fourth has taken a free link";

    locust->onHit(1000);
    run(0.5);
    EXPECT_EQ(shielded(), 0);
    for (const auto& monster : flock) EXPECT_EQ(monster->locustDamageModifier, 1);
}

TEST_F(MonsterKinds, ASayrixLowersItsSlaveAndSnapsBackWhenTheStrandIsTouched) {
    const auto carrier = wake<MonsterSayrix>("sayrix_02");
    run(0.5);
    EXPECT_NEAR(carrier->currentMucusHeight(), 135, 16);
    // The strand's hit area covers three quarters of its length.
    EXPECT_NEAR(carrier->mucus->rect.height, carrier->currentMucusHeight() * 0.75, 1e-6);
    // The slave hangs at the strand's lower end: a length of 135 puts it 137 below its carrier.
    EXPECT_NEAR(carrier->slave->y(), carrier->y() + 2 + carrier->currentMucusHeight(), 1e-6);

    // Stands for a hit on the strand, which then draws up to about half its length.
    carrier->mucus->hp = 0;
    run(0.5);
    EXPECT_NEAR(carrier->currentMucusHeight(), 73, 7);
}

TEST_F(MonsterKinds, ASlaveWakesWithItsCarrierHoweverTheirDiveEnds) {
    // Repeated because a dive does not end the same way each time. In the frame that finds the
    // carrier flying, the slave must be flying too.
    for (int dive = 0; dive < 8; ++dive) {
        const auto carrier = wake<MonsterSayrix>("sayrix_01", 1400, -200);
        EXPECT_FALSE(carrier->slave->visible());
        ASSERT_TRUE(runUntil([&] { return carrier->isFlying(); }));
        EXPECT_TRUE(carrier->slave->isFlying());
    }
}

TEST_F(MonsterKinds, EitherEndOfAStrandFliesOnWithoutTheOther) {
    for (const bool killCarrier : {true, false}) {
        const auto carrier = wake<MonsterSayrix>("sayrix_01");
        // Own pointers to slave and strand, taken before the kill, so that both can still be
        // examined when the pair has broken up.
        const auto slave = carrier->slave;
        const auto strand = carrier->mucus;
        Monster& survivor = killCarrier ? *slave : *carrier;

        (killCarrier ? *carrier : *slave).onHit(1000);
        const double x = survivor.x();
        run(0.5);
        EXPECT_TRUE(strand->isDisposed());
        EXPECT_TRUE(survivor.isFlying());
        // It has to keep flying left at speed, more than 100 in half a second, and not hang where
        // its partner died.
        EXPECT_LT(survivor.x(), x - 100);
    }
}

TEST_F(MonsterKinds, ASlavesBiteOutlastsItsCarriersFlinch) {
    const auto carrier = wake<MonsterSayrix>("sayrix_01");
    // The slave is biting when its carrier flinches. A second later it must have finished and be
    // flying again, not stuck in the bite.
    carrier->slave->onCloseAttack();
    carrier->onHit(0.1);
    run(1);
    EXPECT_TRUE(carrier->slave->isFlying());
}

TEST_F(MonsterKinds, EachAbilityFindsTheBonesAndAnimationsItWorksWith) {
    struct Needs {
        std::string_view model;
        std::vector<std::string> bones;
        std::vector<std::string_view> animations;
    };
    // The entry for legat has to stay last, because the loop below adds its bones through back().
    std::vector<Needs> needs{
        {"zall",
         {"mon_zal_larva_mid", "mon_zal_larva_left", "mon_zal_cocoon_mid_glow_nodeath",
          "mon_zal_cocoon_left_glow_nodeath"},
         {"special"}},
        {"hylocust", {"mon_hyl_head_glow_nodeath", "mon_hyl_head_inner_glow_nodeath"}, {"special"}},
        {"bufaro", {"mon_buf_soul_nodeath"}, {}},
        {"legat", {}, {}},
    };
    for (int head = 1; head <= 5; ++head) {
        for (const char* part : {"neck", "head_top", "head_jaw"}) {
            // Fifteen names, from mon_leg_snout_1_neck to mon_leg_snout_5_head_jaw.
            needs.back().bones.push_back(fmt::format("mon_leg_snout_{}_{}", head, part));
        }
    }
    for (const auto& [model, bones, animations] : needs) {
        const auto rig = FactoryMonsters::boneFactory->buildArmature(fmt::format("mc_mon_{}", model));
        for (const auto& bone : bones) EXPECT_TRUE(rig->getBone(bone)) << model << " lacks " << bone;
        for (const auto animation : animations)
            EXPECT_TRUE(rig->hasAnimation(animation)) << model << " lacks " << animation;
    }

    // A slave is dressed in its carrier's skin.
    for (const MonsterRow& row : Config::ENEMY_MONSTERS_PROPS) {
        // The default skin has no textures of its own to look for.
        if (row.model != "sayrix" || row.skin == "default") continue;
        const auto skin = fmt::format("mc_mon_sayrix_slave_{}/", row.skin);
        EXPECT_FALSE(FactoryMonsters::boneFactory->getTextureNames(skin).empty()) << skin;
    }
}

}  // namespace
}  // namespace korvath::test
