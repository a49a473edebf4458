/*
 * Parses small movie libraries into windows and checks which display objects the layers become:
 * buttons, text fields, clipped sprites or pixel-masked ones. Layer names and the movies behind
 * them decide the outcome. Most tests call build, which loads a fresh library and parses one
 * symbol into the shared window, and then look the children up by name. The last test goes all the
 * way from the bytes of an archive to pixels on an offscreen window and a touch on its button.
 */
#include <gmock/gmock.h>

#include "platform/animation/Juggler.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/PixelMaskSprite.h"
#include "platform/display/Stage.h"
#include "platform/system/Engine.h"
#include "platform/system/Window.h"
#include "reel/display/Movie.h"
#include "support/SmallLibrary.h"
#include "ui/ButtonQZ.h"
#include "ui/TextFieldQZ.h"
#include "utils/Locale.h"
#include "utils/ReelParser.h"

namespace korvath {
namespace {

using namespace platform;
using reel::LayerMold;
using reel::test::still;
using testing::ElementsAre;

class ReelParserTest : public testing::Test {
protected:
    ReelParserTest() {
        Locale::init(R"(<locale><localeitem id="UI_BTN_CLOSE_TUTOR">OK</localeitem></locale>)");
        // The same font goes by both names, so a test can tell from fontName which one the parser
        // picked.
        for (const char* name : {"default", "default36"}) BitmapFont::registerFont(BitmapFont::builtIn(), name);
    }

    /// Builds a window of the layers. They may show the movies "button", "plain", "hollow" and "slide".
    void build(const std::string& symbol, std::vector<LayerMold> layers, bool allUntouchable = false) {
        // "button" has a layer for each state, "plain" has an image and a text placeholder but no
        // states, "hollow" has a state without an image, and "slide" moves its dot from x 0 to 100
        // in ten frames. The library is replaced on each call, but the window keeps the children
        // of earlier calls.
        library = reel::test::loadSmallLibrary({
            {.id = symbol, .layers = std::move(layers)},
            {.id = "button",
             .layers = {still("a_over_down", "dot"), still("a_upstate", "bar"), still("a_down", "tile")}},
            {.id = "plain", .layers = {still("face", "tile"), still("ui_al_header_txt_", "bar")}},
            {.id = "hollow", .layers = {{.name = "a_upstate", .keyframes = {{0, 1}}}}},
            {.id = "slide",
             .layers = {{.name = "a", .keyframes = {{0, 10, "dot"}, {10, 1, "dot", {}, 100}}}, still("b", "bar")}},
        });
        ReelParser::parseGraphicsMovie(*library, *window, engine->juggler(), symbol, allUntouchable);
    }

    std::vector<std::string> childNames(const Sprite& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent.children()) names.push_back(child->name());
        return names;
    }

