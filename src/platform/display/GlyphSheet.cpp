#include "platform/display/GlyphSheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/display/BuiltInFont.h"
#include "platform/display/Unicode.h"

namespace platform {

namespace {

constexpr int SHEET_WIDTH = 1024;  ///< px
constexpr int GLYPH_SPACING = 2;   ///< px between glyphs on the sheet
/// Of the desktop's fonts that have a character, how many are tried, best first, before it gets a stand-in.
constexpr std::size_t MOST_FONTS_TRIED = 4;
constexpr unsigned WHITE = 0xFF;
constexpr std::uint32_t CLEAR_WHITE = 0x00FFFFFF;

/// The stand-in is a frame around the character's code in hexadecimal, in two rows. Measures in ems.
constexpr double DIGIT_SIZE = 0.5;
constexpr double FRAME_LINE = 0.05;
constexpr double FRAME_DEPTH = 0.06;  ///< below the baseline
constexpr double FRAME_SIDE_BEARING = 0.08;
constexpr int SHORT_CODE_DIGITS = 4;
constexpr int LONG_CODE_DIGITS = 6;
constexpr char32_t LAST_SHORT_CODE = 0xFFFF;

constexpr int FIXED_POINT = 64;  ///< FreeType's measures are in 64ths of a pixel

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
using Face = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

/// A glyph's picture, before it has a place on the sheet. Measures are in pixels.
struct Drawing {
    Bitmap picture;
    Point offset;  ///< of the picture's top left corner from the pen, which runs along the top of the line
    double advance = 0;
};

int wholePixels(double measure) {
    return static_cast<int>(std::lround(measure));
}

Library startFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    return {library, FT_Done_FreeType};
}

/// At `size`; a font that has bitmaps only, at the smallest of its sizes that is as large, or else at its largest.
bool setSize(FT_Face face, int size) {
    if (FT_IS_SCALABLE(face)) return FT_Set_Pixel_Sizes(face, 0, size) == 0;
    const FT_Pos wanted = static_cast<FT_Pos>(size) * FIXED_POINT;
    int chosen = -1;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
        const FT_Pos offered = face->available_sizes[i].y_ppem;
        const FT_Pos best = chosen < 0 ? 0 : face->available_sizes[chosen].y_ppem;
        const bool isBetter = chosen < 0 || (offered >= wanted ? best < wanted || offered < best : offered > best);
        if (isBetter) chosen = i;
    }
    return chosen >= 0 && FT_Select_Size(face, chosen) == 0;
}

/// Null where FreeType cannot open the font or size it.
Face sized(FT_Face face, int size) {
    Face owned(face, FT_Done_Face);
    if (owned && !setSize(face, size)) owned.reset();
    return owned;
}

Face openTypeface(FT_Library library, int size) {
    const auto bytes = builtInTypeface();
    FT_Face face = nullptr;
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), static_cast<FT_Long>(bytes.size()), 0,
                       &face);
    auto typeface = sized(face, size);
    if (!typeface) throw std::runtime_error("The built-in typeface cannot be read");
    return typeface;
}

/// White with the glyph's coverage for alpha, or in the glyph's own colours. Null for a kind of bitmap that FreeType
/// makes for no font that it draws in colour or grey.
std::optional<Bitmap> pictureOf(const FT_Bitmap& bitmap) {
    Bitmap picture(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), CLEAR_WHITE);
    for (int y = 0; y < picture.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * std::abs(bitmap.pitch);
        for (int x = 0; x < picture.width; ++x) {
            auto* pixel = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * Bitmap::BYTES_PER_PIXEL];
            switch (bitmap.pixel_mode) {
                case FT_PIXEL_MODE_GRAY: pixel[3] = row[x]; break;
                case FT_PIXEL_MODE_MONO: pixel[3] = (row[x / 8] >> (7 - x % 8) & 1) != 0 ? WHITE : 0; break;
                case FT_PIXEL_MODE_BGRA: {
                    // Premultiplied, where the bitmap is not.
                    const unsigned char* bgra = row + static_cast<std::ptrdiff_t>(x) * 4;
                    const unsigned alpha = bgra[3];
                    const auto straight = [alpha](unsigned channel) {
                        return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(WHITE, channel * WHITE / alpha));
                    };
                    pixel[0] = straight(bgra[2]), pixel[1] = straight(bgra[1]), pixel[2] = straight(bgra[0]);
                    pixel[3] = static_cast<std::uint8_t>(alpha);
                    break;
                }
                default: return std::nullopt;
            }
        }
    }
    return picture;
}

