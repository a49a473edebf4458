#pragma once

#include <string>
#include <string_view>

#include "platform/net/CurlTransport.h"

namespace korvath::test {

/// The real network, except that every request goes to one server, whatever host the settings name.
class Rerouted final : public platform::HttpTransport {
public:
    explicit Rerouted(std::string server) : server_(std::move(server)) {}

    void send(platform::HttpRequest request, OnReply onReply) override {
        request.url = server_ + request.url.substr(request.url.find('/', std::string_view("https://").size()));
        network_.send(std::move(request), std::move(onReply));
    }

private:
    std::string server_;
    platform::CurlTransport network_;
};

}  // namespace korvath::test
