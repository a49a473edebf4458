#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <httplib.h>

#include "platform/system/MainQueue.h"

namespace korvath::test {

/// Runs a scripted server on a free loopback port for as long as this lives.
class LocalWebServer {
public:
    explicit LocalWebServer(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        server.set_keep_alive_max_count(1);  // Stopping would wait for idle connections.
        thread_ = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~LocalWebServer() { server_.stop(); }

    std::string url(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_);
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

/// Serves the frame thread's queue until `isDone`. False if that takes longer than any real exchange would.
inline bool serveUntil(const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!isDone() && std::chrono::steady_clock::now() < deadline) {
        platform::MainQueue::waitForWork(0.01);
        platform::MainQueue::serve();
    }
    return isDone();
}

}  // namespace korvath::test
