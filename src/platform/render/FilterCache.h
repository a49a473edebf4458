#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/display/BlurFilter.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace platform {

class Gpu;

/// The blurred pictures of filtered objects, found by what the objects draw rather than by which they are.
/// So nothing has to report its changes, and thirty glowing bullets share one picture.
class FilterCache {
public:
    struct Picture {
        Texture texture;
        Rectangle area;  ///< in the space of the content
    };

    explicit FilterCache(Gpu& gpu) : gpu_(gpu) {}

    /// `content` must not be empty.
    const Picture& pictureOf(const DrawList& content, const BlurFilter& filter);
    /// Forgets the pictures that have not been drawn for a while.
    void endFrame();

private:
    struct Entry {
        BlurFilter filter;
        Picture picture;
        int idleFrames = 0;
    };

    Picture paint(const DrawList& content, const BlurFilter& filter);

    Gpu& gpu_;
    std::unordered_multimap<std::uint64_t, Entry> entries_;
};

}  // namespace platform
