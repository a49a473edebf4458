#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/CurlTransport.h"

namespace korvath::test {

/// The real network, except that every request goes to one server, whatever host the settings name.
class Rerouted final : public platform::HttpTransport {
public:
    /// With `patience`, every request waits that long for its answer instead of its own time.
    explicit Rerouted(std::string server, std::optional<std::chrono::milliseconds> patience = {})
        : server_(std::move(server)), patience_(patience) {}

    void send(platform::HttpRequest request, OnReply onReply) override {
        request.url = server_ + request.url.substr(request.url.find('/', std::string_view("https://").size()));
        if (patience_) request.timeout = *patience_;
        network_.send(std::move(request), std::move(onReply));
    }

private:
    std::string server_;
    std::optional<std::chrono::milliseconds> patience_;
    platform::CurlTransport network_;
};

}  // namespace korvath::test
