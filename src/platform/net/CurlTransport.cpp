/*
 * Runs HTTP requests through one libcurl multi handle on a thread of its own. `send` may be called
 * from other threads: it only queues a transfer under the mutex and wakes the loop. The loop moves
 * queued transfers into `running_`, lets libcurl work, hands on what has finished and sleeps until
 * there is more to do. Replies go through the main queue, so no callback runs on the network
 * thread.
 */
#include "platform/net/CurlTransport.h"

#include <csignal>

#include <curl/curl.h>

#include "platform/net/Url.h"
#include "platform/system/MainQueue.h"

namespace platform {

namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long MAX_CONNECTIONS_PER_HOST = 8;
constexpr int IDLE_WAIT_MS = 60'000;
constexpr const char* WEB_SCHEMES = "http,https";

// The fields a=1 and b=2 become "a=1&b=2"; names and values are encoded, so an & inside one does
// not split it.
std::string encodeForm(const HttpRequest::Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += (body.empty() ? "" : "&") + Url::encode(name) + "=" + Url::encode(value);
    }
    return body;
}

/// Writing to a TLS connection that the server has closed would otherwise end the whole program.
void blockBrokenPipeSignal() {
    // The mask holds for the calling thread alone, so `run` calls this before its first transfer.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

/// One request on its way.
class CurlTransport::Transfer {
public:
    // libcurl keeps `this` for the write callback, so a transfer must stay at one address; hence
    // no copies, and ownership through unique pointers.
    Transfer(HttpRequest request, OnReply onReply) : request_(std::move(request)), onReply_(std::move(onReply)) {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // or giving up on a silent name server would wait for it after all
        // Through a proxy, a loopback address would mean the proxy's own machine.
        if (Url::isLoopback(request_.url)) set(CURLOPT_NOPROXY, "*");
        setLimits();
        setMethod();
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_easy_cleanup(handle_); }

    CURL* handle() const { return handle_; }

    // Can be called only once, as it moves the body and the callback away. A transfer that failed
    // drops the part of the body it has and reports status 0.
    void deliver(bool isWhole) {
        HttpReply reply;
        if (isWhole) {
            long status = 0;
            curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
            reply = {static_cast<int>(status), std::move(body_)};
        }
        MainQueue::post(Tie::none(), [onReply = std::move(onReply_), reply = std::move(reply)] { onReply(reply); });
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so numbers must be passed as long, as
    // in 1L.
    void set(CURLoption option, auto value) { curl_easy_setopt(handle_, option, value); }

    void setLimits() {
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_PROTOCOLS_STR, WEB_SCHEMES);
        set(CURLOPT_REDIR_PROTOCOLS_STR, Url::scheme(request_.url) == "https" ? "https" : WEB_SCHEMES);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    }

    // Only a plain GET follows redirects; a POST or a HEAD reports the redirect's own status. The
    // form is copied by libcurl because the encoded string is a temporary.
    void setMethod() {
        if (!request_.form.empty()) {
            set(CURLOPT_COPYPOSTFIELDS, encodeForm(request_.form).c_str());
        } else if (request_.statusOnly) {
            set(CURLOPT_NOBODY, 1L);
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
        }
    }

    /// Taking fewer bytes than were offered ends the transfer as failed.
    static std::size_t receive(char* bytes, std::size_t /*unit*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // A body of exactly `maxBytes` still passes.
        if (self.body_.size() + count > self.request_.maxBytes) return 0;
        self.body_.append(bytes, count);
        return count;
    }

    HttpRequest request_;
    OnReply onReply_;
    std::string body_;
    CURL* handle_ = curl_easy_init();
};

CurlTransport::CurlTransport() {
    // Using the queue once makes it the older static, so at exit it outlasts the thread that posts to it.
    MainQueue::post(Tie::none(), [] {});
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
    // Started last, since the loop uses `multi_` at once.
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

CurlTransport::~CurlTransport() {
    // The stop is requested before the wakeup, so the woken loop sees it. `running_` belongs to
    // the thread and may be touched only after the join, and the easy handles must leave `multi_`
    // before they are cleaned up.
    thread_.request_stop();
    curl_multi_wakeup(multi_);
    thread_.join();

    for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
    running_.clear();
    waiting_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlTransport::send(HttpRequest request, OnReply onReply) {
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(onReply));
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_);
}

void CurlTransport::run(const std::stop_token& stop) {
    blockBrokenPipeSignal();
    while (!stop.stop_requested()) {
        startWaiting();
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        deliverFinished();
        // Returns early on socket activity, a libcurl timeout or a wakeup. A wakeup sent before
        // the wait begins still ends it, so a request queued just after `startWaiting` is not held
        // up.
        curl_multi_poll(multi_, nullptr, 0, IDLE_WAIT_MS, nullptr);
    }
}

void CurlTransport::startWaiting() {
    const std::scoped_lock lock(mutex_);
    for (auto& transfer : waiting_) {
        // Read first, because the pointer is moved in the same call that needs the key.
        const Handle handle = transfer->handle();
        if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
            running_.emplace(handle, std::move(transfer));
        } else {
            transfer->deliver(false);
        }
    }
    waiting_.clear();
}

void CurlTransport::deliverFinished() {
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &messagesLeft)) {
        // The extracted node keeps the transfer alive until the end of this round, so its handle
        // is still valid when it is removed. The message is read before that, as removal
        // invalidates it.
        const auto finished = running_.extract(message->easy_handle);
        finished.mapped()->deliver(message->data.result == CURLE_OK);
        curl_multi_remove_handle(multi_, finished.key());
    }
}

}  // namespace platform
