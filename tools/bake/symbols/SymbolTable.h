#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/base/Problems.h"
#include "bake/symbols/Piece.h"

namespace bake {

/// The symbols of one archive, by id.
class SymbolTable {
public:
    /// Throws if the id is taken.
    void add(Piece symbol);
    /// Drops the symbols that place one which is missing, or themselves.
    void dropUnplaceable(Problems& problems);
    /// Drops all symbols but the wanted ones and those that they place.
    void keepOnly(const std::function<bool(const Piece&)>& isWanted);

    const std::map<std::string, Piece>& all() const { return symbols_; }
    bool contains(const std::string& id) const { return symbols_.contains(id); }
    const Piece& at(const std::string& id) const { return symbols_.at(id); }
    std::vector<PicturePtr> pictures() const;

    // These need the pictures rendered.

    /// What a piece covers at rest, in its own space.
    platform::Rectangle boundsOf(const Piece& piece) const;
    /// The point of a symbol's space by which it is placed.
    platform::Point originOf(const Piece& symbol) const { return symbol.pivotWithin(boundsOf(symbol), "origin"); }
    bool isAnimated(const Piece& piece) const;

private:
    /// Calls `visit` with the symbol and all that it places, however indirectly.
    void walk(const Piece& symbol, const std::function<void(const Piece&)>& visit, std::size_t depth = 0) const;

    std::map<std::string, Piece> symbols_;
};

}  // namespace bake
