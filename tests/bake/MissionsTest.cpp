/*
 * Bakes the scripts of a mission and reads the result back as movies, one for each plane of the
 * level. The fixture supplies the scenery and a reusable pair of monsters; a test adds only the
 * mission's script. Times in a script become distances through the level's speed, so the expected
 * positions are seconds times speed, counted from the stage's right edge at 1366. Faulty scripts
 * are checked by the file and line they are reported with.
 */
#include "Bakery.h"
#include "config/Config.h"
#include "reel/display/Movie.h"

namespace bake {
namespace {

/// Chapter 2, mission 1.
class Missions : public Bakery {
protected:
    // With chapter 2 the walls are 279, 356 and 433 wide, so a strip has to cope with unequal
    // pieces. Both plans define "scenery", the chapter's own one without an "over" plane, which
    // shows whether it replaces the common one.
    Missions() {
        writeSvg("chapters/all.svg", R"svg(
            <rect for="i 1..3" id="wall_{i}" y="-20" width="{200 + i * 77 + chapter}" height="20"/>
            <rect id="obstacle_spike" x="-5" y="-30" width="10" height="30"/>
            <g id="obstacle_fan" hits="2"><circle name="blade" r="9"/><motion>spin 1 loop
              blade turn 0 360 linear</motion></g>)svg");
        write("chapters/all.plan", "define scenery\n  strip over wall_1 0\nend");
        write("chapters/02/own.plan",
              "define scenery\n  strip front wall_* 768 gap -10\n  strip mid wall_* 700 gap 0..90\nend\n"
              "define pair who\n  0 {who} 0\n  +50px {who} 40\nend");
    }

    // The script must be on disk before loading, because that is when a new baker reads the
    // sources.
    std::shared_ptr<reel::Library> loadMission(const std::string& script) {
        write("chapters/02/1.mission", script);
        return load(CHAPTER);
    }

    static inline const Archive CHAPTER{.folder = "chapters/02", .chapter = 2};
    // Chapter 2 starts with level 7, the number that also appears in the names of the baked
    // movies.
    const korvath::LevelRow& row = korvath::Config::LEVEL_PROPERTIES[7];
};

TEST_F(Missions, ThingsAreNamedAndPlacedAsTheLevelBuilderReadsThem) {
    // The offsets below are worked out for this speed: 10 seconds are 3000.
    ASSERT_EQ(row.speed, 300);
    const auto library = loadMission(R"(
        length 20
        1    tip shoot
        +1   coin 100 x3 step 10 1 wave 50 4   # a comment
        +1   pair 300 shago_01 flip
        10   obstacle_spike 0 flip hits 3
        +0   obstacle_fan 200
        11   powerup 9 x2 every 1)");
    const auto action = library->createMovie("mc_level_7_action");
    std::vector<std::string> found;
    for (const auto& child : action->children()) {
        found.push_back(fmt::format("{} {} {}", child->name(), child->x() - 1366, child->y()));
    }
    // The second coin is at 100 + 1 for the step + 50 for a quarter of the wave = 151, the third
    // at 100 + 2 + 0 = 102. A flipped pair mirrors its inner offset, so the second monster is at
    // 300 - 40 = 260.
    EXPECT_THAT(found,
                testing::ElementsAre("mc_tutor_shoot 300 0", "mc_map_bonus_coin 600 100", "mc_map_bonus_coin 610 151",
                                     "mc_map_bonus_coin 620 102", "mc_mon_shago_01 900 300", "mc_mon_shago_01 950 260",
                                     "obstacle__hits3 3000 0", "obstacle_moving_hits2 3000 200",
                                     "mc_map_bonus_powerup 3300 9", "mc_map_bonus_powerup 3600 9"));
    // The spike's left edge is 5 before its origin: 1366 + 3000 - 5 = 4361. Flipped, it hangs from
    // y 0 down to 30 instead of standing on it.
    EXPECT_EQ(action->getChildByName("obstacle__hits3")->bounds(), (platform::Rectangle{4361, 0, 10, 30}));
}

TEST_F(Missions, TheFrontPlaneLastsExactlyTheLengthWithoutAGapAndTheMidPlaneOutlastsIt) {
    const auto library = loadMission("length 61.5");
    const auto front = library->createMovie("mc_level_7_front");
    // Beyond the distance flown, the plane is as wide as the stage and 50 more: 1366 + 50 = 1416.
    EXPECT_NEAR((front->width() - 1416) / row.speed, 61.5, 0.01);

    double covered = 0;
    for (const auto& piece : front->children()) {
        // A piece may start no later than the farthest right edge so far. This relies on the
        // pieces being listed from left to right.
        EXPECT_LE(piece->bounds().x, covered);
        covered = std::max(covered, piece->bounds().right());
    }
    EXPECT_GE(covered, 1366 + 61.5 * row.speed);

    const auto mid = library->createMovie("mc_level_7_mid")->bounds();
    // The mid plane's coordinates are half of those in the plan, hence the doubling. It must reach
    // 65 seconds, 3.5 more than the mission's length.
    EXPECT_EQ(mid.bottom() * 2, 700);
    EXPECT_GT(mid.right() * 2, 1366 + 65 * row.speed * row.speedMidMult);
    EXPECT_EQ(library->createMovie("mc_level_7_over")->width(), 0) << "the chapter's scenery replaces the common one";
}

TEST_F(Missions, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 coin 5", "1.mission:1: the mission needs a line \"length"},
        {"length 9\n1 shago_99 5", "1.mission:2: \"shago_99\" is no monster"},
        {"length 9\n1 pair 5 nobody", "own.plan:6: \"nobody\" is no monster"},
        {"length 9\n1 pair 5 nobody", "1.mission:2: from this use of \"pair\""},
        {"length 9\n\n1 tip none", "1.mission:3: there is no tip"},
        {"length 9\n8 coin 5\n+2 coin 5", "1.mission:3: this comes at 10.0 s, after the end"},
        {"length 9\n9 wall_1 5 on front", "1.mission:2: \"wall_1\" reaches past the end"},
        {"length 9\n1 coin 5 step 3", "1.mission:2: \"step\" needs 2"},
        {"length 9\n1 obstacle_spike 5 hits 12", "1.mission:2: an obstacle takes 1 to 9 hits"},
        {"length 9\nstrip front wall_1 0 gap -999", "1.mission:2: the gap swallows"},
        {"length 9\ndefine loop\n0 loop 0\nend\nloop", "1.mission:3: \"loop\" calls itself"},
        {"length 9\ndefine open\n0 coin 0", "1.mission:2: this \"define\" has no \"end\""},
    };
    for (const auto& [script, message] : cases) {
        write("chapters/02/1.mission", script);
        freshBaker().bakeLibrary(CHAPTER);
        EXPECT_THAT(problems(), testing::HasSubstr(message));
    }
}

}  // namespace
}  // namespace bake
