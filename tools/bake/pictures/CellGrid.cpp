/*
 * Cuts a picture into cells, hashes each with its border, and groups cells into rectangles under a
 * rule that the caller supplies. The constructor fills the fingerprints row by row, the order that
 * indexOf() counts in, and cover() relies on the same order for its marks. The grid holds a
 * pointer to the picture, which must outlive it.
 */
#include "bake/pictures/CellGrid.h"

#include <algorithm>
#include <string>

#include "bake/pictures/BorderedPixels.h"

namespace bake {

namespace {

/// Pixels. Smaller cells find more that is alike, but make more patches to draw and more borders to store.
constexpr int CELL_SIDE = 16;

int cellsFor(int pixels) {
    return (pixels + CELL_SIDE - 1) / CELL_SIDE;
}

CellGrid::Fingerprint fingerprintOf(const Cutout& cell, const BorderedPixels& pixels) {
    std::string bytes;
    for (int y = -Cutout::BORDER; y < cell.height + Cutout::BORDER; ++y) bytes += pixels.row(cell, y);
    // The border counts as well: a cell that is blank itself but has ink right beside it is not
    // CLEAR.
    if (bytes.find_first_not_of('\0') == std::string::npos) return CellGrid::CLEAR;
    // The width tells apart shapes with equally many bytes: with borders, 16 x 7 and 7 x 16 cells
    // both store 162 pixels.
    return std::hash<std::string>()(bytes + static_cast<char>(cell.width));
}

}  // namespace

bool CellGrid::Block::holds(Cell cell) const {
    return cell.column >= first.column && cell.column < first.column + columns && cell.row >= first.row &&
           cell.row < first.row + rows;
}

std::vector<CellGrid::Cell> CellGrid::Block::cells() const {
    std::vector<Cell> all;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) all.push_back({first.column + column, first.row + row});
    }
    return all;
}

CellGrid::CellGrid(const Picture& picture, const PictureCache& cache)
    : picture_(&picture), whole_{{}, cellsFor(picture.rendered.width), cellsFor(picture.rendered.height)} {
    const BorderedPixels pixels(picture, cache);
    for (const Cell cell : whole_.cells()) fingerprints_.push_back(fingerprintOf(cutoutOf({cell}), pixels));
}

Cutout CellGrid::cutoutOf(const Block& block) const {
    const int x = block.first.column * CELL_SIDE;
    const int y = block.first.row * CELL_SIDE;
    // A picture 40 pixels wide has 3 columns; the last begins at 32 and is cut to 8.
    return {picture_, x, y, std::min(block.columns * CELL_SIDE, picture_->rendered.width - x),
            std::min(block.rows * CELL_SIDE, picture_->rendered.height - y)};
}

std::vector<CellGrid::Block> CellGrid::cover(const Rule& mayJoin) const {
    std::vector<Block> blocks;
    std::vector<bool> isCovered(fingerprints_.size());
    for (const Cell first : whole_.cells()) {
        const auto fits = [&](Cell cell) {
            return whole_.holds(cell) && !isCovered[indexOf(cell)] && mayJoin(first, cell);
        };
        // The rule is also asked about the first cell itself, so a cell that it refuses there
        // begins no block.
        if (!fits(first)) continue;

        // Each further row is at most as wide as the one above; the largest of these rectangles is taken.
        Block best{first};
        // If the rows admit 4, 3 and 1 cells, the areas are 4, 6 and 3, and the block becomes 3 x
        // 2. A row that admits none, or lies below the grid, ends the search.
        for (int rows = 1, widest = whole_.columns; widest > 0; ++rows) {
            int columns = 0;
            while (columns < widest && fits({first.column + columns, first.row + rows - 1})) ++columns;
            if (columns * rows > best.columns * best.rows) best = {first, columns, rows};
            widest = columns;
        }
        for (const Cell cell : best.cells()) isCovered[indexOf(cell)] = true;
        blocks.push_back(best);
    }
    return blocks;
}

}  // namespace bake
