#include "platform/net/Browser.h"

#include <array>
#include <cstring>
#include <thread>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/net/Url.h"
#include "platform/system/Console.h"

namespace platform {

namespace {

Browser::Opener replacement;

bool mayOpen(std::string_view url) {
    const auto scheme = Url::scheme(url);
    return Url::isWeb(url) || scheme == "market" || scheme == "itms-apps";
}

/// The address is one argument of the desktop's opener; no shell ever reads it.
void openOnDesktop(std::string url) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Console::error(fmt::format("Cannot open {}: {}", url, std::strerror(error)));
        return;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void Browser::open(std::string_view url) {
    if (!mayOpen(url)) return;
    if (replacement) {
        replacement(std::string(url));
    } else {
        openOnDesktop(std::string(url));
    }
}

void Browser::setOpener(Opener opener) {
    replacement = std::move(opener);
}

}  // namespace platform
