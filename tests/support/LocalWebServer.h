#pragma once

#include <string>
#include <thread>

#include <httplib.h>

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

}  // namespace korvath::test
