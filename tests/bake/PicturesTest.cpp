/*
 * Follows pictures from their SVG source to what the game gets from the baked archive. Formulas
 * and the packer are tested alone; the other tests write sources into a content folder, bake them,
 * and look at bounds, children, frames, glyphs or screen pixels. Caching is checked by baking
 * again and counting what was drawn. The last test feeds in faulty sources and expects a located
 * message while the sound symbols survive.
 */
#include "Bakery.h"
#include "bake/base/Scope.h"
#include "bake/pictures/Packer.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/system/Engine.h"
#include "platform/system/Window.h"
#include "reel/display/Movie.h"

namespace bake {
namespace {

using platform::Point;
using platform::Rectangle;
using testing::HasSubstr;

using Pictures = Bakery;

// Comparisons give 1 or 0, angles are in degrees, and a name may contain a hyphen, so font-size is
// one parameter and no subtraction. The text after a bar is used when the formula lacks a
// parameter: gap is not set, so "gap * 2|4" gives 4, while "w|1" gives the 10 that w has.
TEST(Formulas, AreWorkedOut) {
    Scope scope;
    scope.set({{"w", "10"}, {"who", "cid"}, {"font-size", "big"}});
    const std::pair<const char*, const char*> cases[] = {
        {"{w - 2 * 3 - 1} {-(w + 2) / 8} {w % 4}", "3 -1.5 2"},
        {"{w > 5 && who == 'cid'}{w < 5 || who != 'cid'}{!w}", "100"},
        {"{w >= 10 ? who : 'none'}", "cid"},
        {"{cos(90)} {max(1, w, 3)} {floor(w / 3)}", "0 10 3"},
        {"{w / 2:02} {font-size} {tint|#fff} {w|1} {gap * 2|4}", "05 big #fff 10 4"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(scope.substitute(text, {}), value);
    // Unfinished formulas, arithmetic on words, division by zero and unknown names must throw
    // rather than leave some text in the picture.
    for (const auto* text : {"{w", "{w +}", "{who * 2}", "{w / 0}", "{nope(1)}", "{w 2}", "{missing}"}) {
        EXPECT_THROW(scope.substitute(text, {}), SourceError) << text;
    }
}

// Heights fall from 60 to 4 while the widths jump about between 5 and 54; the first piece is 25 by
// 60. A piece that finds no room is skipped, since a later, lower one may still fit.
TEST(Packing, IsTightAndNeverOverlaps) {
    Packer packer(256, 256);
    std::vector<Rectangle> placed;
    double used = 0;
    for (int height = 60; height > 3; --height) {
        const auto area = packer.place(5 + height * 37 % 50, height);
        if (!area) continue;
        const Rectangle taken(area->x, area->y, area->width, area->height);
        for (const auto& other : placed) ASSERT_FALSE(taken.intersects(other));
        placed.push_back(taken);
        used += taken.width * taken.height;
    }
    EXPECT_LE(std::max(packer.width(), packer.height()), 256);
    // Measured against the size the packer reports after the last piece, which may be less than
    // the 256 by 256 it was allowed.
    EXPECT_GT(used / (packer.width() * packer.height()), 0.85);
    // One pixel wider than the limit has to be refused, not clipped.
    EXPECT_FALSE(packer.place(257, 1));
}

// The bounds stay in drawing units whatever the resolution: at res 2 a width of 30 takes 60 pixels
// but is still 30 wide. A frame replaces the ink as the bounds, even where it is empty.
TEST_F(Pictures, AreCutToTheirInkOrFrameAndPlacedByTheirOrigin) {
    writeSvg("ui/a.svg", R"svg(
        <rect id="ink" x="-10" y="5" width="30" height="20"/>
        <rect id="framed" frame="-20 0 64 48" width="30" height="20"/>
        <rect id="fine" res="2" x="-10" y="5" width="30" height="20"/>
        <rect id="soft" res=".25" x="-8" y="4" width="40" height="20"/>
        <rect id="haze" width="400" height="400" filter="blur(30px)"/>)svg");
    const auto library = load();
    EXPECT_EQ(library->createSprite("ink")->bounds(), (Rectangle{-10, 5, 30, 20}));
    EXPECT_EQ(library->createSprite("framed")->bounds(), (Rectangle{-20, 0, 64, 48}));
    EXPECT_EQ(library->createSprite("fine")->bounds(), (Rectangle{-10, 5, 30, 20}));
    EXPECT_EQ(library->getImageTexture("fine")->pixelSize().x, 60);
    EXPECT_EQ(library->createMovie("soft")->bounds(), (Rectangle{-8, 4, 40, 20}));
    EXPECT_LT(library->createSprite("haze")->bounds().x, -50) << "the first margin must not cut a wide blur off";
}

// Each source fills its own 10 pixel square of a 50 by 10 screen, so that one pixel in a square
// tells which value won. Expected colours are written as alpha, red, green, blue.
TEST_F(Pictures, ComposeAcrossFilesAndReachTheScreen) {
    writeSvg("shared/kit.svg", R"svg(<defs>
        <palette id="warm" paint="#f00"/>
        <linearGradient id="flat"><stop stop-color="{paint}"/></linearGradient>
        <g id="tile" palette="warm" n="1"><rect width="10" height="10" fill="url(#flat)"/><slot/></g>
        <rect id="dot" width="4" height="4" fill="#000"/>
    </defs>)svg");
    // This file lies in the same folder as the picture that uses the dot, and so must win over the
    // black dot in the shared folder. Its fill also needs the caller's n: with "f" it becomes
    // #0f0.
    writeSvg("ui/near.svg", R"svg(<defs><rect id="dot" width="4" height="4" fill="#0{n}0"/></defs>)svg");
    writeSvg("creatures/bug.svg", R"svg(
        <defs><palette id="pale" hide="#fff"/><palette id="ill" hide="#ff0"/></defs>
        <rig id="bug" palette="pale"><rect name="body" width="10" height="10" fill="{hide}"/></rig>)svg");
    writeSvg("ui/a.svg", R"svg(<g id="row">
        <use href="#tile"/>
        <use href="#tile" x="10" paint="#00f" n="f"><use href="#dot"/></use>
        <use for="i 2..3" if="{i != 3}" href="#bug" x="{i * 10}" palette="ill"/>
        <use href="bug#body" x="40" hide="#0ff"/>
    </g>)svg");
    platform::Window window({.width = 50, .height = 10, .offscreen = true});
    platform::Engine engine(50, 10);
    engine.stage().addChild(load()->createSprite("row"));

    const auto screen = engine.screenshot();
    EXPECT_EQ(screen.pixel(5, 5), 0xFFFF0000) << "the component's own palette";
    EXPECT_EQ(screen.pixel(17, 7), 0xFF0000FF) << "a parameter reaches a gradient";
    EXPECT_EQ(screen.pixel(11, 1), 0xFF00FF00) << "the slot holds the dot of the nearest folder";
    EXPECT_EQ(screen.pixel(25, 5), 0xFFFFFF00) << "a rig in a palette from its own file";
    // The loop runs for 2 and 3, but the condition drops 3, so the square from x 30 shows the
    // background.
    EXPECT_EQ(screen.pixel(35, 5), 0xFF000000) << "the round that is left out";
    EXPECT_EQ(screen.pixel(45, 5), 0xFF00FFFF);
}

// A named element becomes a child of its own. Neighbours without a name are drawn into one
// nameless child, here the two rectangles that together measure 200 by 50.
TEST_F(Pictures, NamesMakeTheChildrenOfAWindow) {
    writeSvg("ui/a.svg", R"svg(
        <rect id="lamp" x="-5" y="-10" width="10" height="10"/>
        <g id="window">
          <rect width="100" height="50"/><rect x="100" width="100" height="50"/>
          <g x="20" y="30" scale="2">
            <rect name="big" x="5" width="10" height="6"/>
            <g name="bar" y="20"><rect name="fill" pivot="left" width="20" height="4"/></g>
          </g>
          <box name="txt_title" x="7" y="8" width="90" height="30"/>
          <button name="btn_ok" x="150" y="90" states="lock"><rect x="-20" y="-10" width="40" height="20"/></button>
          <clip name="holder" x="3" y="4"/>
          <place name="placed" symbol="lamp" x="60" y="70" scale="2 -1"/>
        </g>)svg");
    const auto library = load();
    const auto window = library->createMovie("window");
    // Bounds and positions are in the window's coordinates. "big" starts at 20 + 2 * 5 = 30 and is
    // positioned by its centre, whereas the group "bar" keeps its origin. "placed" doubles the
    // lamp's width and flips it, so it spans 70 to 80 instead of 60 to 70.
    const struct {
        const char* name;
        Rectangle bounds;
        Point position;
    } children[] = {
        {"", {0, 0, 200, 50}, {100, 25}},         {"big", {30, 30, 20, 12}, {40, 36}},
        {"bar", {20, 70, 40, 8}, {20, 70}},       {"txt_title", {7, 8, 90, 30}, {7, 8}},
        {"btn_ok", {130, 80, 40, 20}, {150, 90}}, {"holder", {3, 4, 0, 0}, {3, 4}},
        {"placed", {50, 70, 20, 10}, {60, 70}},
    };
    // Stops the test on a wrong count, as the loop below fetches children by index. Their order
    // must be that of the source.
    ASSERT_EQ(window->numChildren(), std::ssize(children));
    for (int i = 0; const auto& [name, bounds, position] : children) {
        const auto& child = *window->getChildAt(i++);
        EXPECT_EQ(child.name(), name);
        EXPECT_EQ(child.bounds(), bounds) << name;
        EXPECT_EQ(child.position(), position) << name;
    }
    // The group's scale of 2 has gone into the child's size, which leaves its own scale free for
    // the game.
    EXPECT_EQ(window->getChildByName("big")->scaleX(), 1);
    // The left pivot is halfway down the left edge: half of 4, doubled by the group's scale, gives
    // 4.
    EXPECT_EQ(window->getChildByName<reel::Movie>("bar")->getChildByName("fill")->position(), (Point{0, 4}));
    const auto button = window->getChildByName<reel::Movie>("btn_ok");
    // The normal state comes without being asked for; only "lock" is listed in the source.
    EXPECT_TRUE(button->getChildByName("state_upstate") && button->getChildByName("state_lock"));
    EXPECT_EQ(button->numChildren(), 2);
}

// The hand turns evenly once in 2 seconds while its x swings by 8 around its resting place. A
// quarter through, the angle is half of pi and x is 10 + 8 = 18.
TEST_F(Pictures, AMovieFollowsItsMotion) {
    writeSvg("ui/a.svg", R"svg(<g id="gauge">
        <rect name="dial" alpha=".5" width="20" height="20"/>
        <rect name="hand" pivot="10 10" x="10" y="9" width="10" height="2"/>
        <motion>
          spin 2 loop
            hand turn 0 360 linear  x ~8
        </motion></g>)svg");
    const auto library = load();
    const auto gauge = library->createMovie("gauge");
    EXPECT_EQ(gauge->numFrames() / gauge->frameRate(), 2);
    for (int frame = 0; frame < gauge->numFrames(); ++frame) {
        gauge->goTo(frame);
        const double angle = 2 * std::numbers::pi * frame / gauge->numFrames();
        ASSERT_NEAR(gauge->getChildByName("hand")->skewX(), angle, 0.01);
        ASSERT_NEAR(gauge->getChildByName("hand")->x(), 10 + 8 * std::sin(angle), 0.15);
        // The dial is not mentioned in the motion, and must still be there with its own alpha on
        // each frame.
        ASSERT_TRUE(gauge->getChildByName("dial")->visible());
        ASSERT_EQ(gauge->getChildByName("dial")->alpha(), 0.5);
    }
}

// The characters are listed by their hexadecimal codes: space, <, H, g and the closing quote. Any
// other one, such as A, has no glyph.
TEST_F(Pictures, AFontsGlyphsStandOnItsBaseLine) {
    writeSvg("ui/a.svg",
             R"svg(<font id="plain" size="100" characters="20 3C 48 67 2019"><text>{char}</text></font>)svg");
    const auto library = load();
    const platform::BitmapFont font(library->getImageTexture("plain"), baker->bakeLibrary(UI).fonts.at("plain"));
    // The lower edge of the ink, measured from the top of the line. It is only for characters that
    // the font has, because a missing glyph is null.
    const auto bottomOf = [&](char32_t character) {
        return font.glyph(character)->offset.y + font.glyph(character)->texture->height();
    };
    // At size 100 the base line is about 94 down. H stands on it, g has to reach below it, and the
    // quote must end higher than the < sign.
    EXPECT_NEAR(bottomOf('H'), 94, 1);
    EXPECT_GT(bottomOf('g'), bottomOf('H') + 10);
    EXPECT_LT(bottomOf(U'’'), bottomOf('<'));
    EXPECT_GT(font.glyph('H')->advance, font.glyph('H')->texture->width());
    EXPECT_GT(font.glyph(' ')->advance, 10);
    EXPECT_EQ(font.glyph('A'), nullptr);
}

// Equal sources must give equal bytes, whether the pictures come from an empty cache or a filled
// one.
TEST_F(Pictures, OnlyWhatChangedIsDrawnAgainAndTheBytesAreAlwaysTheSame) {
    const auto paint = [&](const std::string& color) {
        writeSvg("shared/a.svg",
                 "<defs><linearGradient id='p'><stop stop-color='" + color + "'/></linearGradient></defs>");
    };
    paint("red");
    writeSvg("ui/a.svg", R"svg(
        <circle for="r 1..20" id="dot{r}" r="{r}"/><circle id="painted" r="9" fill="url(#p)"/>
        <circle id="twin" cx="30" r="20"/>)svg");
    const auto first = freshBaker().bakeLibrary(UI).archive;
    EXPECT_TRUE(freshBaker("another-cache").bakeLibrary(UI).archive == first);
    EXPECT_TRUE(freshBaker().bakeLibrary(UI).archive == first);
    // The first bake filled this cache, and the baker asked here is the third one, made after
    // that.
    EXPECT_EQ(baker->drawnCount(), 0);

    // Only the shared gradient's file changes. The painted circle's own source stays the same, so
    // the cache has to notice the change through the reference.
    paint("blue");
    EXPECT_FALSE(freshBaker().bakeLibrary(UI).archive == first);
    EXPECT_EQ(baker->drawnCount(), 2) << "the picture and its page";

    const auto library = load();
    // The twin is the circle of radius 20 drawn 30 further right. Both are cut to their ink, which
    // makes them equal, and so they share one region of the page.
    EXPECT_EQ(library->getImageTexture("twin")->patches().at(0).region,
              library->getImageTexture("dot20")->patches().at(0).region);
}

// The good symbol has a file of its own, and just the faulty file is rewritten for each case. One
// case takes the same id, which must not push the good symbol out of the archive.
TEST_F(Pictures, AMistakeIsReportedWithItsLineAndSparesTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='a'>\n<rect</g>", "ui/bad.svg:2: "},
        {"<g id='a'>\n\n<use href='#ghost'/></g>", "ui/bad.svg:3: nothing is called \"#ghost\""},
        {"\n<circle id='a' r='{size}'/>", "ui/bad.svg:2: there is no parameter \"size\""},
        {"\n<g id='a'><use href='#a'/><use href='#a'/></g>", "ui/bad.svg:2: \"#a\" refers to itself"},
        {"<palette id='p' palette='q'/><palette id='q' palette='p'/><g id='a' palette='p'/>", "refers to itself"},
        {"\n<g id='a'><place symbol='a'/></g>", "ui/bad.svg:2: \"a\" places itself"},
        {"\n<g id='a'><place symbol='ghost'/></g>", "ui/bad.svg:2: this archive has no symbol \"ghost\""},
        {"\n<circle id='a' r='5' fill='none'/>", "ui/bad.svg:2: this draws nothing"},
        {"\n<rect id='a' width='3000' height='2'/>", "ui/bad.svg:2: the picture is 3000 x 2"},
        {"\n<circle id='good' r='1'/>", "\"good\" is already a symbol"},
        {"\n<circle r='1'/>", "ui/bad.svg:2: <circle> needs an id"},
        {"<g id='a'><circle name='b' r='5'/><motion>\nm 1 loop\n  c x 1</motion></g>",
         "ui/bad.svg:3: no part is called"},
    };
    writeSvg("ui/good.svg", "<circle id='good' r='5'/>");
    for (const auto& [source, message] : cases) {
        // The wrapper adds no line break, so line numbers in the messages count from the start of
        // the case's text.
        writeSvg("ui/bad.svg", source);
        EXPECT_THAT(freshBaker().bakeLibrary(UI).symbols, testing::Contains("good")) << source;
        EXPECT_THAT(problems(), HasSubstr(message));
    }
}

}  // namespace
}  // namespace bake
