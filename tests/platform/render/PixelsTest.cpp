/*
 * Renders into an off-screen window and reads single pixels back, so that textures, blending,
 * clips, filters, text and particles are checked by what they leave on a 200 by 200 picture. Tests
 * place a few flat-coloured shapes, then compare points just inside and just outside the expected
 * edges. Each reading takes a new screenshot, so a change to the tree shows in the next one. Some
 * tests also count draw calls, texture bytes or reported GPU errors.
 */
#include <algorithm>
#include <numbers>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/display/BitmapFont.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Image.h"
#include "platform/display/PixelMaskSprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/system/Console.h"
#include "platform/system/Engine.h"
#include "platform/system/Window.h"
#include "support/RedKtx.h"

namespace platform {
namespace {

constexpr std::uint32_t BLACK = 0x000000, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF;
// Bitmap pixels carry alpha in the top byte, while the colours above do not, so it is added where
// a bitmap is filled.
constexpr std::uint32_t OPAQUE = 0xFF000000;

// Compares red, green and blue separately, allowing a difference of 3 for rounding, and ignores
// alpha. With 0x800000 expected, 0x7D0000 matches and 0x7C0000 does not.
MATCHER_P(IsColor, expected, fmt::format("is about {:06X}", expected)) {
    *result_listener << fmt::format("which is {:06X}", arg & WHITE);
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) <= 3;
    });
}

class Pixels : public testing::Test {
protected:
    std::uint32_t at(int x, int y) { return engine.screenshot().pixel(x, y); }

    static std::shared_ptr<Quad> addQuad(Sprite& parent, const Rectangle& area, std::uint32_t color) {
        auto quad = parent.emplaceChild<Quad>(area.width, area.height, color);
        quad->setPosition(area.x, area.y);
        return quad;
    }

    // Comes before the engine, so it is created first and destroyed last; the engine draws with
    // the window's GL context.
    Window window{{.offscreen = true}};
    Engine engine{200, 200};
    Stage& stage = engine.stage();
};

TEST_F(Pixels, ARegionOfAPngIsTurnedAndScaledIntoTheViewport) {
    Bitmap sheet(40, 20, OPAQUE | BLUE);
    for (int y = 0; y < 20; ++y) {
        for (int x = 20; x < 40; ++x) sheet.setPixel(x, y, OPAQUE | (y < 10 ? RED : GREEN));
    }
    const auto whole = Texture::fromBitmap(Bitmap::fromPng(sheet.toPng()), 2);
    // The sheet has scale 2, so this region in points is pixels 20..40 by 0..20: the right half,
    // red above green.
    const auto image = stage.emplaceChild<Image>(Texture::fromTexture(*whole, {10, 0, 10, 10}));
    image->alignPivot();
    image->setPosition(200, 100);
    image->setScale(8);
    image->setRotation(-std::numbers::pi / 2);
    addQuad(engine.overlay(), {0, 0, 5, 5}, WHITE);
    // The stage is shown at half size from x = 50. The image spans 160..240 by 60..140 on the
    // stage, hence 130..170 by 30..70 on the screen, and the viewport cuts it off at x = 150.
    engine.setViewport({50, 0, 100, 100});
    engine.setBackgroundColor(0x202020);

    EXPECT_THAT(at(140, 50), IsColor(RED));  // its top now faces left
    EXPECT_THAT(at(160, 50), IsColor(0x202020)) << "outside the viewport";
    // The overlay is placed in screen coordinates, so the viewport does not move it.
    EXPECT_THAT(at(2, 2), IsColor(WHITE));
    image->setX(100);
    // The image now spans 80..120, and x = 110 lies in its right half, which was the bottom.
    EXPECT_THAT(at(110, 50), IsColor(GREEN));
}

TEST_F(Pixels, BlendModesAndAlphaAreInherited) {
    addQuad(stage, {0, 0, 200, 200}, 0x8080FF);
    const auto layer = stage.emplaceChild<Sprite>();
    layer->emplaceChild<Image>(Texture::fromBitmap(Bitmap(8, 8, 0x80FF8000)));
    layer->setAlpha(0.5);
    // Image and layer are each about half opaque, a quarter together. Red in Normal is 0.25 * 255
    // + 0.75 * 128 = 160, or A0; in Add it is 64 + 128 = 192, or C0. The image has no mode or
    // alpha of its own set, so both come from the layer.
    for (const auto& [mode, color] : {std::pair{BlendMode::Normal, 0xA080BF},
                                      {BlendMode::Add, 0xC0A0FF},
                                      {BlendMode::Multiply, 0x8070BF},
                                      {BlendMode::Screen, 0xA090FF}}) {
        layer->setBlendMode(mode);
        EXPECT_THAT(at(4, 4), IsColor(color));
    }
}

