/*
 * Takes addresses apart by plain text search, without a full parser. `isWeb` rests on `scheme`,
 * and `isLoopback` asks `isWeb` first, which also guarantees that the "://" it then skips is
 * there.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace platform {

namespace {

constexpr std::string_view AFTER_SCHEME = "://";

}  // namespace

std::string Url::scheme(std::string_view url) {
    const auto end = url.find(AFTER_SCHEME);
    if (end == std::string_view::npos) return "";

    std::string name(url.substr(0, end));
    // The lambda takes `unsigned char` because `std::tolower` is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

bool Url::isWeb(std::string_view url) {
    const auto name = scheme(url);
    return name == "http" || name == "https";
}

bool Url::isLoopback(std::string_view url) {
    if (!isWeb(url)) return false;
    const auto rest = url.substr(url.find(AFTER_SCHEME) + AFTER_SCHEME.size());
    auto host = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto cut = host.find_last_not_of("0123456789"); cut != std::string_view::npos && host[cut] == ':') {
        host = host.substr(0, cut);
    }
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string Url::encode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // Bytes from 0x80 are kept from `isalnum`, whose answer for them depends on the locale.
        // Each byte of a UTF-8 character is escaped by itself, and a space becomes "%20".
        const bool isPlain = (c < 0x80 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '~';
        encoded += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace platform
