/*
 * Checks how molds are read from JSON and written back as JSON or XML, and what is worked out from
 * them: the labels of each frame, the texture group for a scale, and the scale and suffix in a
 * file name. Each test builds its molds in place from literals, so none depends on another.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "reel/mold/Files.h"
#include "reel/mold/LibraryMold.h"

namespace reel {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Molds, ADescriptionSurvivesReadingAndWriting) {
    const auto description = json::parse(R"({"frameRate": 24, "md5": "abc",
        "movies": [{"id": "mc", "layers": [{"name": "body", "flipbook": true, "keyframes": [
            {"index": 0, "duration": 3, "ref": "dot", "loc": [1, 2], "scale": [3, 4], "skew": [5, 6], "pivot": [7, 8],
             "alpha": 0.5, "visible": false, "tweened": false, "ease": -1},
            {"index": 3, "duration": 2, "label": "gone"}]}]}],
        "textureGroups": [{"scaleFactor": 2, "atlases": [{"file": "a@2x.png", "textures": [
            {"symbol": "dot", "rect": [1, 2, 3, 4], "origin": [0.123456, 6]}]}]}]})");
    // Compares parsed values, so the order of keys is free. The origin 0.123456 comes back whole,
    // unlike a keyframe's loc, which is written to four places.
    EXPECT_EQ(LibraryMold::fromJSON(description).toJSON(), description);
}

TEST(Molds, ReadingIsLenientWhereTheFormatIs) {
    const auto layer = LayerMold::fromJSON(json::parse(
        R"({"name": "a", "flipbook": false, "keyframes": [{"index": 2.7, "duration": 1, "ref": null, "loc": [1, 2, 3]}]})"));
    // Given as false, the field still makes a flipbook. Likewise 2.7 is cut to 2, a null ref
    // counts as none, and the third number of loc is ignored.
    EXPECT_TRUE(layer.flipbook);
    EXPECT_EQ(layer.keyframes[0].index, 2);
    EXPECT_TRUE(layer.keyframes[0].isEmpty());
    EXPECT_EQ(layer.keyframes[0].y, 2);
}

TEST(Molds, ErrorsNameTheField) {
    for (const auto& [text, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"({"index": 1})", R"(Required field 'duration' not present in {"index":1})"},
             {R"({"index": "1", "duration": 1})", "Field 'index' must be a number"},
             {R"({"index": 1e30, "duration": 1})", "Field 'index' must be a 32-bit number"},
             {R"({"index": 1, "duration": 1, "loc": [1]})", "Field 'loc' must be a list of 2 numbers"}}) {
        EXPECT_THAT([text = text] { KeyframeMold::fromJSON(json::parse(text)); },
                    ThrowsMessage<std::runtime_error>(StrEq(message)));
    }
}

TEST(Molds, KeyframesWriteRoundedDifferencesFromTheDefaults) {
    const KeyframeMold keyframe{.duration = 4, .ref = "dot", .x = 1.23456, .alpha = 0.5};
    // Fields left at their defaults are dropped, except index, which is written even at 0.
    EXPECT_EQ(keyframe.toJSON(),
              json::parse(R"({"index":0, "duration":4, "ref":"dot", "loc":[1.2346,0], "alpha":0.5})"));

    pugi::xml_document document;
    MovieMold{.id = "mc", .layers = {{.name = "a", .keyframes = {keyframe}}}}.scale(2).toXML(document);
    std::ostringstream xml;
    document.print(xml, "", pugi::format_raw);
    // The expected 2.4692 is twice the rounded 1.2346; 2.46912 rounded to four places would be
    // 2.4691. The text is compared whole, so the order of the attributes counts.
    EXPECT_EQ(
        xml.str(),
        R"(<movie name="mc"><layer name="a"><kf alpha="0.5" duration="4" loc="2.4692,0" ref="dot"/></layer></movie>)");
}

TEST(Molds, LoopLabelsComeBeforeKeyframeLabels) {
    MovieMold still{.layers = {{.keyframes = {{.label = "only"}}}}};
    still.fillLabels();
    EXPECT_THAT(still.labels, ElementsAre(ElementsAre(MovieMold::FIRST_FRAME, MovieMold::LAST_FRAME, "only")));

    // Two keyframes of two frames each make frames 0 to 3, so the last label falls on frame 3, and
    // frame 1 has none.
    MovieMold run{.layers = {{.keyframes = {{.duration = 2}, {.index = 2, .duration = 2, .label = "mid"}}}}};
    run.fillLabels();
    EXPECT_THAT(run.labels, ElementsAre(ElementsAre(MovieMold::FIRST_FRAME), IsEmpty(), ElementsAre("mid"),
                                        ElementsAre(MovieMold::LAST_FRAME)));
}

TEST(Molds, TheBestTextureGroupIsTheLargestThatIsNotTooLarge) {
    LibraryMold library;
    EXPECT_EQ(library.bestTextureGroupForScaleFactor(1), nullptr);
    library.textureGroups = {{.scaleFactor = 4}, {.scaleFactor = 2}};
    // When every group is too large the smallest one serves: 1 gives 2. Otherwise 3 gives 2, and 9
    // gives 4.
    for (const auto& [wanted, chosen] : {std::pair{1, 2}, {2, 2}, {3, 2}, {4, 4}, {9, 4}}) {
        EXPECT_EQ(library.bestTextureGroupForScaleFactor(wanted)->scaleFactor, chosen) << wanted;
    }
}

TEST(Molds, FileNamesGiveScaleAndSuffix) {
    // The scale counts only right before the last suffix of the file's own name, not in a
    // folder's, and 0 reads as 1.
    for (const auto& [file, scale] : {std::pair{"a@2x.png", 2},
                                      {"dir/a@12x.png", 12},
                                      {"a.png", 1},
                                      {"a@2x.b.png", 1},
                                      {"a@x.png", 1},
                                      {"a@0x.png", 1},
                                      {"a@2x/b.png", 1}}) {
        EXPECT_EQ(AtlasMold::extractScaleFactor(file), scale) << file;
    }
    EXPECT_EQ(Files::getDotSuffix("a.b.PNG?v=2"), "png");
    EXPECT_EQ(Files::getDotSuffix("plain"), "");
}

}  // namespace
}  // namespace reel
