#include "platform/system/Console.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>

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

/// The length of the character of UTF-8 that `text` begins with, or 0 if it begins with none.
std::size_t characterLength(std::string_view text) {
    constexpr unsigned char CONTINUATION_MASK = 0xC0, CONTINUATION = 0x80;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    // The shortest form only, nothing past U+10FFFF and no surrogates.
    const auto [length, lowest, highest] = lead < 0x80   ? std::tuple{1U, 0x0U, 0x7FU}
                                           : lead < 0xC2 ? std::tuple{0U, 0x0U, 0x0U}
                                           : lead < 0xE0 ? std::tuple{2U, 0x80U, 0x7FFU}
                                           : lead < 0xF0 ? std::tuple{3U, 0x800U, 0xFFFFU}
                                           : lead < 0xF5 ? std::tuple{4U, 0x10000U, 0x10FFFFU}
                                                         : std::tuple{0U, 0x0U, 0x0U};
    if (length == 0 || text.size() < length) return 0;
    unsigned code = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & CONTINUATION_MASK) != CONTINUATION) return 0;
        code = (code << 6) | (byte(at) & ~CONTINUATION_MASK);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= lowest && code <= highest && !isSurrogate ? length : 0;
}

/// The escape that stands for the character at the start of `text`, which is `length` bytes long (0 for a byte that
/// begins no character), or nothing if it can be shown as it is.
std::optional<std::string> escapeOf(std::string_view text, std::size_t length, LineBreaks lineBreaks) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (length == 0) return fmt::format("\\x{:02x}", lead);
    if (length == 1 && (lead < 0x20 || lead == 0x7F)) {
        if (lineBreaks == LineBreaks::Kept && (lead == '\n' || lead == '\t')) return std::nullopt;
        if (lead == '\n') return "\\n";
        if (lead == '\r') return "\\r";
        if (lead == '\t') return "\\t";
        return fmt::format("\\x{:02x}", lead);
    }
    // The controls of the second block, which some terminals obey too.
    constexpr unsigned char SECOND_BLOCK_LEAD = 0xC2, FIRST_AFTER_CONTROLS = 0xA0;
    if (length == 2 && lead == SECOND_BLOCK_LEAD && static_cast<unsigned char>(text[1]) < FIRST_AFTER_CONTROLS) {
        return fmt::format("\\u{:04x}", static_cast<unsigned char>(text[1]));
    }
    return std::nullopt;
}

/// Appends `text` shown as `printable` does, as far as it fits within `limit` bytes. False if not all of it fits.
bool appendPrintable(std::string& shown, std::string_view text, LineBreaks lineBreaks, std::size_t limit) {
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        const auto escape = escapeOf(text, length, lineBreaks);
        const std::size_t read = std::max<std::size_t>(length, 1);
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