    std::shared_ptr<Engine> engine = std::make_shared<Engine>(400, 300);
    SpritePtr window = engine->stage().emplaceChild<Sprite>();
    std::shared_ptr<reel::Library> library;
};

TEST_F(ReelParserTest, AButtonMovieBecomesALabelledButtonThatAnswersATouch) {
    window->emplaceChild<Sprite>()->setName("earlier");
    // The last argument makes the backdrop untouchable, yet the button must still answer.
    // "btn_image" has a button's name but shows a plain image, so it must not become a button.
    build("mc_ui_ingame", {still("back", "tile"), still("ui_tip_btn_ok", "button", 100, 50), still("btn_image", "dot")},
          true);
    EXPECT_EQ(window->name(), "mc_ui_ingame");
    // New layers go beneath children that the window already had, in the order in which the symbol
    // lists them.
    EXPECT_THAT(childNames(*window), ElementsAre("back", "ui_tip_btn_ok", "btn_image", "earlier"));
    EXPECT_FALSE(window->getChildByName("back")->touchable());
    EXPECT_EQ(window->getChildByName<Button>("btn_image"), nullptr);

    const auto button = window->getChildByName<ButtonQZ>("ui_tip_btn_ok");
    ASSERT_NE(button, nullptr);
    // States are matched by layer name and not by order: "a_over_down" comes first in the movie
    // but supplies the over state, and "a_down" the down state.
    EXPECT_EQ(button->upState(), library->getImageTexture("bar"));
    EXPECT_EQ(button->overState(), library->getImageTexture("dot"));
    EXPECT_EQ(button->downState(), library->getImageTexture("tile"));
    EXPECT_EQ(button->text(), "OK");
    EXPECT_EQ(button->textField()->fontName(), "default36");

    int triggers = 0;
    // The listener sits on the window and not on the button, so the event has to bubble up to be
    // counted.
    window->addEventListener(Tie::none(), Event::TRIGGERED, [&triggers] { ++triggers; });
    // The bar that serves as the up state is 40 by 10, so a button at (100, 50) has its centre at
    // (120, 55).
    engine->touch(0, TouchPhase::Hover, {120, 55});
    EXPECT_EQ(button->scaleX(), 1.01);
    engine->touch(0, TouchPhase::Began, {120, 55});
    engine->touch(0, TouchPhase::Ended, {120, 55});
    EXPECT_EQ(triggers, 1);
}

TEST_F(ReelParserTest, AButtonWithoutStatesShowsItsFirstImageAndOneWithoutAnImageFails) {
    build("window", {still("btn_a", "plain")});
    EXPECT_EQ(window->getChildByName<Button>("btn_a")->upState(), library->getImageTexture("tile"));
    // The up-state layer exists but names no image, so there is nothing to build a button from.
    EXPECT_THROW(build("window", {still("btn_b", "hollow")}), std::exception);
}

TEST_F(ReelParserTest, APlaceholderGetsAFieldOverItsAreaInTheRootSymbolsStyle) {
    // The bar is scaled by 5 about its pivot (20, 5), so its corner lies at 200 - 20 * 5 = 100 and
    // 100 - 5 * 5 = 75, and its size is 200 by 50. The field has to cover exactly that area.
    const LayerMold stretched{
        .name = "ui_al_message_txt_",
        .keyframes = {{.ref = "bar", .x = 200, .y = 100, .scaleX = 5, .scaleY = 5, .pivotX = 20, .pivotY = 5}}};
    build("ui_alert_wait", {stretched, still("nested", "plain")});
    const auto message = ReelParser::getTextField(*window, "ui_al_message_txt_");
    EXPECT_EQ(message->getBounds(window.get()), (Rectangle{100, 75, 200, 50}));
    // The field takes the place of the placeholder's image instead of lying on top of it.
    EXPECT_EQ(message->parent()->numChildren(), 1);
    EXPECT_EQ(message->fontName(), "default36");
    EXPECT_EQ(*message->filter(), *BlurFilter::createDropShadow(2, 0.86, 0x000000, 2, 1, 1));
    // The style follows the root symbol: the field inside "nested" gets its colour because the
    // window is built from "ui_alert_wait".
    EXPECT_EQ(ReelParser::getTextField(*window->getChildByName<Sprite>("nested"), "ui_al_header_txt_")->color(),
              0xE6CB77);
    // A child of that name exists, but it holds a movie and is no placeholder, so the answer is
    // null.
    EXPECT_EQ(ReelParser::getTextField(*window, "nested"), nullptr);

    build("ui_extras", {stretched});
    // The field of the first build is still in the window. The new layers lie beneath it, so the
    // look-up by name meets the new field first.
    const auto unstyled = ReelParser::getTextField(*window, "ui_al_message_txt_");
    EXPECT_EQ(unstyled->fontName(), "default");
    EXPECT_EQ(unstyled->hAlign(), HAlign::Left);
    EXPECT_EQ(unstyled->autoSize(), AutoSize::BothDirections);
    EXPECT_EQ(TextFieldQZ::getBestRegisteredFont("gothic", 36), "minifont");
}

TEST_F(ReelParserTest, OnlyAMaskAboveAMovieClipsIt) {
    // "mask_a" is listed after "a" and so lies above it, while "mask_b" lies below "b" and stays
    // an ordinary visible child.
    build("window",
          {still("mask_b", "tile"), still("a", "slide", 10, 10), still("b", "slide"), still("mask_a", "tile", 15, 10)});
    // The rectangle is in the movie's own coordinates: a mask at x 15 over a movie at x 10 starts
    // at 5, and both share y 10, which gives 0.
    EXPECT_EQ(window->getChildByName<Sprite>("a")->clipRect(), (Rectangle{5, 0, 20, 20}));
    EXPECT_FALSE(window->getChildByName("mask_a")->visible());
    EXPECT_EQ(window->getChildByName<Sprite>("b")->clipRect(), std::nullopt);
    EXPECT_TRUE(window->getChildByName("mask_b")->visible());
}

TEST_F(ReelParserTest, APixelMaskWinsAndItsMovieKeepsPlaying) {
    build("window", {still("a", "slide"), still("mask_a", "tile"), still("mask_pixel_a", "dot", 7, 7)});
    // The pixel mask leaves the window's children and becomes part of the masked sprite, while the
    // plain mask stays behind as a child.
    EXPECT_THAT(childNames(*window), ElementsAre("a", "mask_a"));
    const auto masked = window->getChildByName<PixelMaskSprite>("a");
    // The mask's own place, (7, 7) in the window, is dropped.
    EXPECT_EQ(masked->mask()->position(), Point{});
    // The movie's children arrive in reverse: "slide" lists a before b.
    EXPECT_THAT(childNames(*masked), ElementsAre("b", "a"));
    engine->juggler().advanceTime(0.17);
    // The dot covers 10 units a frame, so x 50 means frame 5 of its ten. The juggler still drives
    // the children after they have moved into the masked sprite.
    EXPECT_EQ(masked->getChildByName("a")->x(), 50);
}

TEST(SceneFromArchive, ASmallArchiveBecomesAWindowOnScreenWhoseButtonAnswersATouch) {
    constexpr std::uint32_t OPAQUE = 0xFF000000, RED = 0xFF0000, BLUE = 0x0000FF, GREY = 0x808080;
    // An atlas of a red and a blue button face and a grey backdrop, and a window that shows them.
    Bitmap sheet(80, 40, OPAQUE | GREY);
    for (int y = 0; y < 40; ++y) {
        // The left half is red above y 20 and blue below, and the right half stays grey. The
        // regions of the atlas below must match these areas.
        for (int x = 0; x < 40; ++x) sheet.setPixel(x, y, OPAQUE | (y < 20 ? RED : BLUE));
    }
    const reel::AtlasMold atlas{"sheet.png",
                                {{"red", {0, 0, 40, 20}}, {"blue", {0, 20, 40, 20}}, {"grey", {40, 0, 40, 40}}}};
    const reel::LibraryMold description{
        .frameRate = 30,
        .movies = {{.id = "ok_button", .layers = {still("ok_upstate", "red"), still("ok_down", "blue")}},
                   {.id = "ui_alert_wait",
                    .layers = {still("back", "grey"), still("ui_al_message_txt_", "grey", 40, 100),
                               still("ui_al_btn_ok", "ok_button", 100, 50)}}},
        .textureGroups = {{.atlases = {atlas}}}};
    const auto bytes = reel::LibraryArchive::write(description, {{"sheet.png", sheet.toPng()}});

    Window screen({.width = 200, .height = 150, .offscreen = true});
    Engine engine(200, 150);
    BitmapFont::registerFont(BitmapFont::builtIn(), "default");
    // Swallows whatever is written to the console while the test runs.
    Console::redirect([](std::string_view) {});
    const auto library = reel::test::loadLibrary(bytes);
    const auto window = engine.stage().emplaceChild<Sprite>();
    ReelParser::parseGraphicsMovie(*library, *window, engine.juggler(), "ui_alert_wait");
    int presses = 0;
    window->addEventListener(Tie::none(), Event::TRIGGERED, [&presses] { ++presses; });

    // The button's face is 40 by 20 and placed at (100, 50), so this is its centre.
    const Point onButton{120, 60};
    const auto colourAt = [&engine](Point point) {
        // Each call takes a new screenshot, so it shows the state after the latest touch. The
        // alpha byte is masked off so that the result compares with the bare colours.
        return engine.screenshot().pixel(static_cast<int>(point.x), static_cast<int>(point.y)) & 0xFFFFFF;
    };
    EXPECT_EQ(colourAt({20, 20}), GREY);
    EXPECT_EQ(colourAt(onButton), RED);
    EXPECT_NE(ReelParser::getTextField(*window, "ui_al_message_txt_"), nullptr);
    engine.touch(0, TouchPhase::Began, onButton);
    EXPECT_EQ(colourAt(onButton), BLUE);
    // Pressing changes the face at once, but the event comes only with the release.
    EXPECT_EQ(presses, 0);
    engine.touch(0, TouchPhase::Ended, onButton);
    EXPECT_EQ(colourAt(onButton), RED);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace korvath
