/*
 * Bakes small rigs from SVG text and plays them through the skeleton factory, so that the baker's
 * output is judged by where parts end up on the display. A test writes its sources, a new baker
 * turns them into skeleton data, and the factory parses that data and builds an armature. Motions
 * are checked by advancing the armature to a moment whose pose can be worked out by hand. Faulty
 * rigs are judged by the reported problems instead.
 */
#include "Bakery.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonFactory.h"

namespace bake {
namespace {

using platform::Rectangle;

class Creatures : public Bakery {
protected:
    // The rig has to be written before the baker is made, since a baker reads its sources at that
    // point. The rig must be called "bug", and a reported problem fails the test.
    std::shared_ptr<platform::Armature> build(const std::string& rig) {
        writeSvg("creatures/bug.svg", rig);
        factory.parseData(freshBaker().bakeSkeletons().data.write());
        EXPECT_EQ(problems(), "");
        return factory.buildArmature("bug");
    }

    // Measured in the armature's own coordinates and rounded, so that the small errors of a
    // rotation don't spoil an exact comparison.
    static Rectangle boundsOf(const platform::Armature& armature, std::string_view bone) {
        const auto [x, y, width, height] = armature.getBone(bone)->display()->getBounds(armature.display().get());
        return {std::round(x), std::round(y), std::round(width), std::round(height)};
    }

