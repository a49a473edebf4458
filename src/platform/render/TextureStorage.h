#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

/// One sheet of premultiplied pixels. They wait in memory until the sheet is first bound or a frame has been shown,
/// then live on the GPU.
class TextureStorage : public std::enable_shared_from_this<TextureStorage> {
public:
    struct Source {
        int width = 0;
        int height = 0;
        /// The GL name of the compressed format; 0 for plain RGBA.
        unsigned compressedFormat = 0;
        /// The full size first. None makes a blank sheet to draw into.
        std::vector<std::vector<std::uint8_t>> levels;
        bool hasMipmaps = false;
    };

    /// Makes a sheet that does not wait to be drawn: a large upload would halt the game when a boss first appears.
    static std::shared_ptr<TextureStorage> createQueued(Source source);
    static void uploadQueued();

    explicit TextureStorage(Source source);
    TextureStorage(const TextureStorage&) = delete;
    TextureStorage& operator=(const TextureStorage&) = delete;
    ~TextureStorage();

    int width() const { return source_.width; }
    int height() const { return source_.height; }
    /// Never used for another sheet, even after this one is gone.
    std::uint64_t id() const { return id_; }

    /// Makes it the current texture and gives its GL name; no texture once it is disposed.
    unsigned bind();

    /// Frees its pixels and its GPU memory now, while textures may still point at it. For the frame thread.
    void dispose();
    bool isDisposed() const { return isDisposed_; }

    static std::size_t totalBytes();
    /// Sheets may die on any thread, so their GPU memory is freed here, on the one that draws.
    static void collectGarbage();
    /// The GL context is gone, and with it every sheet that was bound.
    static void forgetContext();

private:
    void upload();

    Source source_;
    std::uint64_t id_;
    std::size_t bytes_ = 0;
    unsigned name_ = 0;
    int context_ = 0;
    bool isDisposed_ = false;
};

}  // namespace platform
