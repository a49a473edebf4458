#include "server/HttpServer.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/system/StandardStreams.h"
#include "platform/system/StopSignals.h"

namespace korvath::server {

namespace {

constexpr std::size_t MAX_REQUEST_BYTES = 8192;
constexpr int STATUS_BAD_REQUEST = 400;
constexpr int STATUS_SERVER_ERROR = 500;
constexpr int STATUS_UNAVAILABLE = 503;
constexpr const char* PLAIN_TEXT = "text/plain; charset=utf-8";

using Clock = std::chrono::steady_clock;

/// The whole request, from the first byte to the last, must arrive within this; then the reply within as long.
/// A game's request is a few hundred bytes, so only a client that holds on to its connection needs more.
constexpr auto EXCHANGE_PATIENCE = std::chrono::seconds(5);
/// Connections served at once, each by a thread of its own: far more than the game's players keep open, and
/// few enough for the threads to stay cheap. Those past it wait for a thread, at most one exchange's time.
constexpr std::size_t MAX_CONNECTIONS = 1000;
/// Once the server stops, the replies under way have this much longer to go out, counted from the stop, so that
/// a client that reads slowly cannot hold the stop up. A reply of the game's size goes out at once.
constexpr auto REPLY_GRACE_ON_STOP = std::chrono::seconds(1);

/// Set once, when the server stops; every connection watches it while it waits.
class StopFlag {
public:
    StopFlag() : fd_(eventfd(0, EFD_CLOEXEC)) {
        if (fd_ < 0) throw std::runtime_error("Cannot make the stop flag");
    }
    StopFlag(const StopFlag&) = delete;
    StopFlag& operator=(const StopFlag&) = delete;
    ~StopFlag() { close(fd_); }

    /// Nobody reads the count, so the flag stays readable. The end of the grace is set before anyone can see it.
    void raise() {
        graceEnd_ = Clock::now() + REPLY_GRACE_ON_STOP;
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(fd_, &one, sizeof one);
    }
    int fd() const { return fd_; }
    bool isRaised() const {
        pollfd watched{.fd = fd_, .events = POLLIN, .revents = 0};
        return poll(&watched, 1, 0) > 0;
    }
    /// By when the replies under way must have gone out. Only once the flag is raised.
    Clock::time_point graceEnd() const { return graceEnd_; }

private:
    int fd_;
    std::atomic<Clock::time_point> graceEnd_{Clock::time_point::max()};
};

/// A connection whose reads and writes give up at a deadline for the whole exchange.
///
/// When the server stops, reading takes what has arrived and waits for nothing more, so that idle connections let
/// go at once while a request already sent is still read and turned away with a reply. A reply still goes out,
/// within a short grace, unless its request was cut short: the library would answer that with a false 400.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, const StopFlag& stopping)
        : socket_(socket), stopping_(stopping), requestDeadline_(Clock::now() + EXCHANGE_PATIENCE) {}

    bool is_readable() const override {
        if (await(POLLIN, requestDeadline_, Stop::EndsTheWait)) return true;
        if (stopping_.isRaised()) isCutShort_ = true;
        return false;
    }
    bool is_writable() const override { return !isCutShort_ && await(POLLOUT, replyDeadline(), Stop::ShortensTheWait); }

