#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/Http.h"

namespace korvath::test {

/// Stands in for the network: it keeps every request until the test answers it.
class FakeHttp final : public platform::HttpTransport {
public:
    struct Pending {
        platform::HttpRequest request;
        OnReply onReply;

        /// "" if the form has no such field.
        std::string field(std::string_view name) const {
            for (const auto& [key, value] : request.form) {
                if (key == name) return value;
            }
            return "";
        }
    };

    static std::shared_ptr<FakeHttp> install() {
        auto fake = std::make_shared<FakeHttp>();
        platform::Http::setTransport(fake);
        return fake;
    }

    void send(platform::HttpRequest request, OnReply onReply) override {
        pending.push_back({std::move(request), std::move(onReply)});
    }

    /// Answers the oldest request.
    void answer(std::string body, int status = 200) {
        const auto onReply = std::move(pending.at(0).onReply);
        pending.pop_front();
        onReply({status, std::move(body)});
    }

    /// Lets the oldest request time out.
    void fail() { answer("", 0); }

    std::deque<Pending> pending;
};

}  // namespace korvath::test
