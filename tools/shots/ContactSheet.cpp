/*
 * Lays out captioned cells from left to right, gathers full rows into pages, and saves each page
 * as a PNG. `add` puts a cell into the open row and closes that row first if the cell does not
 * fit. `endRow` moves the open row onto the last page, or onto a new one when the height is used
 * up. Nothing is drawn until `write`, which closes the last row and puts the pages on the engine's
 * stage one at a time.
 */
#include "shots/ContactSheet.h"

#include "bake/base/Files.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Bitmap.h"
#include "platform/system/Engine.h"
#include "platform/system/Leftovers.h"

namespace shots {

using namespace platform;

namespace {

constexpr double GAP = 12;
constexpr double CAPTION_SIZE = 15;
constexpr double CAPTION_HEIGHT = 22;

// Each bar is 13 long and starts 6 before the origin, so the two cross exactly on it.
void markOrigin(Sprite& cell, Point origin) {
    constexpr double ARM = 6;
    constexpr std::uint32_t GREEN = 0x40FF70;
    cell.emplaceChild<Quad>(2 * ARM + 1, 1, GREEN)->setPosition(origin.x - ARM, origin.y);
    cell.emplaceChild<Quad>(1, 2 * ARM + 1, GREEN)->setPosition(origin.x, origin.y - ARM);
}

Bitmap topLeftOf(const Bitmap& whole, double width, double height) {
    Bitmap part(std::min<int>(width, whole.width), std::min<int>(height, whole.height));
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) part.setPixel(x, y, whole.pixel(x, y));
    }
    return part;
}

}  // namespace

DisplayObjectPtr labelOf(const std::string& text, double size) {
    const auto label = std::make_shared<TextField>(1, 1, text, "", size, 0xFFFFFF);
    label->setAutoSize(AutoSize::BothDirections);
    return label;
}

void ContactSheet::add(DisplayObjectPtr display, const Rectangle& area, double scale, const std::string& caption) {
    // Shrinks a cell that would overflow an empty page: an area 2000 wide asked for at scale 1
    // gets (1440 - 24) / 2000 = 0.708.
    scale = std::min({scale, (WIDTH - 2 * GAP) / area.width, (HEIGHT - 2 * GAP - CAPTION_HEIGHT) / area.height});
    // Brings the top left corner of the area to x 0, just below the caption. Rounding keeps the
    // origin on a whole pixel.
    const Point origin{std::round(-area.x * scale), std::round(CAPTION_HEIGHT - area.y * scale)};

    const auto cell = std::make_shared<Sprite>();
    const auto view = cell->emplaceChild<Sprite>();
    view->addChild(std::move(display));
    view->setScale(scale);
    view->setPosition(origin);
    // The clear quad makes the cell as large as the area, whatever shows in it.
    const auto extent = view->emplaceChild<Quad>(area.width, area.height);
    extent->setPosition(area.x, area.y);
    extent->setAlpha(0);
    view->setClipRect(area);
    // The area is grown by 1 so that an origin on its very edge counts too. The mark goes into the
    // cell, not the view, and so keeps its size at any scale.
    if (options_.hasGuides && area.inflated(1, 1).contains({})) markOrigin(*cell, origin);
    const auto label = cell->addChild(labelOf(caption, CAPTION_SIZE));

    const double width = std::ceil(std::max(area.width * scale, label->width()));
    // Counts a gap on both sides: with `x_` at 1000, a cell 430 wide needs 1454 and starts a new
    // row.
    if (x_ + width + 2 * GAP > WIDTH) endRow();
    row_->addChild(cell)->setX(x_ + GAP);
    x_ += width + GAP;
}

void ContactSheet::endRow() {
    if (row_->numChildren() == 0) return;
    const double height = std::ceil(row_->bounds().bottom());
    if (pages_.empty() || y_ + height + 2 * GAP > HEIGHT) {
        pages_.push_back(std::make_shared<Sprite>());
        y_ = 0;
    }
    // The finished row goes to the page and an empty one takes its place, ready for the next
    // `add`.
    pages_.back()->addChild(std::exchange(row_, std::make_shared<Sprite>()))->setY(y_ + GAP);
    x_ = 0;
    y_ += height + GAP;
}

std::vector<std::filesystem::path> ContactSheet::write() {
    endRow();
    auto& engine = Engine::current();
    engine.setBackgroundColor(options_.background);

    std::vector<std::filesystem::path> files;
    for (const auto& page : pages_) {
        auto file = options_.output;
        // The first page keeps the name asked for; the second becomes `shot-2.png`, and so on.
        if (!files.empty()) file.replace_filename(fmt::format("{}-{}.png", file.stem().string(), files.size() + 1));
        engine.stage().addChild(page);
        const auto used = page->bounds();
        const auto png = topLeftOf(engine.screenshot(), used.right() + GAP, used.bottom() + GAP).toPng();
        // A request to end the program waits for the picture to be written, so that no draft of it is left.
        const platform::Leftovers writing([&] {
            bake::writeFile(file, png);
            return platform::Leftovers::Paths{};
        });
        // Without this the next page would be drawn over this one.
        page->removeFromParent();
        files.push_back(file);
    }
    return files;
}

}  // namespace shots
