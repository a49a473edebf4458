/*
 * Turns a table of symbols into the image symbols, movies and packed atlas pages of one library.
 * The constructor does all the work: it defines each symbol in turn, recursing from movies through
 * their layers into the pieces inside, and packs the atlas last, because packing reads the images
 * and pictures that the definitions gathered. A definition answers with a symbol id and the place
 * of the piece's (0, 0) in that symbol, from which the layer that shows it works out its pivot.
 * Afterwards archive() only serializes the finished state.
 */
#include "bake/symbols/LibraryWriter.h"

#include <cmath>

#include "bake/base/Digest.h"
#include "bake/pictures/Atlas.h"
#include "bake/pictures/PictureCache.h"
#include "bake/pictures/Quilt.h"
#include "bake/symbols/MotionScript.h"
#include "bake/symbols/Timeline.h"
#include "reel/archive/LibraryArchive.h"

namespace bake {

using platform::Point;
using reel::LayerMold;

namespace {

/// Images come in whole scales only; any other resolution is made up for by a movie around the image.
bool hasWholeScale(const Picture& picture) {
    return picture.resolution == std::floor(picture.resolution);
}

Point cornerOf(const platform::Rectangle& area) {
    return {area.x, area.y};
}

std::string usualPivotOf(const Piece& piece) {
    using enum Piece::Kind;
    return piece.kind == Picture || piece.kind == Button ? "center" : piece.kind == Box ? "top-left" : "origin";
}

std::vector<reel::PatchworkMold::Patch> patchesOf(const std::vector<Quilt::Patch>& patches, const Atlas& atlas) {
    std::vector<reel::PatchworkMold::Patch> molds;
    for (const auto& [cutout, region, position] : patches) {
        const auto [page, x, y] = atlas.placeOf(cutout);
        // A region counts from the corner of its cutout, so it moves by the cutout's place on the
        // page: (4, 0) in a cutout packed at (100, 50) becomes (104, 50).
        molds.push_back({static_cast<std::size_t>(page), region.translated(x, y), position});
    }
    return molds;
}

/// Whether it is one patch at the scale of the atlas, which is 1: finer images share the pages as patchworks.
bool isPlainRegion(const reel::PatchworkMold& mold) {
    // A box has no patches and so ends up as a patchwork, as does an image whose one patch covers
    // only part of its bounds.
    if (mold.scaleFactor != 1 || mold.patches.size() != 1) return false;
    const auto& region = mold.patches.front().region;
    return region.width == mold.image.bounds.width && region.height == mold.image.bounds.height;
}

}  // namespace

LibraryWriter::LibraryWriter(const SymbolTable& symbols, PictureCache& cache, Problems& problems)
    : symbols_(symbols), problems_(problems) {
    library_.frameRate = MOVIE_FRAME_RATE;
    library_.textureGroups.emplace_back();
    for (const auto& entry : symbols.all()) {
        problems.attempt([&] { define(entry.second, symbols.originOf(entry.second), entry.first); });
    }
    packAtlas(cache);
}

std::string LibraryWriter::archive() const {
    return reel::LibraryArchive::write(library_, pages_);
}

LibraryWriter::Shown LibraryWriter::define(const Piece& piece, Point origin, std::string id) {
    const auto corner = cornerOf(symbols_.boundsOf(piece));
    switch (piece.kind) {
        case Piece::Kind::Picture: return definePicture(piece.picture, origin, std::move(id));
        case Piece::Kind::Box:
            // Both points count from the corner of the box: with the corner at (-20, -10) and the
            // origin at (0, 0), the image's origin and the returned zero are both (20, 10).
            return defineImage({.size = {piece.box.width, piece.box.height}, .origin = origin - corner}, corner * -1,
                               std::move(id));
        case Piece::Kind::Button: return {defineMovie(statesOf(piece), std::move(id)).id, corner * -1};
        case Piece::Kind::Placement: return defineMovie({layerOf(piece, origin)}, std::move(id));
        case Piece::Kind::Movie: break;
    }
    return defineMovie(layersOf(piece, origin), std::move(id));
}

LibraryWriter::Shown LibraryWriter::definePicture(const PicturePtr& picture, Point origin, std::string id) {
    if (picture->isEmpty()) {
        // The id still gets a symbol, one pixel without a picture, so that whatever refers to it
        // finds one.
        problems_.note(SourceError(picture->where, "this draws nothing"));
        return defineImage({.size = {1, 1}}, {}, std::move(id));
    }
    const auto corner = cornerOf(picture->bounds());
    ImageSymbol image{picture, Point(picture->rendered.width, picture->rendered.height)};
    if (hasWholeScale(*picture)) {
        image.scale = static_cast<int>(picture->resolution);
        // In pixels, while the returned zero stays in design pixels: at resolution 2, a corner at
        // (-8, -8) and an origin at (0, 0) give (16, 16) here and a zero of (8, 8).
        image.origin = (origin - corner) * picture->resolution;
        return defineImage(image, corner * -1, std::move(id));
    }
    // At resolution 1.5, an image 30 pixels wide is shown at 1 / 1.5 and covers 20 design pixels.
    // The keyframe already accounts for corner and origin, so the movie's zero stays (0, 0).
    const reel::KeyframeMold enlarged{.ref = defineImage(image, {}, {}).id,
                                      .x = corner.x - origin.x,
                                      .y = corner.y - origin.y,
                                      .scaleX = 1 / picture->resolution,
                                      .scaleY = 1 / picture->resolution};
    return defineMovie({{.keyframes = {enlarged}}}, std::move(id));
}

LibraryWriter::Shown LibraryWriter::defineImage(ImageSymbol image, Point zero, std::string id) {
    if (id.empty()) {
        // A layer sets the pivot anew, so all inner images that look the same can be one symbol.
        image.origin = {};
        id = image.picture ? fmt::format("_{}_{}", image.picture->rendered.pixelDigest, image.scale)
                           : fmt::format("_box_{}x{}", image.size.x, image.size.y);
    }
    if (image.picture) pictures_.push_back(image.picture);
    // A known id keeps its first image. The zero is not stored with it, since pieces that share an
    // image may lie differently around it.
    images_.try_emplace(id, std::move(image));
    return {id, zero};
}

LibraryWriter::Shown LibraryWriter::defineMovie(std::vector<LayerMold> layers, std::string id) {
    if (layers.empty()) layers.push_back({.keyframes = {{}}});  // a movie needs a frame
    // Each call adds one movie, so the count gives a new name every time.
    if (id.empty()) id = fmt::format("_movie_{}", library_.movies.size());
    library_.movies.push_back({.id = id, .layers = std::move(layers)});
    return {id};
}

std::vector<LayerMold> LibraryWriter::layersOf(const Piece& movie, Point origin) {
    std::vector<LayerMold> layers;
    std::vector<MotionScript::Part> parts;
    for (const auto& child : movie.children) {
        // Skipped in both lists at once: tracks address parts by index, so parts[i] has to
        // describe layers[i].
        if (child.isLooseArt && child.picture->isEmpty()) continue;
        layers.push_back(layerOf(child, origin));
        parts.push_back({child.name, child.alpha});
    }
    if (movie.motion) {
        const auto motions = MotionScript(*movie.motion, std::move(parts)).motions();
        if (motions.size() != 1) throw SourceError(movie.motion->where, "a movie has one animation");
        animate(layers, motions.front());
    }
    return layers;
}

std::vector<LayerMold> LibraryWriter::statesOf(const Piece& button) {
    std::vector<LayerMold> layers;
    for (const auto& state : button.children) {
        // `layers` is empty only at the first state, so that one alone starts out visible.
        const reel::KeyframeMold keyframe{.ref = definePicture(state.picture, {}, {}).id, .visible = layers.empty()};
        layers.push_back({.name = state.name, .keyframes = {keyframe}});
    }
    return layers;
}

// Places a piece by its pivot. A picture of whole scale that covers (4, 0) to (24, 10) at position
// (100, 50) has its usual pivot at (14, 5) and its zero at (-4, 0), so the layer pivots at (10, 5)
// of the image and puts that point at (114, 55).
LayerMold LibraryWriter::layerOf(const Piece& piece, Point origin) {
    const auto pivot = piece.pivotWithin(symbols_.boundsOf(piece), usualPivotOf(piece));
    Shown shown;
    auto pivotInside = pivot;
    if (piece.kind == Piece::Kind::Placement) {
        const auto& symbol = symbols_.at(piece.symbol);
        const bool isImage = symbol.kind == Piece::Kind::Box || (symbol.picture && hasWholeScale(*symbol.picture));
        shown = {piece.symbol, isImage ? symbols_.originOf(symbol) - cornerOf(symbols_.boundsOf(symbol)) : Point()};
        // The pivot was found after scale and rotation, but the layer wants it before them: at
        // scale 2, (10, 0) is (5, 0) inside the symbol.
        pivotInside = piece.placement().inverted().apply(pivot);
    } else {
        shown = define(piece, {});
    }
    const auto place = piece.position + pivot - origin;
    return {.name = piece.name,
            .keyframes = {{.ref = shown.id,
                           .x = place.x,
                           .y = place.y,
                           .scaleX = piece.scale.x,
                           .scaleY = piece.scale.y,
                           .skewX = piece.rotation,
                           .skewY = piece.rotation,
                           .pivotX = shown.zero.x + pivotInside.x,
                           .pivotY = shown.zero.y + pivotInside.y,
                           .alpha = piece.alpha,
                           .visible = piece.isVisible}}};
}

void LibraryWriter::packAtlas(PictureCache& cache) {
    const Quilt quilt(pictures_, cache);
    const Atlas atlas(quilt.cutouts(), cache);
    decodedBytes_ = atlas.decodedBytes();
    auto& group = library_.textureGroups.front();
    // Pages go first, because the textures below are added to them by index. The count is read
    // before the push, so the names start at atlas0.png.
    for (const auto& page : atlas.pages()) {
        group.atlases.push_back({fmt::format("atlas{}.png", group.atlases.size())});
        pages_.push_back({group.atlases.back().file, cache.png(page)});
        library_.md5 = digestOf(library_.md5 + page.pixelDigest);
    }
    for (const auto& [id, image] : images_) {
        reel::PatchworkMold mold{{id, {0, 0, image.size.x, image.size.y}, image.origin}, image.scale};
        if (image.picture) mold.patches = patchesOf(quilt.patchesOf(*image.picture), atlas);
        if (isPlainRegion(mold)) {
            const auto& whole = mold.patches.front();
            group.atlases[whole.atlas].textures.push_back({id, whole.region, image.origin});
        } else {
            group.patchworks.push_back(std::move(mold));
        }
    }
}

}  // namespace bake
