#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/Http.h"

namespace platform {

/// The real network. One thread of its own drives all transfers side by side, so a silent server holds up
/// neither a frame, nor other requests, nor background work.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    /// Abandons the transfers under way.
    ~CurlTransport() override;

    void send(HttpRequest request, OnReply onReply) override;

private:
    class Transfer;
    using Handle = void*;

    void run(const std::stop_token& stop);
    void startWaiting();
    void deliverFinished();

    Handle multi_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> waiting_;       ///< guarded by `mutex_`
    std::map<Handle, std::unique_ptr<Transfer>> running_;  ///< the thread's own
    std::jthread thread_;
};

}  // namespace platform
