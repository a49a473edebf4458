/*
 * Works out the point about which a piece turns, gathers the pictures of a tree of pieces, and
 * unites rectangles that may be empty.
 */
#include "bake/symbols/Piece.h"

#include <cmath>
#include <map>

#include "bake/base/Text.h"

namespace bake {

using platform::Point;
using platform::Rectangle;

namespace {

/// As fractions of the bounds.
const std::map<std::string_view, Point> NAMED_PIVOTS = {
    {"center", {0.5, 0.5}}, {"left", {0, 0.5}},   {"right", {1, 0.5}},
    {"top", {0.5, 0}},      {"bottom", {0.5, 1}}, {"top-left", {0, 0}},
};

}  // namespace

void Piece::collectPictures(std::vector<PicturePtr>& pictures) const {
    forEach([&](const Piece& piece) {
        if (piece.picture) pictures.push_back(piece.picture);
    });
}

Point Piece::pivotWithin(const Rectangle& bounds, const std::string& usual) const {
    const auto& wanted = pivot.empty() ? usual : pivot;
    if (wanted == "origin") return {};
    // Only the offset is rounded: the center of a width of 15 lies 8 from the left edge, wherever
    // that is.
    if (const auto named = NAMED_PIVOTS.find(wanted); named != NAMED_PIVOTS.end()) {
        return {bounds.x + std::round(bounds.width * named->second.x),
                bounds.y + std::round(bounds.height * named->second.y)};
    }
    const auto point = numbers(wanted, where);
    if (point.size() != 2) throw SourceError(where, "\"{}\" is no pivot", wanted);
    // Coordinates are given in the source's system and have to go through the drawing, while the
    // bounds behind a named pivot are in the piece's space already.
    return drawing.apply(Point{point[0], point[1]});
}

Rectangle unite(const Rectangle& a, const Rectangle& b) {
    return a.isEmpty() ? b : b.isEmpty() ? a : a.united(b);
}

}  // namespace bake