    ssize_t read(char* bytes, size_t size) override {
        if (!is_readable()) return -1;
        return retried([&] { return recv(socket_, bytes, size, MSG_DONTWAIT); });
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        return retried([&] { return send(socket_, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    template <typename Call>
    static ssize_t retried(const Call& call) {
        ssize_t result = -1;
        do {
            result = call();
        } while (result < 0 && errno == EINTR);
        return result;
    }

    /// The reply's time starts with its first byte.
    Clock::time_point replyDeadline() const {
        if (!replyDeadline_) replyDeadline_ = Clock::now() + EXCHANGE_PATIENCE;
        return *replyDeadline_;
    }

    enum class Stop { EndsTheWait, ShortensTheWait };

    /// Whether the socket became ready for `events` in time. The socket is asked first, so that what is ready
    /// when the server stops is still taken.
    bool await(short events, Clock::time_point deadline, Stop stop) const {
        std::array<pollfd, 2> watched{pollfd{.fd = socket_, .events = events, .revents = 0},
                                      pollfd{.fd = stopping_.fd(), .events = POLLIN, .revents = 0}};
        while (true) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            const int ready = poll(watched.data(), watched.size(), static_cast<int>(left));
            if (ready < 0 && errno != EINTR) return false;
            if (watched[0].revents != 0) return true;
            if (watched[1].revents == 0) continue;
            if (stop == Stop::EndsTheWait) return false;
            // The flag stays raised, so it is watched no longer.
            deadline = std::min(deadline, stopping_.graceEnd());
            watched[1].fd = -1;
        }
    }

    template <typename Ask>
    void address(Ask ask, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (ask(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (address.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
            port = ntohs(v4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
            port = ntohs(v6.sin6_port);
        }
        ip = text.data();
    }

    socket_t socket_;
    const StopFlag& stopping_;
    Clock::time_point requestDeadline_;
    mutable std::optional<Clock::time_point> replyDeadline_;
    mutable bool isCutShort_ = false;
};

/// Runs each connection on a thread of its own, starting threads as connections come, up to a bound.
/// Its threads are kept for the connections that follow.
class GrowingPool final : public httplib::TaskQueue {
public:
    explicit GrowingPool(std::size_t most) : most_(most) {}

    void enqueue(std::function<void()> job) override {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
            if (jobs_.size() > idle_ && workers_.size() < most_) workers_.emplace_back([this] { work(); });
        }
        ready_.notify_one();
    }

    /// Lets the queued jobs run, then ends every thread.
    void shutdown() override {
        {
            const std::scoped_lock lock(mutex_);
            isClosing_ = true;
        }
        ready_.notify_all();
        for (auto& worker : workers_) worker.join();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            ready_.wait(lock, [&] { return isClosing_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty()) return;

            const auto job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            try {
                job();
            } catch (const std::exception& error) {
                platform::StandardStreams::writeLine(stderr, fmt::format("korvath-server: {}", error.what()));
            }
            lock.lock();
        }
    }

    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    std::size_t idle_ = 0;
    bool isClosing_ = false;
};

/// The library's server, with a deadline for each exchange, a thread for each connection, the system's usual
/// backlog and a stop that lets go at once of every connection that has sent nothing more to answer.
class GuardedServer final : public httplib::Server {
public:
    GuardedServer() {
        new_task_queue = [] { return new GrowingPool(MAX_CONNECTIONS); };
    }

    /// The library listens with a short queue of its own, which a burst of new connections overflows.
    void deepenBacklog() {
        if (::listen(svr_sock_, SOMAXCONN) != 0) throw std::runtime_error("Cannot listen");
    }

    void halt() {
        stopping_.raise();
        stop();
    }

private:
    /// One request per connection, as the library does when it keeps no connection alive.
    bool process_and_close_socket(socket_t socket) override {
        {
            DeadlineStream stream(socket, stopping_);
            bool isClosedByClient = false;
            process_request(stream, true, isClosedByClient, [](httplib::Request&) {});
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return true;
    }

    StopFlag stopping_;
};

void handle(Commands& commands, const httplib::Request& request, httplib::Response& response) {
    try {
        response.set_content(commands.answer(Fields(request.params)), PLAIN_TEXT);
    } catch (const BadRequest& error) {
        response.status = STATUS_BAD_REQUEST;
        response.set_content(error.what(), PLAIN_TEXT);
    } catch (const Unavailable& error) {
        response.status = STATUS_UNAVAILABLE;
        response.set_content(error.what(), PLAIN_TEXT);
    } catch (const std::exception& error) {
        response.status = STATUS_SERVER_ERROR;
        platform::StandardStreams::writeLine(stderr, fmt::format("korvath-server: {}", error.what()));
    }
}

/// The bound on a request's size only sees bodies that are sent plain, with their length declared.
httplib::Server::HandlerResponse refuseEncodedBody(const httplib::Request& request, httplib::Response& response) {
    const bool isPlain = !request.has_header("Content-Encoding") && !request.has_header("Transfer-Encoding");
    if (isPlain && (request.method == "GET" || request.method == "HEAD" || request.has_header("Content-Length"))) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = STATUS_BAD_REQUEST;
    return httplib::Server::HandlerResponse::Handled;
}

/// The library's own options would let a second server share the port unnoticed.
void allowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int bindTo(GuardedServer& server, const std::string& host, int port) {
    const int bound = port == 0 ? server.bind_to_any_port(host) : server.bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
    server.deepenBacklog();
    return bound;
}

/// Holds the stop signals back from this thread and those it starts, so that one thread can wait for them. One that
/// the server was started with ignored, as nohup or a script's `&` starts it, stays ignored: a signal held back is
/// kept for whoever waits for it, even one that is ignored.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : platform::StopSignals::ALL) {
        if (!platform::StopSignals::isIgnored(signal)) sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// On a stop signal, turns away every request that has not begun and stops listening; those under way finish.
void listenUntilSignal(GuardedServer& server, Commands& commands, const sigset_t& signals) {
    const std::jthread watcher([&](const std::stop_token& listeningEnded) {
        constexpr timespec PATIENCE{.tv_sec = 0, .tv_nsec = 100'000'000};
        bool isSignalled = false;
        while (!listeningEnded.stop_requested()) {
            if (sigtimedwait(&signals, nullptr, &PATIENCE) > 0) isSignalled = true;
            // A signal may come before the server runs, when stopping it would be lost.
            if (isSignalled && server.is_running()) {
                commands.refuseFromNowOn();
                return server.halt();
            }
        }
    });
    if (!server.listen_after_bind()) throw std::runtime_error("Cannot accept connections");
}

}  // namespace

void serve(const std::function<std::unique_ptr<Commands>()>& openCommands, const std::string& host, int port) {
    const sigset_t stopSignals = blockStopSignals();

    // Declared first, so that the server's threads have all gone before the database closes.
    std::unique_ptr<Commands> commands;
    GuardedServer server;
    server.set_socket_options(allowQuickRestart);
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(MAX_REQUEST_BYTES);
    server.set_pre_routing_handler(refuseEncodedBody);
    server.Post(R"(/db\.php)", [&](const httplib::Request& request, httplib::Response& response) {
        handle(*commands, request, response);
    });

    // A server that cannot listen leaves no database behind.
    const int bound = bindTo(server, host, port);
    commands = openCommands();
    platform::StandardStreams::writeLine(stdout, fmt::format("Listening on http://{}:{}", host, bound));
    listenUntilSignal(server, *commands, stopSignals);
}

}  // namespace korvath::server