TEST_F(Pixels, ClipsNestAndAMaskShowsOnlyWhereItHasPixels) {
    const auto outer = stage.emplaceChild<Sprite>();
    outer->setClipRect(Rectangle{0, 0, 30, 100});
    outer->setScale(2);
    const auto masked = outer->emplaceChild<PixelMaskSprite>();
    masked->setClipRect(Rectangle{0, 0, 100, 20});
    addQuad(*masked, {0, 0, 100, 100}, RED);
    const auto mask = std::make_shared<Sprite>();
    addQuad(*mask, {0, 0, 10, 100}, BLUE);
    // The mask is solid over 0..10, empty over 10..20 and half opaque from 20 on. Doubled by the
    // outer scale, that is 0..20, 20..40 and from 40 on the screen. Its blue must not show, since
    // only its alpha counts.
    addQuad(*mask, {20, 0, 80, 100}, BLUE)->setAlpha(0.5);
    masked->setMask(mask);

    EXPECT_THAT(at(10, 35), IsColor(RED));
    EXPECT_THAT(at(30, 35), IsColor(BLACK));
    EXPECT_THAT(at(55, 35), IsColor(0x800000));
    // The outer clip ends at 30 * 2 = 60, and the inner one at y = 20 * 2 = 40, so this point and
    // the next each miss one of them.
    EXPECT_THAT(at(65, 35), IsColor(BLACK));
    EXPECT_THAT(at(10, 45), IsColor(BLACK));
}

TEST_F(Pixels, FiltersSpreadTheShapeAndFollowItsChanges) {
    const auto object = stage.emplaceChild<Sprite>();
    const auto body = addQuad(*object, {50, 50, 40, 40}, RED);

    object->setFilter(BlurFilter::createGlow(GREEN, 6, 2, 1));
    EXPECT_THAT(at(70, 70), IsColor(RED));
    EXPECT_THAT(at(48, 70), IsColor(GREEN));
    EXPECT_THAT(at(35, 70), IsColor(BLACK));
    // The left edge moves from 50 to 37, so the point that was 15 px away is now 2 px from the
    // shape. It turns green only if the glow is made anew after a change inside the object.
    body->setX(37);
    EXPECT_THAT(at(35, 70), IsColor(GREEN));

    object->setFilter(BlurFilter::createOutline(BLUE, 6));
    EXPECT_THAT(at(37, 70), IsColor(RED));
    EXPECT_THAT(at(36, 70), IsColor(BLUE));
    // The outline was made for an earlier reading, so this frame draws object and outline in a
    // single call.
    EXPECT_EQ(engine.drawCalls(), 1);

    object->setFilter(BlurFilter::createDropShadow(30, std::numbers::pi / 2, BLUE, 0.5, 1, 0.5));
    // The shadow is moved 30 px straight down, to 80..120, so it shows below the body's end at 90,
    // at half strength.
    EXPECT_THAT(at(60, 105), IsColor(0x000080));
    EXPECT_THAT(at(60, 45), IsColor(BLACK));

    object->setFilter(std::make_shared<BlurFilter>(4, 0));
    // Blurred across but not down: the pixel at the left edge keeps about half its red, while two
    // pixels above the body nothing spreads.
    EXPECT_NEAR(at(37, 70) >> 16 & 0xFF, 135, 10);
    EXPECT_THAT(at(57, 48), IsColor(BLACK));
}

