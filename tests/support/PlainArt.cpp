/*
 * Supplies art made of plain squares. Images and sprites share the one white texture built in the
 * constructor, while movies are assembled on request from the pieces stored by `define`. Each
 * movie is handed this object as its library, so the symbols named by its pieces resolve here too.
 * The rigs take a separate path: they are described as skeleton data, written out and parsed into
 * a factory, without touching the library's state.
 */
#include "support/PlainArt.h"

#include <fmt/format.h>

#include "config/ArtNames.h"
#include "config/Config.h"
#include "platform/display/Image.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "reel/display/Movie.h"
#include "reel/mold/MovieMold.h"

namespace korvath::test {

using namespace platform;

namespace {

constexpr double FRAME_RATE = 30;
constexpr double ANIMATION_SECONDS = 0.3;

// Every joint draws the same texture region. The first group of motions loops, while attacks,
// damage and deaths play once, so a test can see them end.
Rig squareRig(const std::string& texture, const std::vector<std::string>& bones) {
    Rig rig;
    for (const auto& bone : bones) rig.joints.push_back({.name = bone, .texture = texture});
    for (const char* name : {"idle", "up", "down", "fly", "agred", "special"}) {
        rig.motions.push_back({.name = name, .duration = ANIMATION_SECONDS, .loops = true});
    }
    for (const char* name :
         {"closeattack", "rangeattack", "damage0", "damage1", "damage2", "death0", "death1", "death2"}) {
        rig.motions.push_back({.name = name, .duration = ANIMATION_SECONDS});
    }
    return rig;
}

}  // namespace

PlainArt::PlainArt() : square_(Texture::fromBitmap(Bitmap(SYMBOL_SIDE, SYMBOL_SIDE, 0xFFFFFFFF))) {
    define("mc_ui_health_bar", {{"i_health"}, {"i_over"}});
}

std::shared_ptr<SkeletonFactory> PlainArt::createRigs() {
    SkeletonData data;
    data.pages = {Bitmap(HERO_SIDE, HERO_SIDE, 0xFFFFFFFF).toPng()};
    data.regions["hero"] = {.width = HERO_SIDE, .height = HERO_SIDE};
    data.regions["creature"] = {.width = CREATURE_SIDE, .height = CREATURE_SIDE};

    for (const auto& row : Config::CHARACTER_PROPERTIES) {
        data.rigs[fmt::format("char_{}", row.id)] =
            squareRig(row.type == CharacterType::Hero ? "hero" : "creature", {"body", "char_pha_tentacle_0_1"});
    }
    const Rig creature = squareRig("creature", {"body", "fin_removable", "glow_nodeath"});
    for (const auto& row : Config::ENEMY_MONSTERS_PROPS) {
        data.rigs[fmt::format("mc_mon_{}", row.model)] = creature;
        // A skin's body gets a region of its own, with the measurements of the plain creature, so
        // changing skins keeps the size at 100 x 100.
        data.regions[fmt::format("mc_mon_{}_{}/body", row.model, row.skin)] = data.regions["creature"];
    }
    for (const auto& row : Config::BOSSES_CONFIG) data.rigs[ArtNames::bossRig(row.id)] = creature;

    auto factory = std::make_shared<SkeletonFactory>();
    // Writing the data and parsing it again takes the rigs through the factory's own parser.
    factory->parseData(data.write());
    return factory;
}

std::shared_ptr<reel::Movie> PlainArt::createMovie(std::string_view id) const {
    const auto mold = std::make_shared<reel::MovieMold>();
    mold->id = id;
    const auto defined = movies_.find(id);
    // An id that was never defined still gives a movie, with one layer named "picture" that shows
    // the default symbol at the origin.
    for (const Piece& piece : defined == movies_.end() ? std::vector<Piece>{{"picture"}} : defined->second) {
        reel::KeyframeMold keyframe{.ref = piece.symbol, .x = piece.position.x, .y = piece.position.y};
        keyframe.rotate(piece.rotation);
        mold->layers.push_back({.name = piece.name, .keyframes = {keyframe}});
    }
    mold->fillLabels();
    return std::make_shared<reel::Movie>(mold, FRAME_RATE, *this);
}

std::shared_ptr<Image> PlainArt::createImage(std::string_view) const {
    return std::make_shared<Image>(square_);
}

std::shared_ptr<Sprite> PlainArt::createSprite(std::string_view id) const {
    auto sprite = std::make_shared<Sprite>();
    sprite->setName(std::string(id));
    sprite->addChild(createImage(id));
    return sprite;
}

std::shared_ptr<Sprite> PlainArt::createDisplayObject(std::string_view id) const {
    // Only defined ids become movies here. Any other id becomes a sprite holding one square,
    // although `createMovie` would accept it as well.
    return movies_.contains(id) ? createMovie(id) : createSprite(id);
}

}  // namespace korvath::test
