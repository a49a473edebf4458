/*
 * Packs small libraries into ZIP archives, loads them and checks that each ends either in a
 * library whose symbols can be made or in a failure with a clear message. Tests start from a sound
 * description, change the mold, the JSON or the bytes, and pack the result with writeZip() or
 * LibraryArchive::write(). failureOf() then waits for the loader's future and turns its outcome
 * into text. The last test sends thousands of archives from Mutator down the same path and plays
 * the movies of those that load.
 */
#include <fstream>
#include <random>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/display/Image.h"
#include "reel/display/Movie.h"
#include "support/RedKtx.h"
#include "support/SmallLibrary.h"

namespace reel {
namespace {

using platform::Tie;
using test::smallAtlas;
using test::smallLibrary;
using test::still;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// The one version that the loader accepts.
const ZipEntry VERSION{"version", "2"};

ZipEntry described(const LibraryMold& library) {
    return {"library.json", library.toJSON().dump()};
}

// For cases in which only the movies are at fault: the version, the description and the atlas are
// all in place.
std::string archiveOf(std::vector<MovieMold> movies) {
    return LibraryArchive::write(smallLibrary(std::move(movies)), {smallAtlas()});
}

/// Spoils the stored picture of `atlas` inside `archive`, so that its checksum no longer matches.
std::string damagedAt(std::string archive, const ZipEntry& atlas) {
    // Works only while the picture lies in the archive uncompressed. Otherwise the throw stops the
    // test, which would go on with an undamaged archive.
    const auto stored = archive.find(atlas.bytes);
    if (stored == std::string::npos) throw std::logic_error("The picture is not stored as it is");
    // Flipping bits with a mask other than zero changes the byte whatever it was. The middle of
    // the picture is hit, so the ZIP's own structure stays intact.
    archive[stored + atlas.bytes.size() / 2] ^= 0x55;
    return archive;
}

// Gives "pending" when the wait runs out, "loaded" on success and the failure's message otherwise,
// so that one text comparison covers all three.
std::string failureOf(const FuturePtr& future) {
    if (!test::await(*future)) return "pending";
    return future->isFailure() ? std::any_cast<Future::Failure>(future->result()).what() : "loaded";
}

class LibraryLoaderTest : public testing::Test {
protected:
    LibraryLoaderTest() {
        platform::Console::redirect([](std::string_view) {});
    }

