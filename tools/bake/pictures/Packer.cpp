/*
 * Places rectangles one at a time on a page by keeping a list of free rectangles that may overlap
 * each other. place() picks a corner from that list, and occupy() then replaces each free
 * rectangle that the new one touches by what is left around it.
 */
#include "bake/pictures/Packer.h"

#include <algorithm>
#include <utility>

namespace bake {

namespace {

using Area = Packer::Area;

// Right and bottom edges are exclusive, so areas that merely touch do not overlap.
bool overlap(const Area& a, const Area& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool holds(const Area& outer, const Area& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

}  // namespace

std::optional<Area> Packer::place(int width, int height) {
    std::optional<Area> best;
    for (const auto& room : free_) {
        if (room.width < width || room.height < height) continue;
        // The topmost room wins, and the leftmost among equals.
        if (!best || std::pair(room.y, room.x) < std::pair(best->y, best->x)) best = {room.x, room.y, width, height};
    }
    if (best) occupy(*best);
    return best;
}

void Packer::occupy(const Area& taken) {
    width_ = std::max(width_, taken.right());
    height_ = std::max(height_, taken.bottom());

    std::vector<Area> remains;
    // Up to four strips remain, each at the room's full height or width, so they overlap. Taking 4
    // x 3 from the corner of an empty 10 x 10 page leaves 6 x 10 on the right and 10 x 7 below;
    // the other two have no area and are dropped.
    std::erase_if(free_, [&](const Area& room) {
        if (!overlap(room, taken)) return false;
        remains.push_back({room.x, room.y, taken.x - room.x, room.height});
        remains.push_back({room.x, room.y, room.width, taken.y - room.y});
        remains.push_back({taken.right(), room.y, room.right() - taken.right(), room.height});
        remains.push_back({room.x, taken.bottom(), room.width, room.bottom() - taken.bottom()});
        return true;
    });
    std::erase_if(remains, [](const Area& room) { return room.width <= 0 || room.height <= 0; });

    // The largest go first, so that none which is kept lies inside a later one.
    std::ranges::stable_sort(remains, std::greater(), [](const Area& room) { return room.width * room.height; });
    for (const auto& room : remains) {
        // An equal rectangle counts as held too, so duplicates from different rooms enter once.
        if (std::ranges::none_of(free_, [&](const Area& kept) { return holds(kept, room); })) free_.push_back(room);
    }
}

}  // namespace bake
