#include "platform/render/FilterCache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Gpu.h"

namespace platform {

namespace {

/// Long enough for an animation to come round to the same picture.
constexpr int MAX_IDLE_FRAMES = 90;
/// The spread of one unit of blur, and the most there can be, in the picture's own pixels.
constexpr double SIGMA_PER_BLUR = 1.4;
constexpr double MAX_SIGMA = 16;
constexpr double MIN_RESOLUTION = 0.05;
/// Fine enough that an object loses no sharpness by being drawn into its filter's picture first.
constexpr double FUSED_RESOLUTION = 2;
constexpr double MAX_PICTURE_SIDE = 2048;

double sigmaOf(double blur) {
    return blur > 0 ? std::min(blur * SIGMA_PER_BLUR, MAX_SIGMA) : 0;
}

int pixelsFor(double length, double resolution) {
    return static_cast<int>(std::clamp(std::round(length * resolution), 1.0, MAX_PICTURE_SIDE));
}

std::optional<Gpu::Tint> tintOf(const BlurFilter& filter) {
    if (!filter.isBehind()) return std::nullopt;
    return colorOf(filter.color(), std::max(static_cast<float>(filter.alpha()), 0.0F));
}

}  // namespace

const FilterCache::Picture& FilterCache::pictureOf(const DrawList& content, const BlurFilter& filter) {
    const std::uint64_t key = content.fingerprint();
    for (auto [entry, end] = entries_.equal_range(key); entry != end; ++entry) {
        if (entry->second.filter != filter) continue;
        entry->second.idleFrames = 0;
        return entry->second.picture;
    }
    return entries_.emplace(key, Entry{filter, paint(content, filter)})->second.picture;
}

void FilterCache::endFrame() {
    for (auto& [key, entry] : entries_) ++entry.idleFrames;
    std::erase_if(entries_, [](const auto& item) { return item.second.idleFrames > MAX_IDLE_FRAMES; });
}

FilterCache::Picture FilterCache::paint(const DrawList& content, const BlurFilter& filter) {
    const double resolution =
        filter.resolution() > MIN_RESOLUTION ? std::min(filter.resolution(), 1.0) : MIN_RESOLUTION;
    const Point sigma{sigmaOf(filter.blurX()), sigmaOf(filter.blurY())};
    const auto margin = [&](double spread) { return (std::ceil(3 * spread) + 1) / resolution; };
    const Rectangle area = content.bounds().inflated(margin(sigma.x), margin(sigma.y));
    const int width = pixelsFor(area.width, resolution);
    const int height = pixelsFor(area.height, resolution);

    // Drawn straight into a coarse sheet, thin strokes would fall between its pixels.
    const double fineResolution = std::min(2 * resolution, 1.0);
    auto sheet =
        gpu_.drawToSheet(content, area, pixelsFor(area.width, fineResolution), pixelsFor(area.height, fineResolution));
    sheet = gpu_.blur(*sheet, width, height, {sigma.x, 0}, std::nullopt);
    const double lastResolution = filter.isFused() ? FUSED_RESOLUTION : resolution;
    sheet = gpu_.blur(*sheet, pixelsFor(area.width, lastResolution), pixelsFor(area.height, lastResolution),
                      {0, sigma.y * lastResolution / resolution}, tintOf(filter));
    if (filter.isFused()) gpu_.drawOnSheet(content, area, *sheet);
    return {Texture(sheet), area.translated(filter.offset().x, filter.offset().y)};
}

}  // namespace platform
