/*
 * Plays each pairing of hero and companion against the whole monster table with random input, then
 * starts another level and checks that the objects of the old one are gone. A round queues the
 * monsters, flies second by second while noting which kinds were awake and whether the special
 * ran, and only then looks at the results. Those notes live in the fixture and are cleared for
 * each rank.
 */
#include <set>
#include <string>

#include "config/Config.h"
#include "support/Arena.h"
#include "vq/math/VQMath.h"

namespace korvath::test {
namespace {

using vq::VQMath;

class WholeCast : public Arena, public testing::WithParamInterface<std::tuple<std::string, std::string>> {
protected:
    /// Every monster of the table, in a stream that arrives over some ten seconds.
    static void spawnEveryMonster() {
        // Raised before each use, so the first monster stands at 1380, the second at 1460 and so
        // on, each arriving after the one before.
        double x = 1300;
        for (const auto& row : Config::ENEMY_MONSTERS_PROPS | std::views::drop(1)) {
            spawn(row.id, {x += 80, VQMath::randomNum(50, 650)});
        }
    }

    /// One second of wild flying, in which a monster may also vanish from under whatever holds it.
    void flyWildly() {
        constexpr int FRAMES = 60;
        constexpr int VANISHING_FRAME = 15;
        engine.key(platform::KeyboardEvent::UP, VQMath::randomBool());
        // Refilled every second, so that a lack of charges never keeps the special from running.
        player().setSuperPowers(1);
        pressSuperKey();
        for (int frame = 0; frame < FRAMES; ++frame) {
            step();
            specialRan |= companion().isSpecialAbilityActivated();
            const auto& active = level().activeMonsters();
            // Noted before the removal below and as a string of its own, so a monster that
            // vanishes in this frame still counts.
            for (const auto& monster : active) kindsMet.emplace(monster->cfg.id);
            if (frame == VANISHING_FRAME && !active.empty()) {
                level().removeMonster(*active[VQMath::randomInt(0, active.length())]);
            }
        }
    }

    bool specialRan = false;
    std::set<std::string> kindsMet;  ///< awake on the stage at some moment
};

// Most of what this finds is found by the sanitizers.
TEST_P(WholeCast, FightsEveryMonsterAndLeavesNothingBehindWhenCutShort) {
    const auto& [heroId, companionId] = GetParam();
    for (const int rank : {1, 10}) {
        start({.hero = heroId, .heroLevel = rank, .companion = companionId, .companionLevel = rank});
        // Hits are paid for in level time, so the fight gets a large stock of it.
        level().levelTime = 10'000;
        specialRan = false;
        kindsMet.clear();
        spawnEveryMonster();
        // Kept from before the fight, so that the hit points of monsters that have since left the
        // level can still be read.
        const auto monsters = level().monsters.list();
        // Slowed time keeps the stream back for longer.
        const auto hasMetAll = [&] { return kindsMet.size() + 1 == Config::ENEMY_MONSTERS_PROPS.size(); };
        // Flies for at least 14 seconds, then goes on only while some kind is unmet, up to 60. The
        // one added in the count stands for the table's first row, which is never spawned.
        for (int second = 0; second < 14 || (!hasMetAll() && second < 60); ++second) flyWildly();

        EXPECT_TRUE(std::ranges::any_of(monsters, [](const auto& monster) { return monster->hp <= 0; }));
        EXPECT_TRUE(specialRan);
        for (const auto& row : Config::ENEMY_MONSTERS_PROPS | std::views::drop(1)) {
            EXPECT_TRUE(kindsMet.contains(std::string(row.id))) << row.id << " never came on stage";
        }
        // The sum is finite only if both coordinates are, so one check catches a NaN or an
        // infinity in either.
        for (const auto& actor : level().monsterPlane->children()) EXPECT_TRUE(std::isfinite(actor->x() + actor->y()));

        // Weak pointers, taken before the restart, watch the old objects without keeping them
        // alive. Monsters are left out because the list above still holds them.
        std::vector<std::weak_ptr<platform::DisplayObject>> owned{Vars::game, level().hero, level().companion};
        owned.insert(owned.end(), level().bulletsPlane->children().begin(), level().bulletsPlane->children().end());
        start();
        step();
        EXPECT_TRUE(std::ranges::all_of(owned, [](const auto& object) { return object.expired(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(, WholeCast,
                         testing::Combine(testing::Values("humron", "phagien", "syrinx"),
                                          testing::Values("blastor", "cid", "gamma9", "nero", "sensurian", "sutura")),
                         [](const auto& pair) { return std::get<0>(pair.param) + "_" + std::get<1>(pair.param); });

}  // namespace
}  // namespace korvath::test
