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

void Console::redirect(std::function<void(std::string_view)> sink) {
    redirection = std::move(sink);
}

}  // namespace platform
