#include "platform/system/Device.h"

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

}  // namespace platform