TEST_F(Pixels, ThirtyGlowingImagesShareOnePictureAndTwoDrawCalls) {
    const auto texture = Texture::fromBitmap(Bitmap(6, 6, OPAQUE | RED));
    for (int i = 0; i < 30; ++i) {
        const auto bullet = stage.emplaceChild<Image>(texture);
        bullet->setPosition(10 + i % 6 * 30, 10 + i / 6 * 30);
        bullet->setFilter(BlurFilter::createGlow(GREEN, 4, 1, 1));
    }
    engine.draw();
    // The first frame spends three calls on making the glow and two on the stage. A later frame
    // needs only the two, even with one image turned, so a turn does not need a new glow.
    EXPECT_EQ(engine.drawCalls(), 3 + 2);
    stage.getChildAt(7)->setRotation(1);
    engine.draw();
    EXPECT_EQ(engine.drawCalls(), 2);
}

TEST_F(Pixels, BatchingNeverReordersWhatOverlaps) {
    addQuad(stage, {0, 0, 50, 50}, RED);
    stage.emplaceChild<Image>(Texture::fromBitmap(Bitmap(50, 50, OPAQUE | GREEN)));
    // Drawing both quads in one batch would save a call, but would put this one under the image
    // that it must cover.
    addQuad(stage, {25, 0, 50, 50}, BLUE);
    EXPECT_THAT(at(10, 10), IsColor(GREEN));
    EXPECT_THAT(at(40, 10), IsColor(BLUE));
}

TEST_F(Pixels, AFlattenedSpriteMovesAndFadesButKeepsItsContent) {
    const auto popUp = stage.emplaceChild<Sprite>();
    const auto content = addQuad(*popUp, {0, 0, 20, 20}, RED);
    popUp->flatten();
    // A frame is drawn before the colour changes, so the old red is what has been kept. Position
    // and alpha still apply to the kept picture, and unflattening brings out the green.
    engine.draw();
    content->setColor(GREEN);
    popUp->setX(100);
    popUp->setAlpha(0.5);
    EXPECT_THAT(at(110, 10), IsColor(0x800000));
    popUp->unflatten();
    EXPECT_THAT(at(110, 10), IsColor(0x008000));
}

TEST_F(Pixels, TextInAnUnknownFontIsInkedInItsColourWithinItsBounds) {
    const auto field = stage.emplaceChild<TextField>(200, 200, "Hill", "missing", 60, GREEN);
    const Bitmap picture = engine.screenshot();
    int inked = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixel(x, y) == (OPAQUE | BLACK)) continue;
            // Pixels are tested at their centres, hence the halves. Faint edge pixels must lie
            // within the bounds too, whereas only those in the full colour are counted as ink.
            ASSERT_TRUE(field->textBounds().contains({x + 0.5, y + 0.5}));
            inked += picture.pixel(x, y) == (OPAQUE | GREEN);
        }
    }
    EXPECT_GT(inked, 600);
}

TEST_F(Pixels, BitmapTextIsCutFromItsSheetTintedAndSetLineByLine) {
    // "a" is the white half of the sheet, "b" the orange one; "a" advances two pixels past its glyph.
    Bitmap sheet(20, 10, OPAQUE | WHITE);
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 20; ++x) sheet.setPixel(x, y, OPAQUE | 0xFF8000);
    }
    BitmapFont::registerFont(std::make_shared<BitmapFont>(Texture::fromBitmap(sheet), R"(<font>
        <info face="halves" size="10"/><common lineHeight="10"/><chars>
        <char id="97" x="0" y="0" width="10" height="10" xadvance="12"/>
        <char id="98" x="10" y="0" width="10" height="10" xadvance="10"/></chars></font>)"));
    const auto field = stage.emplaceChild<TextField>(50, 20, "ab\nb", "halves", TextField::NATIVE_SIZE, 0x00FFFF);
    field->setHAlign(HAlign::Left);
    field->setVAlign(VAlign::Top);
    field->setPosition(20, 30);
    // At scale 2 from (20, 30), "a" covers 20..40; its advance of 12 starts "b" at 44, which
    // leaves a gap of four pixels. The second line begins at y = 50.
    field->setScale(2);

    EXPECT_THAT(at(30, 40), IsColor(0x00FFFF));
    EXPECT_THAT(at(42, 40), IsColor(BLACK));
    // The tint multiplies each channel: 0xFF8000 by 0x00FFFF leaves 0x008000.
    EXPECT_THAT(at(54, 40), IsColor(0x008000));
    EXPECT_THAT(at(30, 60), IsColor(0x008000));
    EXPECT_THAT(at(54, 60), IsColor(BLACK));
    // Registered fonts outlive the test, so they are removed here.
    BitmapFont::unregisterAll();
}