    platform::SkeletonFactory factory;
};

// At their own resolutions the parts are all 2000 pixels wide. The ant's are 320 and 670 high, the
// bee's 365 and 760, but the whale's four add up to 2455, which makes it spread over several
// pages.
TEST_F(Creatures, EachStaysOnOnePageUnlessItNeedsMore) {
    writeSvg("creatures/big.svg", R"svg(
        <rig for="who,parts ant,2 bee,2 whale,4" id="{who}">
          <rect for="i 1..{parts}" name="part{i}" res="{i == 1 ? .5 : 1}" width="{i == 1 ? 4000 : 2000}"
                height="{600 + i * 30 + parts * 5 + (who == 'bee') * 90}"/>
        </rig>)svg");
    const auto data = freshBaker().bakeSkeletons().data;
    ASSERT_EQ(problems(), "");
    const auto pageOf = [&](const char* part) { return data.regions.at(part).page; };
    EXPECT_EQ(pageOf("ant/part1"), pageOf("ant/part2"));
    EXPECT_EQ(pageOf("bee/part1"), pageOf("bee/part2"));
    EXPECT_NE(pageOf("whale/part2"), pageOf("whale/part4"));
}

// The claw is drawn in the rig's coordinates although it hangs from the arm, and it comes first
// although its parent is declared later. The order of the bones must stay that of the drawing.
TEST_F(Creatures, PartsRestWhereTheyAreDrawnAndSwingAboutTheirJoints) {
    const auto bug = build(R"svg(<rig id="bug">
        <rect name="claw" parent="arm" res="2" x="60" y="8" width="10" height="4"/>
        <g name="body" x="10">
          <rect width="20" height="20"/>
          <rect name="arm" pivot="20 10" x="20" y="8" width="30" height="4"/>
        </g>
        <motion>
          raise 1 once
            arm  turn 0 -90
            root x 0 100
        </motion></rig>)svg");
    std::vector<std::string> order;
    for (const auto& bone : bug->bones()) order.push_back(bone->name());
    EXPECT_THAT(order, testing::ElementsAre("claw", "body", "arm"));
    EXPECT_EQ(boundsOf(*bug, "claw"), (Rectangle{60, 8, 10, 4}));
    EXPECT_EQ(boundsOf(*bug, "arm"), (Rectangle{30, 8, 30, 4}));

    // The motion lasts 1 second and runs once, so after 5 seconds it rests on its last keys.
    bug->play("raise");
    bug->advanceTime(5);
    EXPECT_EQ(boundsOf(*bug, "body"), (Rectangle{110, 0, 20, 20}));
    // The arm's pivot is at 30, 10 and moves to 130, 10 with the root. The claw began 30 to the
    // right of it, so a turn by -90 puts it 30 to 40 above: y from -30 to -20.
    EXPECT_EQ(boundsOf(*bug, "claw"), (Rectangle{128, -30, 4, 10}));
}

// The skin's body has another x as well as another size: 50 - 30 = 20 instead of 50 - 10 = 40.
// Swapping the display on the same bone must therefore bring its own placement along.
TEST_F(Creatures, ASkinReplacesPartsInPlace) {
    const auto bug = build(R"svg(
        <defs><palette id="lean" girth="10"/><palette id="wide" girth="30"/></defs>
        <rig id="bug" palette="lean" skins="fat:wide">
          <rect name="body" x="{50 - girth}" width="{girth}" height="{skin == 'fat' ? 8 : 6}"/>
        </rig>)svg");
    EXPECT_EQ(boundsOf(*bug, "body"), (Rectangle{40, 0, 10, 6}));
    ASSERT_THAT(factory.getTextureNames("bug_fat/"), testing::ElementsAre("bug_fat/body"));
    bug->getBone("body")->setDisplay(factory.getTextureDisplay("bug_fat/body"));
    EXPECT_EQ(boundsOf(*bug, "body"), (Rectangle{20, 0, 30, 8}));
}

// The rig's "fly" replaces the shared one, so the root's 999 must not show up. Its "hurt more"
// adds to the shared "hurt", which keeps its 2 seconds and its company. The pattern wing* matches
// no part here and is no mistake.
TEST_F(Creatures, MotionsAreSharedReplacedExtendedAndPlayedAlong) {
    writeSvg("shared/motions.svg", R"svg(<defs><motion id="common">
        fly 9 loop
          root x 999
        hurt 2 loop with fly
          leg1,wing* x 100
        </motion></defs>)svg");
    const auto bug = build(R"svg(<rig id="bug">
        <rect for="i 1..2" name="leg{i}" width="2" height="2"/><rect name="flash" alpha="0" width="2" height="2"/>
        <motion href="#common">
          fly 1 loop
            leg* y ~10 lag .25    # the second leg trails
          hurt more
            leg2  x 0 40@.125 0
            flash alpha 1
        </motion></rig>)svg");
    const auto flash = bug->getBone("flash")->display()->parent();
    bug->play("fly");
    EXPECT_EQ(flash->alpha(), 0);

    bug->play("hurt");
    bug->advanceTime(0.25);
    // A quarter of the 1 second "fly" puts the first leg at the top of its wave, y 10, while the
    // lag of .25 leaves the second at 0. For "hurt" the same moment is .125 of 2 seconds, the key
    // at which the second leg's x is 40.
    EXPECT_EQ(boundsOf(*bug, "leg1"), (Rectangle{100, 10, 2, 2}));
    EXPECT_EQ(boundsOf(*bug, "leg2"), (Rectangle{40, 0, 2, 2}));
    EXPECT_EQ(flash->alpha(), 1);
}

TEST_F(Creatures, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n<circle name='b' parent='ghost' r='2'/>", ":2: no part is called \"ghost\""},
        {"\n<circle name='b' parent='b' r='2'/>", ":2: \"b\" hangs from itself"},
        {"\n<circle name='a' r='2'/>", ":2: two parts are called \"a\""},
        {"<motion>\nfly fast loop</motion>", ":2: expected"},
        {"<motion>\nfly 1 loop with fly</motion>", ":2: \"fly\" plays along with itself"},
        {"<motion>fly 1 loop\n\na x 0 1@.8 2@.2</motion>", ":3: keys must rise"},
        {"<motion>fly 1 loop\na turn ~5 lag</motion>", ":2: \"lag\" needs a number"},
    };
    for (const auto& [inside, message] : cases) {
        writeSvg("creatures/bug.svg", fmt::format("<rig id='bug'><circle name='a' r='2'/>{}</rig>", inside));
        EXPECT_TRUE(freshBaker().bakeSkeletons().data.rigs.empty()) << inside;
        EXPECT_THAT(problems(), testing::HasSubstr(message));
    }
}

}  // namespace
}  // namespace bake
