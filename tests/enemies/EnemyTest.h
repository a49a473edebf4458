#pragma once

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "app/BakedFiles.h"
#include "config/Config.h"
#include "enemies/Monster.h"
#include "game/FactoryMonsters.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Weapon.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "support/Arena.h"

namespace korvath::test {

/// An empty mission with the real rigs, and an unarmed hero whom nothing touches, so that only the test hurts
/// anyone.
class EnemyTest : public Arena {
protected:
    virtual int mission() const { return 1; }
    void SetUp() override {
        FactoryMonsters::boneFactory = std::make_shared<platform::SkeletonFactory>();
        FactoryMonsters::boneFactory->parseData(bakedFiles().at("skeletons.bin"));
        startEmpty({.mission = mission()});
        hero().weapon.reset();
        companion().weapon.reset();
        level().passMonsters = level().passBullets = level().passObstacles = true;
        level().levelTime = 1000;
    }

    /// A monster that has just woken.
    template <class Kind = Monster>
    std::shared_ptr<Kind> wake(std::string_view id, double x = 1000, double y = 300) {
        const auto monster = spawn(id, {x, y});
        step();
        return std::dynamic_pointer_cast<Kind>(monster);
    }

    /// The monsters in the level whose id starts like this.
    static int count(std::string_view kind) {
        return static_cast<int>(std::ranges::count_if(
            level().monsters.list(), [kind](const auto& monster) { return monster->id.starts_with(kind); }));
    }

    static const SharedList<Bullet>& shots() { return level().bullets.enemyBullets(); }
    bool waitForShot() {
        return runUntil([] { return !shots().empty(); });
    }

    static int hiddenBones(const Monster& monster) {
        return static_cast<int>(
            std::ranges::count_if(monster.armature->bones(), [](const auto& bone) { return !bone->visible(); }));
    }
};

}  // namespace korvath::test
