/*
 * Collects quads into batches, so that as few draw calls as possible give the same picture as
 * drawing one by one. `add` looks back through the latest batches for one with the same sheet,
 * blend mode and clip, and opens a new batch if none can be reached. `bounds` and `fingerprint`
 * sum up the result; `FilterCache` uses them to size and to find its pictures.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <string_view>

#include "platform/render/TextureStorage.h"

namespace platform {

namespace {

/// The search for a batch to join gives up after this many batches, and at a batch of more quads than that.
constexpr int MAX_BATCHES_PASSED = 8;
constexpr std::size_t MAX_QUADS_COMPARED = 96;

Rectangle boundsOf(const Corners& quad) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return Rectangle::fromEdges(left, top, right, bottom);
}

// May say yes without need, which costs only a further draw call, but a wrong no would change the
// picture. The bounds of the whole batch settle most cases cheaply.
bool mayOverlap(const DrawList::Batch& batch, const Rectangle& area) {
    if (!batch.bounds.intersects(area)) return false;
    return batch.quads.size() > MAX_QUADS_COMPARED ||
           std::ranges::any_of(batch.quads, [&](const Corners& quad) { return boundsOf(quad).intersects(area); });
}

// Hashes raw bytes, so `Value` must have no padding. Multiplying before adding makes the order
// count: the same batches in another order give another hash.
template <class Value>
void mix(std::uint64_t& hash, std::span<const Value> values) {
    constexpr std::uint64_t ODD_MULTIPLIER = 0x9E3779B97F4A7C15;
    const std::string_view bytes(reinterpret_cast<const char*>(values.data()), values.size_bytes());
    hash = hash * ODD_MULTIPLIER + std::hash<std::string_view>{}(bytes);
}

}  // namespace

void DrawList::add(const Corners& quad, TextureStorage& sheet, BlendMode blendMode,
                   const std::optional<Rectangle>& clip) {
    const Rectangle area = boundsOf(quad);
    if (sheet.isDisposed() || area.isEmpty() || (clip && !clip->intersects(area))) return;

    // Joining an older batch draws the quad beneath those passed on the way, which is invisible
    // only if it overlaps none of them. With an icon, a label from another sheet, and a second
    // icon beside the label, the second icon joins the first: two batches, not three.
    for (auto& batch : batches_ | std::views::reverse | std::views::take(MAX_BATCHES_PASSED)) {
        // Tested before any overlap, since a quad appended to its own batch is still drawn after
        // the ones it covers.
        if (batch.sheet.get() == &sheet && batch.blendMode == blendMode && batch.clip == clip) {
            batch.quads.push_back(quad);
            batch.bounds = batch.bounds.united(area);
            return;
        }
        if (mayOverlap(batch, area)) break;
    }
    // The batch shares ownership of the sheet, which keeps the object alive but does not stop its
    // disposal; `Gpu::drawList` checks for that again.
    batches_.push_back({sheet.shared_from_this(), blendMode, clip, {quad}, area});
}

Rectangle DrawList::bounds() const {
    // Starts with nothing rather than a default rectangle, which would otherwise be united with
    // the real areas.
    std::optional<Rectangle> all;
    for (const auto& batch : batches_) {
        const Rectangle area = batch.clip ? batch.bounds.intersection(*batch.clip) : batch.bounds;
        all = all ? all->united(area) : area;
    }
    return all.value_or(Rectangle{});
}

// `FilterCache` compares nothing but the filter besides this number, so whatever changes how a
// batch looks has to go into it.
std::uint64_t DrawList::fingerprint() const {
    std::uint64_t hash = 0;
    for (const auto& batch : batches_) {
        mix<std::uint64_t>(hash, std::array{batch.sheet->id(), static_cast<std::uint64_t>(batch.blendMode)});
        mix<Rectangle>(hash, std::array{batch.clip.value_or(Rectangle{})});
        mix<Corners>(hash, batch.quads);
    }
    return hash;
}

}  // namespace platform
