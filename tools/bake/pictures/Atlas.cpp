#include "bake/pictures/Atlas.h"

#include <algorithm>
#include <cstring>

#include "bake/base/Parallel.h"
#include "bake/pictures/Packer.h"
#include "bake/pictures/PictureCache.h"
#include "bake/pictures/Rasterizer.h"

namespace bake {

using platform::Bitmap;

namespace {

/// Keeps filtering from mixing neighbours.
constexpr int BORDER = 1;
/// The most that OpenGL ES 3 promises.
constexpr int PAGE_SIDE = Picture::MAX_SIDE + 2 * BORDER;
constexpr int PAGE_WIDTH_STEP = 128;

using Pictures = std::vector<const Picture*>;

struct Layout {
    struct Entry {
        const Picture* picture;
        int x, y;
    };

    std::vector<Entry> entries;
    Pictures leftOver;
    int width = 0;
    int height = 0;
};

Layout layOut(const Pictures& pictures, int pageWidth) {
    Layout layout;
    Packer packer(pageWidth, PAGE_SIDE);
    for (const auto* picture : pictures) {
        const auto area = packer.place(picture->rendered.width + 2 * BORDER, picture->rendered.height + 2 * BORDER);
        if (area) {
            layout.entries.push_back({picture, area->x + BORDER, area->y + BORDER});
        } else {
            layout.leftOver.push_back(picture);
        }
    }
    layout.width = packer.width();
    layout.height = packer.height();
    return layout;
}

/// A full page, or the smallest that takes all the pictures.
Layout nextPage(const Pictures& pictures) {
    auto best = layOut(pictures, PAGE_SIDE);
    for (int width = PAGE_SIDE - PAGE_WIDTH_STEP; width > 0 && best.leftOver.empty(); width -= PAGE_WIDTH_STEP) {
        auto narrower = layOut(pictures, width);
        if (!narrower.leftOver.empty()) break;
        if (narrower.width * narrower.height < best.width * best.height) best = std::move(narrower);
    }
    return best;
}

/// A framed picture repeats its rim into the border, so that tiles and stretched bars keep hard edges.
void paste(const Bitmap& picture, const Layout::Entry& entry, Bitmap& page) {
    constexpr int PIXEL = Bitmap::BYTES_PER_PIXEL;
    const int rim = entry.picture->frame ? BORDER : 0;
    for (int y = -rim; y < picture.height + rim; ++y) {
        const auto* from = &picture.pixels[std::clamp(y, 0, picture.height - 1) * picture.width * PIXEL];
        auto* to = &page.pixels[((entry.y + y) * page.width + entry.x) * PIXEL];
        std::memcpy(to, from, picture.width * PIXEL);
        if (rim == 0) continue;
        std::memcpy(to - PIXEL, from, PIXEL);
        std::memcpy(to + picture.width * PIXEL, from + (picture.width - 1) * PIXEL, PIXEL);
    }
}

Picture::Rendered compose(const Layout& layout, PictureCache& cache) {
    std::string recipe = "page";
    for (const auto& [picture, x, y] : layout.entries) {
        recipe += fmt::format(" {} {} {} {}", picture->rendered.pixelDigest, picture->frame.has_value(), x, y);
    }
    return cache.obtain(recipe, [&] {
        Raster page{.bitmap = Bitmap(layout.width, layout.height)};
        for (const auto& entry : layout.entries) {
            paste(Bitmap::fromPng(cache.png(entry.picture->rendered)), entry, page.bitmap);
        }
        return page;
    });
}

}  // namespace

Atlas::Atlas(const std::vector<PicturePtr>& pictures, PictureCache& cache) {
    Pictures waiting;
    for (const auto& picture : pictures) {
        if (!picture->isEmpty() && places_.try_emplace(picture->rendered.pixelDigest).second) {
            waiting.push_back(picture.get());
        }
    }
    std::ranges::sort(waiting, std::greater(), [](const Picture* picture) {
        return std::tie(picture->rendered.height, picture->rendered.width, picture->rendered.pixelDigest);
    });

    std::vector<Layout> layouts;
    while (!waiting.empty()) {
        auto layout = nextPage(waiting);
        for (const auto& [picture, x, y] : layout.entries) {
            places_[picture->rendered.pixelDigest] = {static_cast<int>(layouts.size()), x, y};
        }
        waiting = std::move(layout.leftOver);
        layouts.push_back(std::move(layout));
    }

    pages_.resize(layouts.size());
    inParallel(layouts.size(), [&](std::size_t i) { pages_[i] = compose(layouts[i], cache); });
}

std::size_t Atlas::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& page : pages_) bytes += page.width * page.height * Bitmap::BYTES_PER_PIXEL;
    return bytes;
}

}  // namespace bake
