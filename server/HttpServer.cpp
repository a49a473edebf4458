#include "server/HttpServer.h"

#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace korvath::server {

namespace {

constexpr std::size_t MAX_REQUEST_BYTES = 8192;
constexpr int STATUS_BAD_REQUEST = 400;
constexpr int STATUS_SERVER_ERROR = 500;
constexpr const char* PLAIN_TEXT = "text/plain; charset=utf-8";

void handle(Commands& commands, const httplib::Request& request, httplib::Response& response) {
    try {
        response.set_content(commands.answer(Fields(request.params)), PLAIN_TEXT);
    } catch (const BadRequest& error) {
        response.status = STATUS_BAD_REQUEST;
        response.set_content(error.what(), PLAIN_TEXT);
    } catch (const std::exception& error) {
        response.status = STATUS_SERVER_ERROR;
        fmt::print(stderr, "korvath-server: {}\n", error.what());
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

int bindTo(httplib::Server& server, const std::string& host, int port) {
    const int bound = port == 0 ? server.bind_to_any_port(host) : server.bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
    return bound;
}

/// Holds the stop signals back from this thread and those it starts, so that one thread can wait for them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void listenUntilSignal(httplib::Server& server, const sigset_t& signals) {
    const std::jthread watcher([&](const std::stop_token& listeningEnded) {
        constexpr timespec PATIENCE{.tv_sec = 0, .tv_nsec = 100'000'000};
        bool isSignalled = false;
        while (!listeningEnded.stop_requested()) {
            if (sigtimedwait(&signals, nullptr, &PATIENCE) > 0) isSignalled = true;
            // A signal may come before the server runs, when stopping it would be lost.
            if (isSignalled && server.is_running()) return server.stop();
        }
    });
    if (!server.listen_after_bind()) throw std::runtime_error("Cannot accept connections");
}

}  // namespace

void serve(Commands& commands, const std::string& host, int port) {
    const sigset_t stopSignals = blockStopSignals();

    httplib::Server server;
    server.set_socket_options(allowQuickRestart);
    server.set_tcp_nodelay(true);
    // An idle connection would tie up one of the few worker threads.
    server.set_keep_alive_max_count(1);
    server.set_payload_max_length(MAX_REQUEST_BYTES);
    server.set_pre_routing_handler(refuseEncodedBody);
    server.Post(R"(/db\.php)", [&](const httplib::Request& request, httplib::Response& response) {
        handle(commands, request, response);
    });

    fmt::print("Listening on http://{}:{}\n", host, bindTo(server, host, port));
    std::fflush(stdout);
    listenUntilSignal(server, stopSignals);
}

}  // namespace korvath::server
