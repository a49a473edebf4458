/*
 * Fetches a picture from a web address and hands it over only once it has passed every check.
 * `load` goes through three callbacks: the HTTP reply starts a background task, that task runs
 * `decode`, and `onDecoded` passes the finished bitmap on. `decode` picks the decoder by the first
 * bytes and looks at the declared size before it lets PNG or JPEG data be unpacked.
 */
#include "platform/net/RemotePicture.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <stb_image.h>

#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/system/MainQueue.h"

namespace platform {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";

const stbi_uc* dataOf(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// The byte limit is tested first, so the cast to `int` below cannot overflow. stb_image then reads
// only the header for the sides: 512 by 512 passes, 513 by 1 does not.
bool hasAllowedSize(std::string_view bytes) {
    int width = 0;
    int height = 0;
    return bytes.size() <= RemotePicture::MAX_BYTES &&
           stbi_info_from_memory(dataOf(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr) &&
           std::max(width, height) <= RemotePicture::MAX_SIDE;
}

// Turns the exception for a bad PNG into an empty result, so that both decoders report failure
// alike.
std::optional<Bitmap> decodePng(std::string_view bytes) {
    try {
        return Bitmap::fromPng(bytes);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<Bitmap> decodeJpeg(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // stb_image allocates the pixels, so its own function must free them, even if making the
    // `Bitmap` throws. `STBI_rgb_alpha` forces four channels whatever the JPEG holds, which
    // matches `BYTES_PER_PIXEL` and makes the copy below exactly as long as the bitmap.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(dataOf(bytes), static_cast<int>(bytes.size()), &width, &height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!pixels) return std::nullopt;

    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap.pixels.size(), bitmap.pixels.begin());
    return bitmap;
}

}  // namespace

void RemotePicture::load(const Tie& tie, std::string url, std::function<void(Bitmap)> onLoaded) {
    if (!Url::isWeb(url)) throw std::invalid_argument("A picture's address must be HTTP or HTTPS");

    const auto onDecoded = [onLoaded = std::move(onLoaded)](std::future<std::optional<Bitmap>> outcome) {
        if (auto bitmap = outcome.get()) onLoaded(std::move(*bitmap));
    };
    Http::send(tie, {.url = std::move(url), .maxBytes = MAX_BYTES}, [tie, onDecoded](const HttpReply& reply) {
        if (!reply.ok()) return;
        MainQueue::inBackground(
            tie, [bytes = reply.body] { return decode(bytes); }, onDecoded);
    });
}

std::optional<Bitmap> RemotePicture::decode(std::string_view bytes) {
    // The signature comes first, so that the decoders of all other formats never see these bytes.
    const bool isPng = bytes.starts_with(PNG_SIGNATURE);
    if (!(isPng || bytes.starts_with(JPEG_SIGNATURE)) || !hasAllowedSize(bytes)) return std::nullopt;
    return isPng ? decodePng(bytes) : decodeJpeg(bytes);
}

}  // namespace platform
