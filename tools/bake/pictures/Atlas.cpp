/*
 * Packs cutouts into atlas pages and draws them. The constructor drops repeated names, lets
 * takePage pull families from the front until none is waiting, and records each cutout's page and
 * position. Only then are the pages composed, in parallel, each through the cache under a recipe
 * made from its layout.
 */
#include "bake/pictures/Atlas.h"

#include <algorithm>
#include <cstring>
#include <ranges>
#include <span>

#include "bake/base/Parallel.h"
#include "bake/pictures/BorderedPixels.h"
#include "bake/pictures/Packer.h"
#include "bake/pictures/PictureCache.h"
#include "bake/pictures/Rasterizer.h"

namespace bake {

using platform::Bitmap;

namespace {

constexpr int BORDER = Cutout::BORDER;
/// The most that OpenGL ES 3 promises.
constexpr int PAGE_SIDE = Picture::MAX_SIDE + 2 * BORDER;
constexpr int PAGE_WIDTH_STEP = 128;

struct Layout {
    struct Entry {
        Cutout cutout;
        int x, y;
    };

    std::vector<Entry> entries;
    Cutouts leftOver;
    int width = 0;
    int height = 0;
};

Layout layOut(std::span<const Cutouts> families, int pageWidth) {
    Cutouts cutouts;
    for (const auto& family : families) std::ranges::copy(family, std::back_inserter(cutouts));
    // Tallest first, then widest. The stable sort keeps equal cutouts in their given order, so the
    // same input gives the same layout.
    std::ranges::stable_sort(cutouts, std::greater(),
                             [](const Cutout& each) { return std::pair(each.height, each.width); });

    Layout layout;
    Packer packer(pageWidth, PAGE_SIDE);
    for (const auto& cutout : cutouts) {
        const auto area = packer.place(cutout.width + 2 * BORDER, cutout.height + 2 * BORDER);
        if (area) {
            // The packer reserves room for the border on all sides; the entry holds the corner of
            // the cutout itself, inside that border.
            layout.entries.push_back({cutout, area->x + BORDER, area->y + BORDER});
        } else {
            // Goes on after a failure, since a smaller cutout may still find room.
            layout.leftOver.push_back(cutout);
        }
    }
    layout.width = packer.width();
    layout.height = packer.height();
    return layout;
}

/// A full page, or the smallest that takes all the families.
Layout smallestPage(std::span<const Cutouts> families) {
    auto best = layOut(families, PAGE_SIDE);
    // Tries ever narrower pages and stops at the first that leaves something over. If even the
    // full page does, the loop never starts and the full page is the result.
    for (int width = PAGE_SIDE - PAGE_WIDTH_STEP; width > 0 && best.leftOver.empty(); width -= PAGE_WIDTH_STEP) {
        auto narrower = layOut(families, width);
        if (!narrower.leftOver.empty()) break;
        if (narrower.width * narrower.height < best.width * best.height) best = std::move(narrower);
    }
    return best;
}

/// Takes from the front as many whole families as fit. Only one that needs more than a page is ever divided.
Layout takePage(std::vector<Cutouts>& waiting) {
    const std::span families(waiting);
    const auto fit = [&](std::size_t count) { return layOut(families.first(count), PAGE_SIDE).leftOver.empty(); };
    auto count = waiting.size();
    if (!fit(count)) {
        const auto counts = std::views::iota(std::size_t{1}, count + 1);
        // A binary search, which takes it that fewer families fit wherever more do. If three of
        // five fit and four do not, it finds 4, and one less is 3. The maximum lets a first family
        // too big for one page through, to be divided. There is always an element to find, as the
        // full count has just failed.
        count = std::max<std::size_t>(*std::ranges::partition_point(counts, fit) - 1, 1);
    }
    auto layout = smallestPage(families.first(count));
    // Without this a cutout that fits nowhere would go back to the queue forever.
    if (layout.entries.empty()) throw SourceError(waiting.front().front().picture->where, "this fits no atlas page");
    waiting.erase(waiting.begin(), waiting.begin() + count);
    // The rest of a divided family goes to the front, so it opens the next page.
    if (!layout.leftOver.empty()) waiting.insert(waiting.begin(), layout.leftOver);
    return layout;
}

void paste(const BorderedPixels& pixels, const Layout::Entry& entry, Bitmap& page) {
    const Cutout& cutout = entry.cutout;
    for (int y = -BORDER; y < cutout.height + BORDER; ++y) {
        const auto row = pixels.row(cutout, y);
        // Starts one border to the left of the cutout, because the copied row includes the border
        // at both ends.
        const int first = (entry.y + y) * page.width + entry.x - BORDER;
        std::memcpy(&page.pixels[first * Bitmap::BYTES_PER_PIXEL], row.data(), row.size());
    }
}

Picture::Rendered compose(const Layout& layout, PictureCache& cache) {
    std::string recipe = "page";
    std::map<std::string, std::vector<Layout::Entry>> byPicture;
    for (const auto& entry : layout.entries) {
        const Picture& picture = *entry.cutout.picture;
        recipe += fmt::format(" {} {} {} {}", entry.cutout.name(), picture.frame.has_value(), entry.x, entry.y);
        // Grouped by picture, so that its pixels are set up once for all its cutouts on this page.
        byPicture[picture.rendered.key].push_back(entry);
    }
    return cache.obtain(recipe, [&] {
        Raster page{.bitmap = Bitmap(layout.width, layout.height)};
        for (const auto& [key, entries] : byPicture) {
            const BorderedPixels pixels(*entries.front().cutout.picture, cache);
            for (const auto& entry : entries) paste(pixels, entry, page.bitmap);
        }
        return page;
    });
}

}  // namespace

Atlas::Atlas(std::vector<Cutouts> families, PictureCache& cache) {
    for (auto& family : families) {
        // try_emplace reserves a place for a new name and fails for a known one, so a repeated
        // cutout shares the place of the first.
        std::erase_if(family, [&](const Cutout& cutout) { return !places_.try_emplace(cutout.name()).second; });
    }
    // takePage reads the first cutout of the first family, so no family may be empty.
    std::erase_if(families, [](const Cutouts& family) { return family.empty(); });

    std::vector<Layout> layouts;
    while (!families.empty()) {
        auto layout = takePage(families);
        for (const auto& [cutout, x, y] : layout.entries) {
            // The page's index is the number of layouts before this one is added.
            places_[cutout.name()] = {static_cast<int>(layouts.size()), x, y};
        }
        layouts.push_back(std::move(layout));
    }

    // Sized beforehand, so that each task writes to an element of its own and none of them moves.
    pages_.resize(layouts.size());
    inParallel(layouts.size(), [&](std::size_t i) { pages_[i] = compose(layouts[i], cache); });
}

std::size_t Atlas::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& page : pages_) bytes += page.width * page.height * Bitmap::BYTES_PER_PIXEL;
    return bytes;
}

}  // namespace bake
