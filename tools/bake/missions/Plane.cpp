#include "bake/missions/Plane.h"

#include <cmath>

#include "config/WorldConstants.h"
#include "vq/math/VQMath.h"

namespace bake {

namespace {

constexpr double STAGE_WIDTH = korvath::WorldConstants::STAGE_WIDTH;
/// The front plane stops with 50 pixels of its width unseen; half of them go to each end.
constexpr double EXACT_OVERHANG = 25;
constexpr double FREE_OVERHANG = 200;
/// What the other planes may still scroll while the end banner shows.
constexpr double AFTERMATH_TRAVEL = 3000;

}  // namespace

Plane::Plane(std::string id, const Location& where, double pace, double zoom)
    : movie_{.name = std::move(id), .where = where}, pace_(pace), zoom_(zoom) {}

double Plane::xAt(double travel) const {
    return (STAGE_WIDTH + travel * pace_) / zoom_;
}

void Plane::setTravel(double travel, bool isExact) {
    isExact_ = isExact;
    left_ = -(isExact ? EXACT_OVERHANG : FREE_OVERHANG);
    right_ = std::round(isExact ? xAt(travel) + EXACT_OVERHANG : xAt(travel + AFTERMATH_TRAVEL));
}

void Plane::add(Piece piece, double travel, double y) {
    piece.position = {std::round(xAt(travel)), std::round(y / zoom_)};
    movie_.children.push_back(std::move(piece));
}

void Plane::addStrip(const std::string& pattern, const std::string& y, const Arguments& arguments,
                     double pixelsPerSecond, const SymbolTable& symbols) {
    Words choices;
    for (const auto& each : split(pattern, ",")) {
        for (const auto& [id, symbol] : symbols.all()) {
            if (matches(each, id)) choices.push_back(id);
        }
    }
    if (choices.empty()) throw SourceError(arguments.where(), "no symbol of the chapter fits \"{}\"", pattern);

    const bool isUnbroken = !arguments.has("gap") || arguments.highest(arguments.word("gap")) <= 0;
    const double start = arguments.has("from") ? xAt(arguments.get("from", 0) * pixelsPerSecond) : left_;
    const double end = arguments.has("to") ? std::min(xAt(arguments.get("to", 0) * pixelsPerSecond), right_) : right_;

    std::vector<Piece> pieces;
    double reached = start;
    // Scattered pieces start part of a gap in, or every such strip would open at the same spot.
    double x = start + (isUnbroken ? 0 : std::max(arguments.get("gap", 0), 0.0) * arguments.roll("0..1") / zoom_);
    for (std::size_t choice = arguments.pick(choices.size()); reached < end && x < end;) {
        auto piece = placementOf(choices[choice], arguments, arguments.has("flip"));
        const auto bounds = symbols.boundsOf(piece);
        if (isExact_ && !isUnbroken && x + bounds.width > right_) break;
        piece.position = {x - bounds.x, std::round(arguments.roll(y) / zoom_)};
        pieces.push_back(std::move(piece));
        reached = x + bounds.width;

        const double next = reached + arguments.get("gap", 0) / zoom_;
        if (next < x + 1) throw SourceError(arguments.where(), "the gap swallows \"{}\"", choices[choice]);
        x = next;
        // The same piece never comes twice in a row if there is another.
        if (choices.size() > 1) choice = (choice + 1 + arguments.pick(choices.size() - 1)) % choices.size();
    }

    // Squeezing the strip by a percent or two ends it with the plane and keeps its joints as they are.
    const double squeeze = isExact_ && reached > right_ ? (right_ - start) / (reached - start) : 1;
    for (auto& piece : pieces) {
        piece.position.x = start + (piece.position.x - start) * squeeze;
        piece.scale.x *= squeeze;
        movie_.children.push_back(std::move(piece));
    }
}

Piece Plane::finish(const SymbolTable& symbols) const {
    auto movie = movie_;
    if (!isExact_) return movie;

    for (const auto& piece : movie.children) {
        if (piece.position.x + symbols.boundsOf(piece).right() > right_ + 1) {
            throw SourceError(piece.where, "\"{}\" reaches past the end of the mission", piece.symbol);
        }
    }
    for (const double x : {left_, right_ - 1}) movie.children.emplace_back(markerOf({})).position.x = x;
    return movie;
}

Piece placementOf(const std::string& symbol, const Arguments& arguments, bool isFlipped) {
    const double scale = arguments.get("scale", 1);
    return {.kind = Piece::Kind::Placement,
            .where = arguments.where(),
            .alpha = arguments.get("alpha", 1),
            .symbol = symbol,
            .scale = {scale, isFlipped ? -scale : scale},
            .rotation = vq::VQMath::toRadians(arguments.get("turn", 0))};
}

Piece markerOf(std::string name) {
    return {.kind = Piece::Kind::Box, .name = std::move(name), .box = {0, 0, 1, 1}};
}

}  // namespace bake
