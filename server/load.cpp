// korvath-server-load --port N [--clients C] [--seconds S] [--idle I] [--trickle T]
//
// Loads a server on this machine's loopback address for a few seconds and prints, as `name value` lines, how long
// its answers took. It fails if any request did. Each of C clients opens a connection per request, as the game does,
// and asks in turn for the global list, a place and a score post. Meanwhile I connections stay open and send nothing,
// and T connections send one byte of a request every three seconds; each opens again whenever the server closes it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/system/CommandLine.h"
#include "platform/system/StandardStreams.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int MAX_SECONDS = 60;
constexpr int MAX_CONNECTIONS = 2000;
constexpr auto REQUEST_PATIENCE = std::chrono::seconds(15);
constexpr auto TRICKLE_PERIOD = std::chrono::seconds(3);

struct Options {
    std::uint16_t port = 0;
    int clients = 200;
    int seconds = 10;
    int idle = 0;
    int trickle = 0;
};

Options readOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const auto read = [&]<typename Number>(Number& number, Number least, Number most) {
            number = platform::readNumber<Number>(platform::valueAfter(arguments, i), name, {least, most});
        };
        if (name == "--port") {
            read(options.port, std::uint16_t{1}, std::uint16_t{65535});
        } else if (name == "--clients") {
            read(options.clients, 0, MAX_CONNECTIONS);
        } else if (name == "--seconds") {
            read(options.seconds, 1, MAX_SECONDS);
        } else if (name == "--idle") {
            read(options.idle, 0, MAX_CONNECTIONS);
        } else if (name == "--trickle") {
            read(options.trickle, 0, MAX_CONNECTIONS);
        } else if (name.starts_with('-')) {
            throw platform::Refusal::unknownOption(name);
        } else {
            throw platform::Refusal("unexpected argument " + name);
        }
    }
    if (options.port == 0) throw platform::Refusal("name the server's --port");
    return options;
}

int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<std::int64_t>(left, 0));
}

bool await(int socket, short events, Clock::time_point deadline) {
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    while (true) {
        const int ready = poll(&watched, 1, remainingMs(deadline));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

/// A socket connected to the server on loopback, or -1.
int connectTo(std::uint16_t port, Clock::time_point deadline) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool isStarted =
        connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 || errno == EINPROGRESS;
    int error = 0;
    socklen_t size = sizeof error;
    if (!isStarted || !await(socket, POLLOUT, deadline) ||
        getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

std::string formBody(int client, int request) {
    switch (request % 3) {
        case 0: return "command=get_top&level=";
        case 1: return fmt::format("command=get_my_place&id=load{}", client);
        default:
            return fmt::format("command=update_user&facebook_id=load{}&scores={}&level=&info=Load%7C%7C", client,
                               request);
    }
}

/// Sends one request on a new connection and reads the reply to its end. True for a reply of status 200.
bool ask(std::uint16_t port, const std::string& body) {
    const auto deadline = Clock::now() + REQUEST_PATIENCE;
    const int socket = connectTo(port, deadline);
    if (socket < 0) return false;

    const auto request = fmt::format(
        "POST /db.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        body.size(), body);
    std::size_t sent = 0;
    while (sent < request.size() && await(socket, POLLOUT, deadline)) {
        const auto written = send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) break;
        sent += static_cast<std::size_t>(written);
    }

    std::string reply;
    std::array<char, 4096> buffer{};
    while (sent == request.size() && await(socket, POLLIN, deadline)) {
        const auto got = recv(socket, buffer.data(), buffer.size(), 0);
        if (got <= 0) break;
        reply.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(socket);
    return reply.starts_with("HTTP/1.1 200");
}

/// Keeps one connection open until the end, sending a byte now and then when it trickles.
void hold(std::uint16_t port, bool trickles, Clock::time_point end) {
    constexpr std::string_view REQUEST_START = "POST /db.php HTTP/1.1\r\nX-Slow: ";
    while (Clock::now() < end) {
        const int socket = connectTo(port, std::min(end, Clock::now() + REQUEST_PATIENCE));
        if (socket < 0) continue;
        std::size_t next = 0;
        while (Clock::now() < end) {
            if (trickles) {
                const char byte = next < REQUEST_START.size() ? REQUEST_START[next] : 'x';
                if (send(socket, &byte, 1, MSG_NOSIGNAL) != 1) break;
                ++next;
            }
            // Readable means that the server has answered or closed: either way it let go.
            if (await(socket, POLLIN, std::min(end, Clock::now() + TRICKLE_PERIOD))) break;
        }
        close(socket);
    }
}

/// Asks and holds until the end, then prints how long the answers took.
void load(const Options& options) {
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(options.seconds);
    std::vector<std::jthread> holders;
    for (int i = 0; i < options.idle + options.trickle; ++i) {
        holders.emplace_back(hold, options.port, i >= options.idle, end);
    }
    // The held connections open first, so that every request meets them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    std::mutex mutex;
    std::vector<double> times;
    std::atomic<int> failures = 0;
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < options.clients; ++client) {
            clients.emplace_back([&, client] {
                std::vector<double> own;
                for (int request = 0; Clock::now() < end; ++request) {
                    const auto sent = Clock::now();
                    if (!ask(options.port, formBody(client, request))) ++failures;
                    own.push_back(Milliseconds(Clock::now() - sent).count());
                }
                const std::scoped_lock lock(mutex);
                times.insert(times.end(), own.begin(), own.end());
            });
        }
    }
    holders.clear();

    std::ranges::sort(times);
    const auto at = [&](double share) {
        return times.empty() ? 0.0 : times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
    };
    platform::StandardStreams::write(
        stdout, fmt::format("requests {}\nfailures {}\np50_ms {:.1f}\np99_ms {:.1f}\nmax_ms {:.1f}\nover_1s {}\n",
                            times.size(), failures.load(), at(0.5), at(0.99), times.empty() ? 0.0 : times.back(),
                            std::ranges::count_if(times, [](double ms) { return ms > 1000; })));
    // Such as when the server stops under the load: refusals come fast and would pass for quick answers.
    if (failures > 0) {
        throw std::runtime_error(fmt::format("{} of {} requests failed", failures.load(), times.size()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    constexpr auto USAGE =
        "Usage: korvath-server-load --port N [--clients C] [--seconds S<=60] [--idle I] [--trickle T]";
    return platform::CommandLine("korvath-server-load", USAGE).run(argc, argv, [](const auto& arguments) {
        load(readOptions(arguments));
        return 0;
    });
}