/// `picture` at `scale` times its size, each pixel the average of those that it covers.
Bitmap resized(const Bitmap& picture, double scale) {
    Bitmap result(std::max(1, wholePixels(picture.width * scale)), std::max(1, wholePixels(picture.height * scale)));
    const auto span = [](int at, int from, int to) {
        const int first = at * from / to;
        return std::pair{first, std::max(first + 1, (at + 1) * from / to)};
    };
    for (int y = 0; y < result.height; ++y) {
        const auto [top, bottom] = span(y, picture.height, result.height);
        for (int x = 0; x < result.width; ++x) {
            const auto [left, right] = span(x, picture.width, result.width);
            double red = 0, green = 0, blue = 0, alpha = 0;
            for (int fromY = top; fromY < bottom; ++fromY) {
                for (int fromX = left; fromX < right; ++fromX) {
                    const auto argb = picture.pixel(fromX, fromY);
                    const double weight = argb >> 24;
                    red += (argb >> 16 & WHITE) * weight, green += (argb >> 8 & WHITE) * weight;
                    blue += (argb & WHITE) * weight, alpha += weight;
                }
            }
            const auto channel = [alpha](double sum) {
                return alpha > 0 ? static_cast<std::uint32_t>(sum / alpha) : 0;
            };
            const auto count = static_cast<double>((bottom - top) * (right - left));
            result.setPixel(x, y,
                            static_cast<std::uint32_t>(alpha / count) << 24 | channel(red) << 16 | channel(green) << 8 |
                                channel(blue));
        }
    }
    return result;
}

/// Null if the face lacks the character or cannot draw it.
std::optional<Drawing> draw(FT_Face face, char32_t character, int size) {
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_COLOR | FT_LOAD_TARGET_LIGHT) != 0) {
        return std::nullopt;
    }
    const FT_GlyphSlot slot = face->glyph;
    auto picture = pictureOf(slot->bitmap);
    if (!picture) return std::nullopt;
    // A font of bitmaps only is drawn at a size of its own.
    const double scale = static_cast<double>(size) / face->size->metrics.y_ppem;
    if (scale != 1 && picture->width > 0 && picture->height > 0) *picture = resized(*picture, scale);
    return Drawing{
        .picture = std::move(*picture),
        .offset = {slot->bitmap_left * scale, BUILT_IN_ASCENT * size - slot->bitmap_top * scale},
        .advance = static_cast<double>(slot->advance.x) / FIXED_POINT * scale,
    };
}

/// A frame around the character's code, drawn with `digits`, in two rows: "00E9" as "00" over "E9", as desktops show a
/// character that they have no glyph for.
Drawing standIn(char32_t character, FT_Face digits, int size) {
    const auto code = fmt::format("{:0{}X}", static_cast<std::uint32_t>(character),
                                  character > LAST_SHORT_CODE ? LONG_CODE_DIGITS : SHORT_CODE_DIGITS);
    const int columns = static_cast<int>(code.size()) / 2;
    const int line = std::max(1, wholePixels(FRAME_LINE * size));
    FT_Load_Char(digits, '0', FT_LOAD_TARGET_LIGHT);
    const int cellWidth = wholePixels(static_cast<double>(digits->glyph->advance.x) / FIXED_POINT);
    const int cellHeight = wholePixels(static_cast<double>(digits->glyph->metrics.horiBearingY) / FIXED_POINT);
    // The frame, a line as wide inside it, the digits and a line between the rows.
    Bitmap picture(4 * line + columns * cellWidth, 5 * line + 2 * cellHeight, CLEAR_WHITE);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const bool isFrame = std::min({x, y, picture.width - 1 - x, picture.height - 1 - y}) < line;
            if (isFrame) picture.setPixel(x, y, 0xFFFFFFFF);
        }
    }
    for (int at = 0; at < static_cast<int>(code.size()); ++at) {
        if (FT_Load_Char(digits, code[at], FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) continue;
        const auto glyph = pictureOf(digits->glyph->bitmap);
        if (!glyph) continue;
        const int row = at / columns, column = at % columns;
        const int left = 2 * line + column * cellWidth + digits->glyph->bitmap_left;
        const int top = 2 * line + row * (cellHeight + line) + cellHeight - digits->glyph->bitmap_top;
        for (int y = 0; y < glyph->height; ++y) {
            for (int x = 0; x < glyph->width; ++x) {
                const int toX = left + x, toY = top + y;
                if (toX < 0 || toY < 0 || toX >= picture.width || toY >= picture.height) continue;
                const auto alpha = std::max(picture.pixel(toX, toY) >> 24, glyph->pixel(x, y) >> 24);
                picture.setPixel(toX, toY, alpha << 24 | CLEAR_WHITE);
            }
        }
    }
    const int bearing = wholePixels(FRAME_SIDE_BEARING * size);
    const double top = (BUILT_IN_ASCENT + FRAME_DEPTH) * size - picture.height;
    const double advance = picture.width + 2 * bearing;
    return {.picture = std::move(picture), .offset = {static_cast<double>(bearing), top}, .advance = advance};
}

/// The fonts of the desktop, as fontconfig finds them, opened as they are needed.
class DesktopFonts {
public:
    DesktopFonts(FT_Library library, int size)
        : library_(library), size_(size), config_(FcInitLoadConfigAndFonts(), FcConfigDestroy) {}

