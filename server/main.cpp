#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <fmt/format.h>

#include "platform/system/StandardStreams.h"
#include "server/Commands.h"
#include "server/HttpServer.h"

namespace {

struct Options {
    std::string host = "127.0.0.1";
    std::uint16_t port = 8642;
    std::string database = "korvath-server.db";
};

bool readPort(std::string_view text, std::uint16_t& port) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), port);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::optional<Options> readOptions(std::span<char*> arguments) {
    Options options;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        const std::string_view value = arguments[1];
        if (value.empty()) return std::nullopt;

        if (name == "--host") {
            options.host = value;
        } else if (name == "--db") {
            options.database = value;
        } else if (name != "--port" || !readPort(value, options.port)) {
            return std::nullopt;
        }
    }
    return arguments.empty() ? std::optional(options) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    platform::StandardStreams::guard();
    const auto options = readOptions({argv + 1, argv + argc});
    if (!options) {
        platform::StandardStreams::writeLine(stderr, "Usage: korvath-server [--host H] [--port N] [--db FILE]");
        return 2;
    }

    try {
        korvath::server::Commands commands(options->database);
        korvath::server::serve(commands, options->host, options->port);
        return 0;
    } catch (const std::exception& error) {
        platform::StandardStreams::writeLine(stderr, fmt::format("korvath-server: {}", error.what()));
        return 1;
    }
}
