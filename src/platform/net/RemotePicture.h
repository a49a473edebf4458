#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Bitmap.h"
#include "platform/system/Disposable.h"

namespace platform {

/// Small pictures from addresses that anybody may have chosen: PNG or JPEG, bounded in bytes and in pixels.
class RemotePicture {
public:
    static constexpr std::size_t MAX_BYTES = 1 << 20;
    static constexpr int MAX_SIDE = 512;

    /// Downloads and decodes off the frame thread. After any failure `onLoaded` is simply never called.
    /// Throws `std::invalid_argument` for an address that is not HTTP or HTTPS.
    static void load(const Tie& tie, std::string url, std::function<void(Bitmap)> onLoaded);

    /// The size is checked before any pixel is decoded.
    static std::optional<Bitmap> decode(std::string_view bytes);
};

}  // namespace platform