    /// A font that has `character`, or null.
    FT_Face faceFor(char32_t character) {
        // Most messages are in one script, which the font opened for their first character has.
        for (const auto& face : faces_) {
            if (FT_Get_Char_Index(face.get(), character) != 0) return face.get();
        }
        for (const auto& [file, index] : fontsWith(character)) {
            if (!tried_.emplace(file, index).second) continue;
            FT_Face face = nullptr;
            FT_New_Face(library_, file.c_str(), index, &face);
            auto opened = sized(face, size_);
            if (!opened) continue;
            faces_.push_back(std::move(opened));
            if (FT_Get_Char_Index(faces_.back().get(), character) != 0) return faces_.back().get();
        }
        return nullptr;
    }

private:
    using Font = std::pair<std::string, int>;  ///< its file, and its place in the file

    /// The best of those that have `character`, for text like the typeface's: bold, sans-serif.
    std::vector<Font> fontsWith(char32_t character) const {
        if (!config_) return {};
        const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
        const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> wanted(FcCharSetCreate(), FcCharSetDestroy);
        FcCharSetAddChar(wanted.get(), character);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
        FcConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> sorted(
            FcFontSort(config_.get(), pattern.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
        std::vector<Font> fonts;
        for (int i = 0; sorted && i < sorted->nfont && fonts.size() < MOST_FONTS_TRIED; ++i) {
            FcCharSet* has = nullptr;
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
                !FcCharSetHasChar(has, character) ||
                FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) != FcResultMatch) {
                continue;
            }
            FcPatternGetInteger(sorted->fonts[i], FC_INDEX, 0, &index);
            fonts.emplace_back(reinterpret_cast<const char*>(file), index);
        }
        return fonts;
    }

    FT_Library library_;
    int size_;
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config_;
    std::set<Font> tried_;
    std::vector<Face> faces_;
};

bool isControl(char32_t character) {
    constexpr char32_t DELETE = 0x7F, LAST_CONTROL = 0x9F;
    return character < U' ' || (character >= DELETE && character <= LAST_CONTROL);
}

/// Places the pictures in rows, left to right and top to bottom, and says where each lies.
Bitmap pack(const std::vector<Drawing>& drawings, std::vector<Rectangle>& regions) {
    int x = 0, y = 0, rowHeight = 0, width = SHEET_WIDTH;
    for (const auto& [picture, offset, advance] : drawings) {
        if (x > 0 && x + picture.width > width) x = 0, y += rowHeight + GLYPH_SPACING, rowHeight = 0;
        regions.push_back({static_cast<double>(x), static_cast<double>(y), static_cast<double>(picture.width),
                           static_cast<double>(picture.height)});
        width = std::max(width, picture.width);
        x += picture.width + GLYPH_SPACING;
        rowHeight = std::max(rowHeight, picture.height);
    }
    Bitmap sheet(width, std::max(1, y + rowHeight), CLEAR_WHITE);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const auto& picture = drawings[i].picture;
        const int left = static_cast<int>(regions[i].x), top = static_cast<int>(regions[i].y);
        const auto rowBytes = static_cast<std::ptrdiff_t>(picture.width) * Bitmap::BYTES_PER_PIXEL;
        for (int row = 0; row < picture.height; ++row) {
            const auto to = (static_cast<std::ptrdiff_t>(top + row) * sheet.width + left) * Bitmap::BYTES_PER_PIXEL;
            std::copy_n(picture.pixels.begin() + row * rowBytes, rowBytes, sheet.pixels.begin() + to);
        }
    }
    return sheet;
}

}  // namespace

GlyphSheet::GlyphSheet(std::initializer_list<std::string_view> texts, int size) {
    // In order, so that the same texts give the same sheet.
    std::set<char32_t> characters;
    for (const auto text : texts) {
        for (const char32_t character : decodeUtf8(text)) {
            if (!isControl(character)) characters.insert(character);
        }
    }

    const auto library = startFreeType();
    const auto typeface = openTypeface(library.get(), size);
    const auto digits = openTypeface(library.get(), wholePixels(DIGIT_SIZE * size));
    DesktopFonts desktop(library.get(), size);
    std::vector<Drawing> drawings;
    for (const char32_t character : characters) {
        auto source = Source::Typeface;
        auto drawing = draw(typeface.get(), character, size);
        if (!drawing) {
            source = Source::DesktopFont;
            if (FT_Face face = desktop.faceFor(character)) drawing = draw(face, character, size);
        }
        if (!drawing) source = Source::StandIn, drawing = standIn(character, digits.get(), size);
        sources_[character] = source;
        drawings.push_back(std::move(*drawing));
    }

    std::vector<Rectangle> regions;
    sheet_ = pack(drawings, regions);
    const auto texture = Texture::fromBitmap(sheet_);
    std::unordered_map<char32_t, BitmapFont::Glyph> glyphs;
    for (std::size_t i = 0; const char32_t character : characters) {
        glyphs[character] = {
            .texture = regions[i].isEmpty() ? nullptr : Texture::fromTexture(*texture, regions[i]),
            .offset = drawings[i].offset,
            .advance = drawings[i].advance,
        };
        ++i;
    }
    font_ = std::make_shared<BitmapFont>("sans", size, BUILT_IN_LINE_HEIGHT * size, std::move(glyphs));
}

}  // namespace platform
