/*
 * Splits pictures into cells, keeps one copy of each kind of cell, and describes each picture as
 * patches of what is kept. Pictures are added one after another, because each draws on the stock
 * left by those before it. Within add(), the missing cells must be kept before assemble() runs,
 * which looks up each cell that is not clear in the stock. If patches turn out dearer than the
 * whole picture, the picture is kept in one piece instead.
 */
#include "bake/pictures/Quilt.h"

#include <unordered_set>

#include "bake/base/Parallel.h"

namespace bake {

using Block = CellGrid::Block;
using Cell = CellGrid::Cell;
using platform::Point;
using platform::Rectangle;

namespace {

/// What each further patch must save, in pixels, to be worth loading and drawing.
constexpr int PRICE_OF_A_PATCH = 400;

Rectangle areaOf(const Cutout& cutout) {
    return Rectangle::fromEdges(cutout.x, cutout.y, cutout.x + cutout.width, cutout.y + cutout.height);
}

}  // namespace

Quilt::Quilt(const std::vector<PicturePtr>& pictures, const PictureCache& cache) {
    std::vector<const Picture*> different;
    for (const auto& picture : pictures) {
        // Pictures with the same digest share one entry, and only the first of them gets a grid.
        if (patches_.try_emplace(picture->rendered.pixelDigest).second) different.push_back(picture.get());
    }
    // The full size is set beforehand: the jobs write to separate slots, and the stock keeps
    // pointers to the grids, which must not move.
    grids_.resize(different.size());
    inParallel(grids_.size(), [&](std::size_t i) { grids_[i] = CellGrid(*different[i], cache); });
    for (const auto& grid : grids_) add(grid);
}

void Quilt::add(const CellGrid& grid) {
    cutouts_.emplace_back();
    for (const auto& block : missingBlocks(grid)) keep(grid, block);
    auto patches = assemble(grid);

    const Cutout whole = grid.cutoutOf(grid.whole());
    // A 100 x 100 picture stores 102 x 102 = 10404 pixels. Twenty patches cost 8000, so their new
    // cutouts may take up to 2404 before the whole is cheaper.
    int price = static_cast<int>(patches.size()) * PRICE_OF_A_PATCH;
    for (const auto& cutout : cutouts_.back()) price += cutout.storedPixels();
    if (price > whole.storedPixels()) {
        // The stock must forget these cells first, since keep() does not replace entries and they
        // would go on pointing to blocks that are no longer stored.
        discard(grid);
        keep(grid, grid.whole());
        patches = {{whole, areaOf(whole)}};
    }
    patches_.at(grid.picture().rendered.pixelDigest) = std::move(patches);
}

/// Those that hold the first of each kind of cell that is not in stock.
std::vector<Block> Quilt::missingBlocks(const CellGrid& grid) const {
    std::unordered_set seen{CellGrid::CLEAR};
    std::vector<bool> isNew;
    for (const Cell cell : grid.whole().cells()) {
        // With CLEAR in the set from the start, clear cells are never new. Of several equal cells
        // only the first is.
        isNew.push_back(!stock_.contains(grid.at(cell)) && seen.insert(grid.at(cell)).second);
    }
    return grid.cover([&](Cell, Cell cell) -> bool { return isNew[grid.indexOf(cell)]; });
}

void Quilt::keep(const CellGrid& grid, const Block& block) {
    cutouts_.back().push_back(grid.cutoutOf(block));
    for (const Cell cell : block.cells()) stock_.try_emplace(grid.at(cell), Stock{&grid, block, cell});
}

void Quilt::discard(const CellGrid& grid) {
    cutouts_.back().clear();
    for (const Cell cell : grid.whole().cells()) {
        const auto kept = stock_.find(grid.at(cell));
        // Cells that an earlier picture supplied stay, as its patches and cutouts still use them.
        if (kept != stock_.end() && kept->second.grid == &grid) stock_.erase(kept);
    }
}

/// A patch grows for as long as the picture goes on like the block in which its first cell is kept.
std::vector<Quilt::Patch> Quilt::assemble(const CellGrid& grid) const {
    const auto goesOnAlike = [&](Cell first, Cell cell) {
        if (grid.at(first) == CellGrid::CLEAR) return false;
        const Stock& stock = stock_.at(grid.at(first));
        // If the first cell (5, 2) is kept at (1, 0), then (6, 2) must match (2, 0). That twin has
        // to lie in the same block, because a patch is taken from a single cutout.
        const Cell twin{stock.cell.column + cell.column - first.column, stock.cell.row + cell.row - first.row};
        return stock.block.holds(twin) && stock.grid->at(twin) == grid.at(cell);
    };

    std::vector<Patch> patches;
    for (const auto& block : grid.cover(goesOnAlike)) {
        const Stock& stock = stock_.at(grid.at(block.first));
        const Cutout kept = stock.grid->cutoutOf(stock.block);
        const Cutout from = stock.grid->cutoutOf({stock.cell, block.columns, block.rows});
        const Cutout to = grid.cutoutOf(block);
        // The region is moved from the coordinates of the picture that supplied it to those of the
        // kept cutout.
        patches.push_back({kept, areaOf(from).translated(-kept.x, -kept.y), Point(to.x, to.y)});
    }
    return patches;
}

}  // namespace bake
