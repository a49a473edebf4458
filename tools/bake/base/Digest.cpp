#include "bake/base/Digest.h"

#include <fmt/format.h>

namespace bake {

std::uint64_t hashOf(std::string_view bytes) {
    // FNV-1a, then a final stir so that texts that differ only at the end differ in every bit.
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
    hash = (hash ^ (hash >> 32)) * 0xD6E8FEB86659FD93;
    return hash ^ (hash >> 32);
}

std::string digestOf(std::string_view bytes) {
    return fmt::format("{:016x}", hashOf(bytes));
}

}  // namespace bake
