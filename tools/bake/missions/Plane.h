#pragma once

#include <string>

#include "bake/missions/Arguments.h"
#include "bake/symbols/SymbolTable.h"

namespace bake {

/// One layout of a mission being filled: a plane of scenery, or the action.
///
/// Callers measure in `travel`, the pixels that the front plane has scrolled when a thing reaches the right edge of the
/// stage, and in stage heights. The plane works out its own coordinates.
class Plane {
public:
    /// `pace` is its speed as a share of the front plane's; `zoom` is the scale at which the game shows it.
    Plane(std::string id, const Location& where, double pace = 1, double zoom = 1);

    void add(Piece piece, double travel, double y);
    /// Lays pieces that fit `pattern` one after another until the plane has been in view for `travel`.
    void addStrip(const std::string& pattern, const std::string& y, const Arguments& arguments, double pixelsPerSecond,
                  const SymbolTable& symbols);

    /// How long the plane is in view. The front plane must be exactly as wide as that takes, since its end is the
    /// mission's; the others scroll on for a while.
    void setTravel(double travel, bool isExact);

    /// Throws if something makes an exact plane too wide.
    Piece finish(const SymbolTable& symbols) const;

private:
    double xAt(double travel) const;

    Piece movie_;
    double pace_;
    double zoom_;
    double left_ = 0;
    double right_ = 0;
    bool isExact_ = false;
};

/// A symbol with the `scale`, `turn` and `alpha` of a mission's line.
Piece placementOf(const std::string& symbol, const Arguments& arguments, bool isFlipped);
/// A child that the game only reads.
Piece markerOf(std::string name);

}  // namespace bake
