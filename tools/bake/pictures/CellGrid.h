#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "bake/pictures/Cutout.h"

namespace bake {

class PictureCache;

/// A rendered picture divided into small squares, each summed up so that equal ones can be found.
class CellGrid {
public:
    /// The same for cells that have the same pixels and the same border.
    using Fingerprint = std::size_t;
    static constexpr Fingerprint CLEAR = 0;

    struct Cell {
        int column = 0, row = 0;
    };
    /// A rectangle of cells.
    struct Block {
        Cell first;
        int columns = 1, rows = 1;

        bool holds(Cell cell) const;
        std::vector<Cell> cells() const;
    };
    /// Whether `cell` may be part of the block that begins with `first`.
    using Rule = std::function<bool(Cell first, Cell cell)>;

    CellGrid() = default;
    CellGrid(const Picture& picture, const PictureCache& cache);

    const Picture& picture() const { return *picture_; }
    const Block& whole() const { return whole_; }
    Fingerprint at(Cell cell) const { return fingerprints_[indexOf(cell)]; }
    std::size_t indexOf(Cell cell) const { return cell.row * whole_.columns + cell.column; }
    /// The cells of the last column and row may be cut short.
    Cutout cutoutOf(const Block& block) const;

    /// Few and large blocks that hold, once each, all the cells with which a block may begin.
    std::vector<Block> cover(const Rule& mayJoin) const;

private:
    const Picture* picture_ = nullptr;
    Block whole_;
    std::vector<Fingerprint> fingerprints_;
};

}  // namespace bake
