/*
 * Keeps symbols by name and follows the placements between them. Checks, filtering and the search
 * for motion go through walk, which throws on a missing symbol or a circle, while boundsOf
 * recurses without a depth check. So dropUnplaceable has to come before the bounds of symbols are
 * asked for, and before keepOnly, which lets the exception through.
 */
#include "bake/symbols/SymbolTable.h"

#include <set>

namespace bake {

using platform::Rectangle;

void SymbolTable::add(Piece symbol) {
    const auto [entry, isNew] = symbols_.try_emplace(symbol.name, symbol);
    if (!isNew) {
        const auto& first = entry->second.where;
        throw SourceError(symbol.where, "\"{}\" is already a symbol, at {}:{}", symbol.name, first.path, first.line);
    }
}

// One pass is enough, since a symbol that reaches a broken one, however deep, fails its own walk
// too. Nothing is erased until all are walked, so each is judged against the full table.
void SymbolTable::dropUnplaceable(Problems& problems) {
    std::set<std::string> broken;
    for (const auto& entry : symbols_) {
        if (!problems.attempt([&] { walk(entry.second, [](const Piece&) {}); })) broken.insert(entry.first);
    }
    std::erase_if(symbols_, [&](const auto& entry) { return broken.contains(entry.first); });
}

void SymbolTable::keepOnly(const std::function<bool(const Piece&)>& isWanted) {
    std::set<std::string> needed;
    for (const auto& [id, symbol] : symbols_) {
        if (isWanted(symbol)) walk(symbol, [&](const Piece& placed) { needed.insert(placed.name); });
    }
    std::erase_if(symbols_, [&](const auto& entry) { return !needed.contains(entry.first); });
}

std::vector<PicturePtr> SymbolTable::pictures() const {
    std::vector<PicturePtr> pictures;
    for (const auto& [id, symbol] : symbols_) symbol.collectPictures(pictures);
    return pictures;
}

Rectangle SymbolTable::boundsOf(const Piece& piece) const {
    if (piece.kind == Piece::Kind::Picture) return piece.picture->bounds();
    if (piece.kind == Piece::Kind::Box) return piece.box;
    if (piece.kind == Piece::Kind::Placement) {
        const auto& symbol = at(piece.symbol);
        const auto origin = originOf(symbol);
        // The symbol's origin is moved to zero before the placement applies: bounds from (0, 0) to
        // (100, 40) with the origin at (50, 20) become (-50, -20) to (50, 20).
        return piece.placement().apply(boundsOf(symbol).translated(-origin.x, -origin.y));
    }
    Rectangle bounds;
    for (const auto& child : piece.children) {
        bounds = unite(bounds, boundsOf(child).translated(child.position.x, child.position.y));
    }
    return bounds;
}

bool SymbolTable::isAnimated(const Piece& piece) const {
    bool moves = false;
    walk(piece, [&](const Piece& symbol) { symbol.forEach([&](const Piece& part) { moves |= bool(part.motion); }); });
    return moves;
}

// A symbol is visited once for each placement that leads to it, so `visit` must bear repeats.
void SymbolTable::walk(const Piece& symbol, const std::function<void(const Piece&)>& visit, std::size_t depth) const {
    visit(symbol);
    symbol.forEach([&](const Piece& piece) {
        if (piece.kind != Piece::Kind::Placement) return;
        if (!contains(piece.symbol)) throw SourceError(piece.where, "this archive has no symbol \"{}\"", piece.symbol);
        // Without a circle, the depth cannot exceed the number of symbols. If the only two place
        // each other, depths 0 to 2 pass and depth 3 throws.
        if (depth > symbols_.size()) throw SourceError(piece.where, "\"{}\" places itself", piece.symbol);
        walk(at(piece.symbol), visit, depth + 1);
    });
}

}  // namespace bake
