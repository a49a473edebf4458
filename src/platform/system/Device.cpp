#include "platform/system/Device.h"

#include <SDL_platform.h>
#include <malloc.h>
#include <pwd.h>
#include <unistd.h>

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

std::optional<std::string> Device::loginName() {
    const passwd* account = getpwuid(getuid());
    if (!account) return std::nullopt;
    return account->pw_name;
}

void Device::releaseFreedMemory() {
    malloc_trim(0);
}

}  // namespace platform
