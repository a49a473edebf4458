/*
 * Starts the server from the command line. The arguments are read over a set of defaults, and the
 * result gives the address to serve on and the database that `Commands` opens. All arguments are
 * checked before serving starts, so a bad one throws a refusal first.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/CommandLine.h"
#include "server/Commands.h"
#include "server/HttpServer.h"

namespace {

struct Options {
    // The loopback address takes connections from this machine only, until `--host` names another.
    std::string host = "127.0.0.1";
    std::uint16_t port = 8642;
    std::string database = "korvath-server.db";
};

Options readOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Checked before the value is read, so that a misspelt option at the end is reported as
        // unknown and not as lacking a value.
        if (name != "--host" && name != "--port" && name != "--db") {
            throw name.starts_with('-') ? platform::Refusal::unknownOption(name)
                                        : platform::Refusal("unexpected argument " + name);
        }
        // The loop relies on this call to move `i` on to the value, which would otherwise be read
        // as the next option. `name` was bound before and still refers to the option itself. If an
        // option is repeated, the last value stands.
        const std::string& value = platform::valueAfter(arguments, i);
        if (value.empty()) throw platform::Refusal(name + " needs a value");

        if (name == "--host") {
            options.host = value;
        } else if (name == "--db") {
            options.database = value;
        } else {
            options.port = platform::readNumber<std::uint16_t>(value, name, {0, 65535});  // 0 takes any free port
        }
    }
    return options;
}

}  // namespace

// Its lines are a log: it serves whether or not anyone reads them.
int main(int argc, char** argv) {
    using platform::CommandLine;
    return CommandLine("korvath-server", "Usage: korvath-server [--host H] [--port N] [--db FILE]",
                       CommandLine::Output::Log)
        .run(argc, argv, [](const std::vector<std::string>& arguments) {
            const auto options = readOptions(arguments);
            // The factory holds `options` by reference, so it may be called only until `serve`
            // returns.
            korvath::server::serve([&] { return std::make_unique<korvath::server::Commands>(options.database); },
                                   options.host, options.port);
            return 0;
        });
}
