#include "platform/system/Console.h"

#include <cstdio>

namespace platform {

namespace {

std::function<void(std::string_view)> redirection;

void write(std::FILE* stream, std::string_view line) {
    if (redirection) return redirection(line);
    std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.empty() ? "" : line.data());
    std::fflush(stream);
}

}  // namespace

void Console::log(std::string_view line) {
    write(stdout, line);
}

void Console::error(std::string_view line) {
    write(stderr, line);
}

std::string excerpt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    constexpr unsigned char CONTINUATION_MASK = 0xC0, CONTINUATION = 0x80;
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & CONTINUATION_MASK) == CONTINUATION) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

void Console::redirect(std::function<void(std::string_view)> sink) {
    redirection = std::move(sink);
}

}  // namespace platform
