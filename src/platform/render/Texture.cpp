/*
 * Builds textures as lists of patches, each a region of a shared sheet, from bitmaps, KTX data or
 * other textures. New pixels are checked and prepared here, then queued in TextureStorage, so
 * nothing in this code calls GL itself. Cutting a region out of a texture only trims and shifts
 * patches, and the result keeps the sheets alive through shared pointers. Patch geometry is in
 * pixels throughout, and the scale converts it to design pixels.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <set>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/geom/Matrix.h"
#include "platform/render/TextureStorage.h"

namespace platform {

namespace {

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255
// = 100. Opaque pixels would come out unchanged, so they are skipped.
void premultiply(std::vector<std::uint8_t>& pixels) {
    for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += Bitmap::BYTES_PER_PIXEL) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

// Filled by copying raw bytes, so the order and width of the fields must match the file: 12 bytes
// and 13 numbers make 64, with no padding.
struct KtxHeader {
    char identifier[12];
    std::uint32_t endianness, type, typeSize, format, internalFormat, baseFormat;
    std::uint32_t width, height, depth, layers, faces, levels, keyValueBytes;
};

void requireKtx(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(std::string("Bad KTX: ") + problem);
}

// Returns the first bytes and moves `rest` past them. Of 10 bytes, taking 4 leaves 6. The check
// comes first, so that short input ends in the KTX error.
std::string_view takeBytes(std::string_view& rest, std::size_t count) {
    requireKtx(count <= rest.size(), "cut short");
    return std::exchange(rest, rest.substr(count)).substr(0, count);
}

template <class Record>
Record take(std::string_view& rest) {
    // Copied because the bytes need not be aligned for the record's type.
    Record record;
    std::memcpy(&record, takeBytes(rest, sizeof record).data(), sizeof record);
    return record;
}

TextureStorage::Source readKtx(std::string_view rest, bool mipmaps) {
    constexpr std::string_view IDENTIFIER = "\xABKTX 11\xBB\r\n\x1A\n";
    constexpr std::uint32_t SAME_BYTE_ORDER = 0x04030201;
    constexpr int BLOCK_SIDE = 4;

    // This only looks at the identifier. It is consumed as the first field of the header.
    requireKtx(rest.starts_with(IDENTIFIER), "no such file");
    const auto header = take<KtxHeader>(rest);
    const bool hasAlpha = header.internalFormat == GL_COMPRESSED_RGBA8_ETC2_EAC;
    requireKtx(header.endianness == SAME_BYTE_ORDER, "wrong byte order");
    requireKtx(hasAlpha || header.internalFormat == GL_COMPRESSED_RGB8_ETC2, "not ETC2");
    requireKtx(std::min(header.width, header.height) > 0 && std::max(header.width, header.height) <= Bitmap::MAX_SIDE,
               "impossible size");
    takeBytes(rest, header.keyValueBytes);

    TextureStorage::Source source{static_cast<int>(header.width), static_cast<int>(header.height),
                                  header.internalFormat};
    // A count of 0 is read as 1, and the upper limit is the full chain down to a single pixel: 256
    // by 64 allows 9 levels. Without mipmaps only the largest level is read.
    const auto levels = mipmaps ? std::clamp(header.levels, 1U, std::bit_width(header.width | header.height)) : 1;
    for (unsigned level = 0; level < levels; ++level) {
        const auto blocks = [level](std::uint32_t side) {
            // Rounds up to whole blocks of 4 by 4 pixels: a side of 10 is 5 at level 1 and takes 2
            // blocks.
            return (std::max(side >> level, 1U) + BLOCK_SIDE - 1) / BLOCK_SIDE;
        };
        const auto size = take<std::uint32_t>(rest);
        // A block takes 16 bytes with alpha and 8 without. A valid size is therefore a multiple of
        // 4, and there is no padding to skip before the next level.
        requireKtx(size == blocks(header.width) * blocks(header.height) * (hasAlpha ? 16 : 8), "wrong level size");
        const auto bytes = takeBytes(rest, size);
        source.levels.emplace_back(bytes.begin(), bytes.end());
    }
    // Follows the levels actually read, so a file with just one gets no mipmap filter even if
    // mipmaps were requested.
    source.hasMipmaps = levels > 1;
    return source;
}

TexturePtr wholeSheet(TextureStorage::Source source, double scale) {
    return std::make_shared<Texture>(TextureStorage::createQueued(std::move(source)), scale);
}

/// The part of a patch that lies in `area` of its texture.
Texture::Patch cropped(const Texture::Patch& patch, const Rectangle& area) {
    const Rectangle part = patch.area().intersection(area);
    // Moves the part from the texture's space to the sheet's. If a patch at x 10 shows the sheet
    // from x 50, a part at x 20 starts at 20 + 50 - 10 = 60.
    return {patch.sheet,
            part.translated(patch.region.x - patch.position.x, patch.region.y - patch.position.y),
            {part.x, part.y}};
}

Point sizeOf(const TextureStorage& sheet) {
    return Point(sheet.width(), sheet.height());
}

}  // namespace

Texture::Texture(std::vector<Patch> patches, Point size, double scale)
    : patches_(std::move(patches)), size_(size), scale_(scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0)) throw std::invalid_argument("A texture's scale must be above 0");
}

Texture::Texture(const std::shared_ptr<TextureStorage>& sheet, double scale)
    : Texture({{sheet, Rectangle::fromEdges(0, 0, sheet->width(), sheet->height())}}, sizeOf(*sheet), scale) {}

TexturePtr Texture::fromBitmap(Bitmap bitmap, double scale, bool mipmaps) {
    if (std::min(bitmap.width, bitmap.height) <= 0 || std::max(bitmap.width, bitmap.height) > Bitmap::MAX_SIDE) {
        throw std::invalid_argument("A texture cannot have this size");
    }
    premultiply(bitmap.pixels);
    // Only the full size is supplied; the smaller levels are generated by GL on upload.
    TextureStorage::Source source{.width = bitmap.width, .height = bitmap.height, .hasMipmaps = mipmaps};
    source.levels.push_back(std::move(bitmap.pixels));
    return wholeSheet(std::move(source), scale);
}

TexturePtr Texture::fromCompressed(std::string_view ktx, double scale, bool mipmaps) {
    return wholeSheet(readKtx(ktx, mipmaps), scale);
}

TexturePtr Texture::fromTexture(const Texture& parent, const Rectangle& region, double scale) {
    // From design pixels to pixels: at a parent scale of 2, a region 50 wide covers 100 pixels,
    // and with `scale` 1 the new texture measures 50 again.
    const Rectangle area = Matrix::scaling(parent.scale_, parent.scale_).apply(region);
    std::vector<Patch> patches;
    for (const auto& patch : parent.patches_) {
        if (!patch.area().intersects(area)) continue;
        auto& part = patches.emplace_back(cropped(patch, area));
        // cropped() leaves the position in the parent's space, so it is made relative to the
        // region's corner.
        part.position = part.position - Point{area.x, area.y};
    }
    return std::make_shared<Texture>(std::move(patches), Point{area.width, area.height}, parent.scale_ * scale);
}

const std::vector<Texture::Patch>& Texture::meshedPatches() const {
    // A single patch has no neighbours to meet.
    if (patches_.size() < 2) return patches_;
    if (!meshedPatches_.empty()) return meshedPatches_;

    // Every patch is cut along the edges of all the others. Beside two patches that meet at y 50,
    // one from 0 to 100 becomes 0 to 50 and 50 to 100.
    std::set<double> columns;
    std::set<double> rows;
    for (const auto& patch : patches_) {
        columns.insert({patch.area().left(), patch.area().right()});
        rows.insert({patch.area().top(), patch.area().bottom()});
    }
    for (const auto& patch : patches_) {
        const Rectangle area = patch.area();
        // The patch's own edges are in the sets, so find() succeeds, and the loop stops at the far
        // edge before std::next() could pass the end.
        for (auto top = rows.find(area.top()); *top < area.bottom(); ++top) {
            for (auto left = columns.find(area.left()); *left < area.right(); ++left) {
                meshedPatches_.push_back(
                    cropped(patch, Rectangle::fromEdges(*left, *top, *std::next(left), *std::next(top))));
            }
        }
    }
    return meshedPatches_;
}

void Texture::dispose() {
    for (const auto& patch : patches_) patch.sheet->dispose();
}

std::size_t Texture::totalBytes() {
    return TextureStorage::totalBytes();
}

}  // namespace platform
