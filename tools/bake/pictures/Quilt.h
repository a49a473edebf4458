#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "bake/pictures/CellGrid.h"

namespace bake {

/// Finds the few cutouts from which a set of pictures can be put together again, pixel for pixel. What is clear is left
/// out, and what comes twice, in one picture or in several, is kept once.
class Quilt {
public:
    struct Patch {
        Cutout cutout;
        platform::Rectangle region;  ///< of the cutout
        platform::Point position;    ///< in the picture
    };

    /// The pictures are rendered and not empty.
    Quilt(const std::vector<PicturePtr>& pictures, const PictureCache& cache);

    /// Picture by picture.
    const std::vector<Cutouts>& cutouts() const { return cutouts_; }
    const std::vector<Patch>& patchesOf(const Picture& picture) const {
        return patches_.at(picture.rendered.pixelDigest);
    }

private:
    /// Where a cell is kept.
    struct Stock {
        const CellGrid* grid;
        CellGrid::Block block;
        CellGrid::Cell cell;
    };

    void add(const CellGrid& grid);
    std::vector<CellGrid::Block> missingBlocks(const CellGrid& grid) const;
    void keep(const CellGrid& grid, const CellGrid::Block& block);
    /// Takes back all that was kept of the latest picture.
    void discard(const CellGrid& grid);
    std::vector<Patch> assemble(const CellGrid& grid) const;

    std::vector<CellGrid> grids_;
    std::unordered_map<CellGrid::Fingerprint, Stock> stock_;
    std::vector<Cutouts> cutouts_;
    std::map<std::string, std::vector<Patch>> patches_;  ///< by the digest of the picture
};

}  // namespace bake
