#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/Disposable.h"

namespace platform {

/// What to ask of a server, and how much patience to have with it.
struct HttpRequest {
    using Form = std::vector<std::pair<std::string, std::string>>;

    std::string url;
    Form form;                ///< with fields the request is a POST, without any a GET
    bool statusOnly = false;  ///< makes a GET a HEAD
    std::size_t maxBytes = 1 << 20;
    std::chrono::milliseconds timeout{10'000};
};

/// What came back, if anything did.
struct HttpReply {
    int status = 0;  ///< 0 when no whole answer came: refused, timed out, too long or not trusted
    std::string body;

    bool ok() const { return status >= 200 && status < 300; }
};

/// What carries requests to their servers.
class HttpTransport {
public:
    using OnReply = std::function<void(const HttpReply&)>;

    virtual ~HttpTransport() = default;

    /// Calls `onReply` once, later, on the frame thread.
    virtual void send(HttpRequest request, OnReply onReply) = 0;
};

/// HTTP and HTTPS without holding up a frame. Every request ends, between frames, in exactly one reply.
class Http {
public:
    static void send(Tie tie, HttpRequest request, HttpTransport::OnReply onReply);

    /// Reports whether anything answers at `url`, with whatever status.
    static void probe(Tie tie, std::string url, std::function<void(bool isReachable)> onResult);

    /// Puts `transport` in the place of the network; null brings the network back.
    static void setTransport(std::shared_ptr<HttpTransport> transport);
};

}  // namespace platform
