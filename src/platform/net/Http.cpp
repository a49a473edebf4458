/*
 * Passes requests to the transport set in place of the network, or else to one shared
 * `CurlTransport`, and guards each callback with the caller's tie.
 */
#include "platform/net/Http.h"

#include "platform/net/CurlTransport.h"

namespace platform {

namespace {

std::shared_ptr<HttpTransport> replacement;

HttpTransport& transport() {
    if (replacement) return *replacement;
    // Built on the first request that finds no replacement, so until then no network thread runs.
    static CurlTransport network;
    return network;
}

}  // namespace

void Http::send(Tie tie, HttpRequest request, HttpTransport::OnReply onReply) {
    transport().send(std::move(request), tie.guard(std::move(onReply)));
}

void Http::probe(Tie tie, std::string url, std::function<void(bool)> onResult) {
    // Even a 404 counts as reachable.
    send(std::move(tie), {.url = std::move(url), .statusOnly = true},
         [onResult = std::move(onResult)](const HttpReply& reply) { onResult(reply.status != 0); });
}

void Http::setTransport(std::shared_ptr<HttpTransport> transport) {
    replacement = std::move(transport);
}

}  // namespace platform