    std::shared_ptr<LibraryLoader> loader = std::make_shared<LibraryLoader>();
};

TEST_F(LibraryLoaderTest, LoadsAFileWithProgressAndHandsOnUnknownEntries) {
    // The process id keeps test runs that share the folder apart.
    const auto path = fmt::format("{}library-{}.zip", testing::TempDir(), getpid());
    // The description and the version come last, so the loader must not count on meeting them
    // before the atlas.
    std::ofstream(path) << writeZip({smallAtlas(), {"notes", "hello"}, described(smallLibrary({})), VERSION});
    std::vector<std::string> events;
    const auto future = loader->loadURL("file://" + path);
    // Connecting after loadURL() is early enough, because nothing is announced until failureOf()
    // lets the load proceed.
    loader->urlLoadProgressed.connect(Tie::none(),
                                      [&](LoadProgress done) { events.push_back(fmt::to_string(done.ratio())); });
    loader->fileLoaded.connect(Tie::none(), [&](const ZipEntry& entry) { events.push_back(entry.bytes); });
    loader->pngAtlasLoaded.connect(Tie::none(), [&](const AtlasMold& atlas, auto&) { events.push_back(atlas.file); });

    EXPECT_EQ(failureOf(future), "loaded");
    // One progress report at the full ratio, then the entry that the loader does not know, then
    // the atlas.
    EXPECT_THAT(events, ElementsAre("1", "hello", "atlas.png"));
    std::filesystem::remove(path);
    EXPECT_THAT(failureOf(loader->loadURL(path)), HasSubstr(path + "': No such file"));
}

TEST_F(LibraryLoaderTest, UsesOnlyTheGroupForItsScaleAndMeasuresInDesignPixels) {
    auto mold = smallLibrary({});
    mold.textureGroups.push_back({2, {{"atlas@2x.png", {{"dot", {0, 0, 20, 16}, {10, 4}}}}}});
    // A scale of 2.9 falls back on the group for 2. The atlas for scale 1 is not in the archive,
    // so asking for it would fail the load.
    const auto future =
        loader->setScaleFactor(2.9).loadBytes(LibraryArchive::write(mold, {smallAtlas("atlas@2x.png")}));
    ASSERT_EQ(failureOf(future), "loaded");

    const auto dot = LibraryLoader::libraryOf(future->result())->createDisplayObject("dot");
    EXPECT_EQ(dot->name(), "dot");
    // The picture measures 20 by 16 with its origin at (10, 4). Divided by the scale of 2 that
    // makes 10 by 8, beginning at (-5, -2).
    EXPECT_EQ(dot->bounds(), (platform::Rectangle{-5, -2, 10, 8}));
}

TEST_F(LibraryLoaderTest, TheTextureFormatAndNotTheSuffixSaysThatAtlasesAreCompressed) {
    auto mold = smallLibrary({});
    // This single group has scale 2 and is used although no scale is set on the loader. A region
    // of 4 by 2 with its origin at (2, 2) becomes 2 by 1 at (-1, -1).
    mold.textureGroups = {{2, {{"atlas@2x.atf", {{"dot", {0, 0, 4, 2}, {2, 2}}}}}}};
    const auto load = [&](const char* format, std::string atlas) {
        auto description = mold.toJSON();
        // Set in the JSON itself, so that the same atlas and file name can be loaded under
        // different formats.
        description["textureFormat"] = format;
        return loader->loadBytes(writeZip({VERSION, {"library.json", description.dump()}, {"atlas@2x.atf", atlas}}));
    };
    const auto ktx = platform::test::redKtx();
    std::vector<std::string> announced;
    loader->atfAtlasLoaded.connect(Tie::none(), [&](const ZipEntry& entry) { announced.push_back(entry.name); });

    const auto future = load("atf", ktx);
    ASSERT_EQ(failureOf(future), "loaded");
    EXPECT_THAT(announced, ElementsAre("atlas@2x.atf"));
    EXPECT_EQ(LibraryLoader::libraryOf(future->result())->createDisplayObject("dot")->bounds(),
              (platform::Rectangle{-1, -1, 2, 1}));

    // The format must match to the letter. Under "ATF" the same bytes are taken for an ordinary
    // picture, and the ".atf" in the name does not help.
    EXPECT_THAT(failureOf(load("ATF", ktx)), HasSubstr("Cannot decode atlas 'atlas@2x.atf'"));
    EXPECT_THAT(failureOf(load("atf", ktx.substr(0, ktx.size() - 1))), HasSubstr("cut short"));
}

TEST_F(LibraryLoaderTest, ALibraryWithoutTextureGroupsLoadsAndOnlyItsMoviesThatShowImagesFail) {
    auto mold = smallLibrary({{.id = "blank", .layers = {{.keyframes = {{0, 1}}}}},
                              {.id = "inner", .layers = {still("", "dot")}},
                              {.id = "outer", .layers = {still("", "inner")}}});
    // The movies still refer to "dot", which no group provides any more.
    mold.textureGroups.clear();
    // A picture that no group names is dropped, not made into images.
    const auto future = loader->loadBytes(LibraryArchive::write(mold, {smallAtlas()}));
    ASSERT_EQ(failureOf(future), "loaded");

    const auto library = LibraryLoader::libraryOf(future->result());
    EXPECT_THAT(library->imageSymbols(), testing::IsEmpty());
    // Its only keyframe shows nothing, so it needs no image.
    EXPECT_EQ(library->createMovie("blank")->name(), "blank");
    const auto throws = [](const char* message) { return ThrowsMessage<std::exception>(StrEq(message)); };
    EXPECT_THAT([&] { library->createMovie("inner"); }, throws("No such id 'dot'"));
    // The fault lies one level down, and the message still names the missing image and not the
    // movie in between.
    EXPECT_THAT([&] { library->createMovie("outer"); }, throws("No such id 'dot'"));
}

TEST_F(LibraryLoaderTest, ALibraryReportsMisuse) {
    const auto library = test::loadSmallLibrary({{.id = "tile", .layers = {still("a", "dot")}}});
    EXPECT_THAT(library->movieSymbols(), ElementsAre("tile"));
    EXPECT_THAT(library->imageSymbols(), ElementsAre("bar", "dot"));
    // An image shares the library's texture and does not get one of its own.
    EXPECT_EQ(library->createImage("bar")->texture(), library->getImageTexture("bar"));

    const auto throws = [](const char* message) { return ThrowsMessage<std::exception>(StrEq(message)); };
    EXPECT_THAT([&] { library->getImageTexture("tile"); }, throws("tile is not an Image"));
    EXPECT_THAT([&] { library->createMovie("dot"); }, throws("dot is not a Movie"));
    EXPECT_THAT([&] { library->createDisplayObject("ghost"); }, throws("No such id 'ghost'"));
    library->dispose();
    EXPECT_THAT([&] { library->imageSymbols(); }, throws("This Library has been disposed"));
    // Disposing twice counts as misuse too, not as a harmless repeat.
    EXPECT_THAT([&] { library->dispose(); }, throws("This Library has been disposed"));
}

TEST_F(LibraryLoaderTest, DisposingALibraryFreesItsAtlasAtOnceThoughItsPicturesAreStillHeld) {
    // An atlas of 40 by 40 pixels with four bytes each: 6,400 bytes.
    constexpr std::size_t ATLAS_BYTES = 40 * 40 * 4;
    // The total covers all textures of the process, so only the difference says something about
    // this library.
    const std::size_t before = platform::Texture::totalBytes();
    const auto library = test::loadSmallLibrary({{.id = "tile", .layers = {still("a", "dot")}}});
    // Texture and movie are held to the end of the test, so the drop after dispose() cannot come
    // from their release.
    const auto texture = library->getImageTexture("bar");
    const auto movie = library->createMovie("tile");
    ASSERT_EQ(platform::Texture::totalBytes(), before + ATLAS_BYTES);

    library->dispose();
    EXPECT_EQ(platform::Texture::totalBytes(), before);
}

TEST_F(LibraryLoaderTest, EveryBadArchiveEndsInOneClearFailure) {
    const auto description = described(smallLibrary({}));
    auto overhanging = smallLibrary({});
    // Starting at 31, an image more than 9 pixels wide runs over the right edge of the 40-pixel
    // atlas.
    overhanging.textureGroups[0].atlases[0].textures[0].bounds.x = 31;
    // Puts a 9 by 9 image made of one patch into an otherwise sound library. A patch from x = 39
    // with a width of 9 leaves the atlas at 40, and one 5 wide placed at x = 5 ends at 10, outside
    // the image.
    const auto patched = [](PatchworkMold::Patch patch) {
        auto library = smallLibrary({});
        library.textureGroups[0].patchworks = {{.image = {"rag", {0, 0, 9, 9}}, .patches = {patch}}};
        return library;
    };
    // The patch itself is fine here, which leaves the scale as the only thing to refuse.
    auto unscaled = patched({0, {0, 0, 5, 5}});
    unscaled.textureGroups[0].patchworks[0].scaleFactor = 0;
    auto twoScales =
        smallLibrary({{.id = "a", .layers = {still("", "dot")}}, {.id = "b", .layers = {still("", "big")}}});
    // "big" exists only at scale 2, so the movie that shows it has to be refused when the library
    // is made for scale 1.
    twoScales.textureGroups.push_back({2, {{"atlas@2x.png", {{"big", {0, 0, 20, 16}}}}}});
    // A million characters, to show that a message quotes no more than the first 60 bytes of a
    // value: "2" and 59 more, or the 8 of the opening {"md5":" and 52 more.
    const std::string endless(1 << 20, 'x');
    // Each of these letters takes two bytes. After "x" 29 of them reach byte 59, and the next
    // would end at 61, so the quotation stops before it instead of splitting it at 60.
    const auto accents = [](int count) {
        std::string text;
        while (count-- > 0) text += "\u00e9";
        return text;
    };
    // In chain each movie holds the next, 100 deep. In doubling each holds the next twice, so 30
    // small movies would unfold into 2^30, over a billion, displays. One runs into the limit on
    // depth, the other into that on number.
    std::vector<MovieMold> doubling, chain;
    for (int level = 0; level < 100; ++level) {
        const auto inner = still("a", std::to_string(level + 1));
        chain.push_back({.id = std::to_string(level), .layers = {inner}});
        if (level < 30) doubling.push_back({.id = std::to_string(level), .layers = {inner, inner}});
    }

    // Each archive comes with a part of the message expected. Some have more than one fault, and
    // these fix which is reported: a wrong version, for instance, comes before a damaged picture.
    const std::pair<std::string, std::string> cases[]{
        {"", "Bad ZIP archive"},
        {archiveOf({}).substr(0, 200), "Bad ZIP archive"},
        {writeZip({{"version", "3"}, description}), "Zip is version 3 but the code needs 2"},
        {writeZip({{"version", "3"}, description, smallAtlas()}), "Zip is version 3 but the code needs 2"},
        {damagedAt(writeZip({VERSION, description, smallAtlas()}), smallAtlas()), "'atlas.png' is damaged"},
        {damagedAt(writeZip({{"version", "3"}, description, smallAtlas()}), smallAtlas()),
         "Zip is version 3 but the code needs 2"},
        // A value is quoted in part, cut between characters.
        {writeZip({{"version", "2" + endless}}),
         "Zip is version 2" + endless.substr(0, 59) + "... but the code needs 2"},
        {writeZip({{"version", "x" + accents(100)}}), "Zip is version x" + accents(29) + "... but the code"},
        {writeZip({VERSION, {"library.json", R"({"md5":")" + endless + R"("})"}}),
         R"(Required field 'frameRate' not present in {"md5":")" + endless.substr(0, 52) + "..."},
        {writeZip({VERSION, {"library.json", R"({"md5":")" + endless}}),
         "last read: '\"" + endless.substr(0, 59) + "...'"},
        {writeZip({smallAtlas()}), "library.json missing from zip"},
        {writeZip({description}), "version missing from zip"},
        {writeZip({VERSION, {"library.json", "{"}}), "parse error"},
        {writeZip({VERSION, {"library.json", "[]"}}), "Required field 'frameRate' not present in []"},
        {writeZip({VERSION, {"library.json", std::string(100'000, '[')}}), "nested too deeply"},
        {writeZip({VERSION, description}), "Expected an atlas 'atlas.png', but it wasn't in the zip"},
        // A missing atlas is named as such, though a movie also shows what the library lacks.
        {writeZip({VERSION, described(smallLibrary({{.id = "b", .layers = {still("", "ghost")}}}))}),
         "Expected an atlas 'atlas.png', but it wasn't in the zip"},
        {writeZip({VERSION, description, {"atlas.png", "no picture"}}), "Cannot decode atlas 'atlas.png'"},
        {writeZip({VERSION, described(patched({0, {39, 0, 9, 1}})), smallAtlas()}), "'rag' lies in no atlas"},
        {writeZip({VERSION, described(patched({0, {0, 0, 5, 5}, {5, 0}})), smallAtlas()}), "'rag' lies outside it"},
        {writeZip({VERSION, described(patched({1, {0, 0, 1, 1}})), smallAtlas()}), "'rag' lies in no atlas"},
        {writeZip({VERSION, described(overhanging), smallAtlas()}), "Image 'dot' lies outside atlas 'atlas.png'"},
        {writeZip({VERSION, described(unscaled), smallAtlas()}), "Image 'rag' has a scale below 1"},
        {archiveOf({{.layers = {{.keyframes = {{0, 2'000'000'000}}}}}}), "has a keyframe outside frames"},
        {archiveOf({{.id = "a", .layers = {{.keyframes = {{5, 1, {}, "late"}, {0, 1}}}}}}),
         "Label 'late' lies outside"},
        {archiveOf({{.id = "a", .layers = {still("", "b")}}, {.id = "b", .layers = {still("", "a")}}}),
         "Movie 'a' contains itself"},
        // A movie shows only symbols of its own library, and of those only the images of the scale that it is made for.
        {archiveOf({{.id = "a", .layers = {still("", "dot")}},
                    {.id = "b", .layers = {{.keyframes = {{0, 1, "a"}, {1, 1, "ghost"}}}}}}),
         "Movie 'b' shows 'ghost', which is not in the library"},
        {writeZip({VERSION, described(twoScales), smallAtlas()}), "Movie 'b' shows 'big', which is not in the library"},
        {archiveOf(chain), "is nested too deeply"},
        {archiveOf(doubling), "holds too many displays"},
    };
    // One loader serves all cases, so a failed load must not spoil the next.
    for (const auto& [archive, message] : cases) EXPECT_THAT(failureOf(loader->loadBytes(archive)), HasSubstr(message));
}

TEST_F(LibraryLoaderTest, AnAtlasThatCannotBeDecodedCancelsTheDecodesWaitingBehindIt) {
    auto mold = smallLibrary({});
    auto& atlases = mold.textureGroups[0].atlases;
    // No texture is needed in the further atlases: it is enough that their pictures have to be
    // decoded.
    atlases.push_back({"second.png", {}});
    atlases.push_back({"third.png", {}});
    auto ownLoader = std::make_shared<LibraryLoader>();
    // Watches the loader without keeping it alive. Once the test gives up its own pointer below,
    // only the load still holds it, and its end can be seen from here.
    const std::weak_ptr<LibraryLoader> heldByTheLoad = ownLoader;
    const auto future = ownLoader->loadBytes(writeZip(
        {VERSION, described(mold), {"atlas.png", "no picture"}, smallAtlas("second.png"), smallAtlas("third.png")}));
    ownLoader.reset();

    // Only until the failure: a decode that was still waiting would be under way by then.
    platform::Clock::freeze();
    for (int tick = 0; tick < 1000 && !future->isComplete(); ++tick) {
        // The clock is frozen but decoding takes real time, so the loop waits for work in short
        // steps and moves the clock on itself. A thousand steps of at most 10 ms bound the wait.
        platform::MainQueue::waitForWork(0.01);
        korvath::test::pass(0.002);
    }
    EXPECT_THAT(failureOf(future), HasSubstr("Cannot decode atlas 'atlas.png'"));
    // The decoding executor's last tick lets go of the load; a decode under way would hold on to it.
    korvath::test::pass(0.002);
    EXPECT_TRUE(heldByTheLoad.expired());
}

/// Damages archives at every level: the ZIP's bytes, a picture's bytes, and the values of the description.
class Mutator {
public:
    // One time in four the finished ZIP is damaged, and one in four the picture before it is
    // packed, so that its checksum still matches. In the other half one or two values of the
    // description are swapped. Each call starts from fresh copies, so damage does not add up over
    // the rounds.
    std::string next() {
        auto description = original_;
        auto atlas = atlas_;
        switch (below(4)) {
            case 0: return damaged(writeZip({VERSION, {"library.json", description.dump()}, atlas}));
            case 1: atlas.bytes = damaged(atlas.bytes); break;
            default:
                for (auto count = 1 + below(2); count > 0; --count) {
                    pickValue(description) = ODD_VALUES[below(ODD_VALUES.size())];
                }
        }
        return writeZip({VERSION, {"library.json", description.dump()}, atlas});
    }

private:
    inline static const auto ODD_VALUES = nlohmann::json::parse(
        R"([null, true, 0, -1, 1, 7, 0.5, 65535, 2147483647, 1e308, -1e308, "", "outer", "inner", "dot", [], {}, [1e308, -1e308]])");

    // The limit must not be 0, as the remainder would be undefined. Callers make sure that there
    // is something to choose from.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    // One time in eight the bytes are cut short, perhaps to nothing; otherwise one to three are
    // overwritten. A byte may be given the value it had, so a result can still be sound.
    std::string damaged(std::string bytes) {
        if (below(8) == 0) return bytes.substr(0, below(bytes.size()));
        for (auto count = 1 + below(3); count > 0; --count) bytes[below(bytes.size())] = static_cast<char>(below(256));
        return bytes;
    }

    /// Mostly a leaf.
    nlohmann::json& pickValue(nlohmann::json& value) {
        // Stops at a leaf, at an empty list or object, and one time in twenty at whatever it has
        // reached, so that whole branches get replaced too.
        if (!value.is_structured() || value.empty() || below(20) == 0) return value;
        auto child = value.begin();
        // Draws a child, and once more if the first is a leaf. This favours the way down, where
        // the frames and bounds lie, over the plain fields near the top.
        for (int tries = 0; tries < 2 && !(tries > 0 && child->is_structured()); ++tries) {
            child = std::next(value.begin(), static_cast<int>(below(value.size())));
        }
        return pickValue(*child);
    }

    // Nested movies, a label, easing and an image made of patches give the damage many different
    // rules to break.
    static nlohmann::json soundDescription() {
        auto library = smallLibrary(
            {{.id = "inner", .layers = {{.keyframes = {{0, 2, "dot", "go", 3, 4}, {2, 2}, {4, 2, "rag"}}}}},
             {.id = "outer",
              .layers = {{.keyframes = {{.duration = 3, .ref = "inner", .ease = 1}, {3, 2, "tile", {}, 9}}}}}});
        library.textureGroups[0].patchworks = {
            {.image = {"rag", {0, 0, 20, 20}}, .patches = {{0, {0, 0, 8, 8}}, {0, {8, 8, 8, 8}, {8, 4}}}}};
        return library.toJSON();
    }

    // The fixed seed repeats the same archives in every run. The generator runs on from round to
    // round, so a given round needs all those before it.
    std::mt19937 random_{2024};
    ZipEntry atlas_ = smallAtlas();
    nlohmann::json original_ = soundDescription();
};

/// How every refusal of a damaged archive begins: each names what is wrong, never a bare fault of the code.
const std::regex CLEAR_LOAD_FAILURE(
    "(Bad ZIP archive: |Zip is version |library.json missing|version missing|Required field '|Field '|"
    "\\[json.exception.parse_error|The library |Invalid frame rate |Movie '|Layer '|Label '|Expected an atlas '|"
    "Cannot decode atlas '|Image '|A patch ).*");
/// And how the making of a movie of a library that loaded may fail.
const std::regex CLEAR_CREATION_FAILURE("(No such id '|Invalid frame \\[frame=0 validRange=0--1\\]).*");

TEST_F(LibraryLoaderTest, DamagedArchivesFailOrYieldMoviesThatPlay) {
    Mutator mutator;
    int played = 0, refused = 0;
    for (int round = 0; round < 3000; ++round) {
        const auto future = loader->loadBytes(mutator.next());
        int outcomes = 0;
        std::string failure;
        future->succeeded.connect(Tie::none(), [&outcomes](const std::any&) { ++outcomes; });
        // Together with the listener above this counts the outcomes, since a future that announced
        // both or the same one twice would not show it in its final state.
        future->failed.connect(Tie::none(), [&](const Future::Failure& error) {
            ++outcomes;
            failure = error.what();
        });
        ASSERT_TRUE(test::await(*future)) << "round " << round;
        ASSERT_EQ(outcomes, 1) << "round " << round;
        refused += future->isFailure();
        if (future->isFailure()) {
            // The whole message has to match, and the dot stops at a line break, so a message of
            // several lines is refused as well.
            EXPECT_TRUE(std::regex_match(failure, CLEAR_LOAD_FAILURE)) << "round " << round << ": " << failure;
            continue;
        }

        const auto library = LibraryLoader::libraryOf(future->result());
        for (const auto& id : library->movieSymbols()) {
            std::shared_ptr<Movie> movie;
            // A library may load and still hold a movie that cannot be made. Only the known
            // reasons for that are accepted.
            try {
                movie = library->createMovie(id);
            } catch (const std::exception& error) {
                // It names a symbol that is gone, or has no frames.
                EXPECT_TRUE(std::regex_match(error.what(), CLEAR_CREATION_FAILURE)) << "round " << round;
                continue;
            }
            // Ten steps of 0.03 s move the movie on by 0.3 s. Neither this nor bounds() has its
            // result checked: what counts is that they get through.
            for (int step = 0; step < 10; ++step) movie->advanceTime(0.03);
            movie->bounds();
            ++played;
        }
    }
    // Both counts guard the test itself: damage that is too heavy would leave nothing to play, and
    // damage that is too light nothing to refuse.
    EXPECT_GT(played, 500);
    EXPECT_GT(refused, 500);
}

}  // namespace
}  // namespace reel
