/*
 * Holds a sheet's pixels until they reach GL, then the GL texture that replaces them. Sheets can
 * be created and released on any thread, while GL calls are left to the drawing thread, which
 * uploads and deletes what the others queued under a mutex. A context number tells whether a
 * sheet's texture name belongs to the present GL context.
 */
#include "platform/render/TextureStorage.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include <GLES3/gl3.h>

namespace platform {

namespace {

std::atomic<std::uint64_t> lastId = 0;
std::atomic<std::size_t> allBytes = 0;
// Starts at 1, so the 0 that dispose() leaves in a sheet never matches.
std::atomic<int> currentContext = 1;

/// What any thread may leave for the one that draws.
struct Chores {
    // Guards both lists below.
    std::mutex mutex;
    std::vector<GLuint> garbage;
    // Weak, so that waiting for an upload does not keep a sheet alive.
    std::vector<std::weak_ptr<TextureStorage>> uploads;
};

/// Never destroyed, because statics hold textures too.
Chores& chores() {
    static auto* instance = new Chores;
    return *instance;
}

}  // namespace

std::shared_ptr<TextureStorage> TextureStorage::createQueued(Source source) {
    auto sheet = std::make_shared<TextureStorage>(std::move(source));
    const std::scoped_lock lock(chores().mutex);
    // Drops entries whose sheets are gone, which would otherwise pile up, along with their memory,
    // while nothing is uploaded.
    std::erase_if(chores().uploads, [](const auto& queued) { return queued.expired(); });
    chores().uploads.push_back(sheet);
    return sheet;
}

void TextureStorage::uploadQueued() {
    std::unique_lock lock(chores().mutex);
    const auto uploads = std::exchange(chores().uploads, {});
    // Unlocked before the loop, because `sheet` may turn out to be the last owner, and the
    // destructor takes the same mutex.
    lock.unlock();
    for (const auto& queued : uploads) {
        if (const auto sheet = queued.lock()) sheet->bind();
    }
}

TextureStorage::TextureStorage(Source source) : source_(std::move(source)), id_(++lastId) {
    // The size stays counted after upload() has let go of the pixels.
    for (const auto& level : source_.levels) bytes_ += level.size();
    allBytes += bytes_;
}

TextureStorage::~TextureStorage() {
    allBytes -= bytes_;
    // A name from another context must not be queued, since the same number may now belong to a
    // different texture.
    if (context_ != currentContext) return;
    const std::scoped_lock lock(chores().mutex);
    chores().garbage.push_back(name_);
}

void TextureStorage::dispose() {
    if (std::exchange(isDisposed_, true)) return;
    // Zeroed so that the destructor does not subtract it again. The context is zeroed below for
    // the same reason: the name must be queued once.
    allBytes -= std::exchange(bytes_, 0);
    source_.levels = {};
    if (std::exchange(context_, 0) != currentContext) return;
    const std::scoped_lock lock(chores().mutex);
    chores().garbage.push_back(std::exchange(name_, 0));
}

unsigned TextureStorage::bind() {
    if (isDisposed_) {
        glBindTexture(GL_TEXTURE_2D, 0);
    } else if (context_ == currentContext) {
        glBindTexture(GL_TEXTURE_2D, name_);
    } else {
        upload();
    }
    return name_;
}

void TextureStorage::upload() {
    context_ = currentContext;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);

    // The pixels are released when this function ends; GL has copied them by then.
    const auto levels = std::exchange(source_.levels, {});
    if (source_.compressedFormat) {
        for (GLint level = 0; const auto& bytes : levels) {
            glCompressedTexImage2D(GL_TEXTURE_2D, level, source_.compressedFormat, std::max(width() >> level, 1),
                                   std::max(height() >> level, 1), 0, static_cast<GLsizei>(bytes.size()), bytes.data());
            // Ends on the last level supplied. Without this limit GL would expect the chain to go
            // further and treat the texture as incomplete.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level++);
        }
    } else {
        // Without levels this reserves storage whose contents are undefined.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     levels.empty() ? nullptr : levels.front().data());
        if (source_.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }

    // GL's default filter expects mipmaps, so a sheet without them needs GL_LINEAR to be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, source_.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::size_t TextureStorage::totalBytes() {
    return allBytes;
}

// Needs the context that the names belong to, on the thread where it is current.
void TextureStorage::collectGarbage() {
    const std::scoped_lock lock(chores().mutex);
    glDeleteTextures(static_cast<GLsizei>(chores().garbage.size()), chores().garbage.data());
    chores().garbage.clear();
}

void TextureStorage::forgetContext() {
    const std::scoped_lock lock(chores().mutex);
    chores().garbage.clear();
    // Makes the context number of existing sheets outdated, so bind() creates a new texture for
    // each when it is next used.
    ++currentContext;
}

}  // namespace platform
