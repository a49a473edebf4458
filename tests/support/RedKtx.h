#pragma once

#include <cstdint>
#include <string>

namespace platform::test {

/// A compressed texture of one 4 x 4 block of ETC2, whose base colour is red and whose every pixel lies 2 above it.
inline std::string redKtx() {
    const std::uint32_t words[] = {0x04030201, 0, 1, 0, 0x9274, 0x1907, 4, 4, 0, 0, 1, 1, 0, 8, 0xFF, 0};
    return std::string("\xABKTX 11\xBB\r\n\x1A\n").append(reinterpret_cast<const char*>(words), sizeof words);
}

}  // namespace platform::test
