#include "platform/system/Console.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "platform/system/StandardStreams.h"

namespace platform {

namespace {

std::function<void(std::string_view)> redirection;

void write(std::FILE* stream, std::string_view line) {
    if (redirection) return redirection(line);
    StandardStreams::writeLine(stream, printable(line));
}

enum class LineBreaks { Kept, Escaped };

/// A character of UTF-8: its length in bytes and its code point, or a length of 0 and the byte itself for a byte that
/// begins no character.
struct Character {
    std::size_t length;
    unsigned code;
};

/// The character that `text` begins with.
Character characterAt(std::string_view text) {
    constexpr unsigned char CONTINUATION_MASK = 0xC0, CONTINUATION = 0x80;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    const Character none{0, lead};
    // The shortest form only, nothing past U+10FFFF and no surrogates.
    const auto [length, lowest, highest] = lead < 0x80   ? std::tuple{1U, 0x0U, 0x7FU}
                                           : lead < 0xC2 ? std::tuple{0U, 0x0U, 0x0U}
                                           : lead < 0xE0 ? std::tuple{2U, 0x80U, 0x7FFU}
                                           : lead < 0xF0 ? std::tuple{3U, 0x800U, 0xFFFFU}
                                           : lead < 0xF5 ? std::tuple{4U, 0x10000U, 0x10FFFFU}
                                                         : std::tuple{0U, 0x0U, 0x0U};
    if (length == 0 || text.size() < length) return none;
    unsigned code = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & CONTINUATION_MASK) != CONTINUATION) return none;
        code = (code << 6) | (byte(at) & ~CONTINUATION_MASK);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= lowest && code <= highest && !isSurrogate ? Character{length, code} : none;
}

/// Characters that are not seen but obeyed: the controls of the second block, which some terminals take as the
/// first's, and the marks, embeddings, overrides and isolates of direction, by which a quoted "exe.png" can read as
/// "gnp.exe" and a quote can reverse the message around it.
bool isHiddenControl(unsigned code) {
    constexpr std::pair<unsigned, unsigned> RANGES[]{
        {0x80, 0x9F}, {0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069},
    };
    return std::ranges::any_of(RANGES,
                               [code](const auto& range) { return code >= range.first && code <= range.second; });
}

/// The escape that stands for `character`, or nothing if it can be shown as it is.
std::optional<std::string> escapeOf(Character character, LineBreaks lineBreaks) {
    const auto [length, code] = character;
    if (length == 0) return fmt::format("\\x{:02x}", code);
    if (length == 1 && (code < 0x20 || code == 0x7F)) {
        if (lineBreaks == LineBreaks::Kept && (code == '\n' || code == '\t')) return std::nullopt;
        if (code == '\n') return "\\n";
        if (code == '\r') return "\\r";
        if (code == '\t') return "\\t";
        return fmt::format("\\x{:02x}", code);
    }
    if (isHiddenControl(code)) return fmt::format("\\u{:04x}", code);
    return std::nullopt;
}

/// Appends `text` shown as `printable` does, as far as it fits within `limit` bytes. False if not all of it fits.
bool appendPrintable(std::string& shown, std::string_view text, LineBreaks lineBreaks, std::size_t limit) {
    while (!text.empty()) {
        const Character character = characterAt(text);
        const auto escape = escapeOf(character, lineBreaks);
        const std::size_t read = std::max<std::size_t>(character.length, 1);
        const std::string_view piece = escape ? std::string_view(*escape) : text.substr(0, read);
        if (shown.size() + piece.size() > limit) return false;
        shown += piece;
        text.remove_prefix(read);
    }
    return true;
}

}  // namespace

void Console::log(std::string_view line) {
    write(stdout, line);
}

void Console::error(std::string_view line) {
    write(stderr, line);
}

std::string printable(std::string_view text) {
    std::string shown;
    appendPrintable(shown, text, LineBreaks::Kept, std::string::npos);
    return shown;
}

std::string excerpt(std::string_view text, std::size_t limit) {
    std::string shown;
    if (!appendPrintable(shown, text, LineBreaks::Escaped, limit)) shown += "...";
    return shown;
}

void Console::redirect(std::function<void(std::string_view)> sink) {
    redirection = std::move(sink);
}

}  // namespace platform
