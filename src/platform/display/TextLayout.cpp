#include "platform/display/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/display/Unicode.h"

namespace platform {

namespace {

constexpr double SMALLEST_FONT_SIZE = 4;
/// Forgives the rounding of a box that was sized for its text.
constexpr double SLACK = 1e-6;

/// Breaks a text into lines, measuring at the font's own size.
class LineBreaker {
public:
    LineBreaker(const BitmapFont& font, double room) : font_(font), room_(room + SLACK) {}

    /// Calls `visit(glyph, x)` for each glyph of a line and gives the line's width.
    template <class Visit>
    double walk(std::u32string_view line, Visit visit) const {
        double pen = 0;
        char32_t previous = 0;
        for (const char32_t character : line) {
            const auto* glyph = font_.glyph(character);
            if (!glyph) continue;
            const auto kerning = glyph->kerningAfter.find(std::exchange(previous, character));
            if (kerning != glyph->kerningAfter.end()) pen += kerning->second;
            visit(*glyph, pen);
            pen += glyph->advance;
        }
        return pen;
    }

    double widthOf(std::u32string_view line) const {
        return walk(line, [](const auto&, double) {});
    }

    std::vector<std::u32string_view> lines(std::u32string_view text) {
        std::vector<std::u32string_view> lines;
        for (std::size_t start = 0; start <= text.size();) {
            const auto end = std::min(text.find_first_of(U"\r\n", start), text.size());
            auto paragraph = text.substr(start, end - start);
            do {
                lines.push_back(takeLine(paragraph));
            } while (!paragraph.empty());
            start = end + (text.substr(end).starts_with(U"\r\n") ? 2 : 1);
        }
        return lines;
    }

    bool hasSplitAWord() const { return hasSplitAWord_; }

private:
    /// Takes as many words off the front as fit; of a word that fits no line, as many letters.
    std::u32string_view takeLine(std::u32string_view& rest) {
        std::size_t length = 0;
        while (length < rest.size()) {
            const auto end = wordEnd(rest, length);
            if (widthOf(rest.substr(0, end)) > room_) break;
            length = end;
        }
        if (length == 0 && !rest.empty()) {
            hasSplitAWord_ = true;
            do {
                ++length;
            } while (length < rest.size() && widthOf(rest.substr(0, length + 1)) <= room_);
        }
        const auto line = rest.substr(0, length);
        rest.remove_prefix(std::min(rest.find_first_not_of(U' ', length), rest.size()));
        return line;
    }

    const BitmapFont& font_;
    double room_;
    bool hasSplitAWord_ = false;
};

double largestSizeThatFits(std::u32string_view text, const TextLayout::Style& style) {
    double size = style.fontSize;
    for (; size > SMALLEST_FONT_SIZE; --size) {
        const double scale = size / style.font->size();
        LineBreaker breaker(*style.font, style.box.x / scale);
        const double height = static_cast<double>(breaker.lines(text).size()) * style.font->lineHeight() * scale;
        if (height <= style.box.y + SLACK && !breaker.hasSplitAWord()) break;
    }
    return size;
}

}  // namespace

TextLayout::TextLayout(std::string_view utf8, const Style& style) : font(style.font) {
    const std::u32string text = decodeUtf8(utf8);
    const double scale = (style.shrinksToFit ? largestSizeThatFits(text, style) : style.fontSize) / font->size();
    const double lineHeight = font->lineHeight() * scale;

    LineBreaker breaker(*font, style.box.x / scale);
    auto lines = breaker.lines(text);
    isTruncated =
        std::ranges::any_of(text, [&](char32_t character) { return character > U' ' && !font->glyph(character); });
    while (lines.size() > 1 && static_cast<double>(lines.size()) * lineHeight > style.box.y + SLACK) {
        isTruncated |= !lines.back().empty();
        lines.pop_back();
    }

    Point size{0, static_cast<double>(lines.size()) * lineHeight};
    for (const auto line : lines) size.x = std::max(size.x, breaker.widthOf(line) * scale);
    box = {std::isinf(style.box.x) ? size.x : style.box.x, std::isinf(style.box.y) ? size.y : style.box.y};
    textBounds = {(box.x - size.x) * shareBefore(style.hAlign), (box.y - size.y) * shareBefore(style.vAlign), size.x,
                  size.y};

    for (double top = textBounds.y; const auto line : lines) {
        // Lines start on whole pixels, which keeps a font at its own size sharp.
        const Point start{std::round((box.x - breaker.widthOf(line) * scale) * shareBefore(style.hAlign)),
                          std::round(top)};
        breaker.walk(line, [&](const BitmapFont::Glyph& glyph, double pen) {
            if (!glyph.texture) return;
            const Point corner = start + (Point{pen, 0} + glyph.offset) * scale;
            glyphs.push_back({glyph.texture.get(),
                              {corner.x, corner.y, glyph.texture->width() * scale, glyph.texture->height() * scale}});
        });
        top += lineHeight;
    }
}

}  // namespace platform