TEST_F(Pixels, ParticlesAddTheirColourAtTheEmitter) {
    addQuad(stage, {0, 0, 200, 200}, BLUE);
    const EmitterConfig::Color red{{{1}, {0}, {0}, {1}}};
    const auto sparks = stage.emplaceChild<ParticleSystem>(EmitterConfig{.maxParticles = 10,
                                                                         .sourcePosition = {60, 40},
                                                                         .lifespan = {1},
                                                                         .startSize = {20},
                                                                         .finishSize = {20},
                                                                         .startColor = red,
                                                                         .finishColor = red},
                                                           Texture::fromBitmap(Bitmap(4, 4, OPAQUE | WHITE)));
    sparks->start();
    // Ten particles living one second make ten a second, so at least one is out by now. Its 20 px
    // are centred on (60, 40) and cover 50..70 by 30..50.
    sparks->advanceTime(0.15);
    EXPECT_THAT(at(52, 48), IsColor(RED | BLUE));
    EXPECT_THAT(at(48, 40), IsColor(BLUE));
}

TEST_F(Pixels, ACompressedTextureIsDrawnAndADamagedFileRefused) {
    const auto ktx = test::redKtx();
    // A scale of 0.1 draws each texel 10 units wide, which brings the point read below inside a
    // small texture.
    stage.emplaceChild<Image>(Texture::fromCompressed(ktx, 0.1));
    EXPECT_THAT(at(30, 30), IsColor(RED));

    const std::string png = Bitmap(8, 8).toPng();
    // Each shorter prefix has to be refused, from the empty one to the file without its last byte.
    for (std::size_t length = 0; length < ktx.size(); ++length) {
        EXPECT_THROW(Texture::fromCompressed(ktx.substr(0, length)), std::runtime_error);
    }
    // The closing chunk of a PNG takes 12 bytes, so the cut also reaches into what comes before
    // it.
    EXPECT_THROW(Bitmap::fromPng(png.substr(0, png.size() - 20)), std::runtime_error);
}

TEST_F(Pixels, AFrameNamesWhatGlFlaggedOnlyWhileTheEngineChecks) {
    std::vector<std::string> lines;
    Console::redirect([&](std::string_view line) { lines.emplace_back(line); });
    engine.screenshot();
    constexpr GLenum NO_CAPABILITY = 0;
    // Raises GL_INVALID_ENUM. GL keeps the flag until someone asks for it, so it outlasts the
    // frame drawn without checks.
    glEnable(NO_CAPABILITY);
    engine.screenshot();
    EXPECT_THAT(lines, testing::IsEmpty());

    engine.setChecksGpuErrors(true);
    engine.screenshot();
    // Reading the flag clears it, so a second frame adds no second line.
    engine.screenshot();
    EXPECT_THAT(lines, testing::ElementsAre("GPU error after drawing a frame: GL_INVALID_ENUM"));
    // The lambda refers to the local list and must not stay installed after this test.
    Console::redirect({});
}

TEST_F(Pixels, ADisposedSheetFreesItsPixelsAtOnceAndWhatIsCutFromItDrawsNothing) {
    // Four bytes for each of the 40 by 20 pixels: 3200.
    constexpr std::size_t SHEET_BYTES = 40 * 20 * 4;
    const auto whole = Texture::fromBitmap(Bitmap(40, 20, OPAQUE | RED));
    const auto part = Texture::fromTexture(*whole, {0, 0, 20, 20});
    stage.emplaceChild<Image>(part)->setScale(4);
    engine.setBackgroundColor(BLUE);
    EXPECT_THAT(at(30, 30), IsColor(RED));

    // Taken after a frame, so whatever drawing itself allocates is already in the total.
    const std::size_t drawn = Texture::totalBytes();
    whole->dispose();
    // The part still exists and is still on the stage, yet it does not keep the sheet's pixels
    // alive.
    EXPECT_EQ(Texture::totalBytes(), drawn - SHEET_BYTES);
    EXPECT_THAT(at(30, 30), IsColor(BLUE));
    part->dispose();
    // The part never had pixels of its own, so disposing it must not subtract them a second time.
    EXPECT_EQ(Texture::totalBytes(), drawn - SHEET_BYTES);
}

}  // namespace
}  // namespace platform
