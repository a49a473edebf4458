/*
 * Names the platform, as SDL gives it unless another name was set, and trims the heap through the
 * C library. It also tells whether the process is traced: isUnderDebugger() reads the kernel's
 * status report and isTraced() parses it, so the parsing can be run on any text.
 */
#include "platform/system/Device.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include <SDL_platform.h>
#include <malloc.h>

namespace platform {

namespace {

std::optional<std::string> pretendedManufacturer;

}  // namespace

std::string Device::manufacturer() {
    return pretendedManufacturer.value_or(SDL_GetPlatform());
}

void Device::setManufacturer(std::string manufacturer) {
    pretendedManufacturer = std::move(manufacturer);
}

void Device::releaseFreedMemory() {
    malloc_trim(0);
}

bool Device::isUnderDebugger() {
    std::ifstream status("/proc/self/status");
    // A status file that cannot be opened gives an empty string, which counts as not traced.
    return isTraced(std::string(std::istreambuf_iterator<char>(status), {}));
}

bool Device::isTraced(std::string_view processStatus) {
    constexpr std::string_view TRACER = "TracerPid:";
    for (std::size_t start = 0; start < processStatus.size();) {
        // Without a final line break, find() gives npos; the minimum ends the line at the end of
        // the text instead.
        const std::size_t end = std::min(processStatus.find('\n', start), processStatus.size());
        const auto line = processStatus.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with(TRACER)) continue;
        // The tracer's process id; 0 for none.
        const auto id = line.substr(TRACER.size());
        // Any character but blanks and zeros means a tracer: "\t0" gives false, "\t1203" true.
        return id.find_first_not_of(" \t0") != std::string_view::npos;
    }
    return false;
}

}  // namespace platform
