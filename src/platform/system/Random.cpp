#include "platform/system/Random.h"

#include <random>

namespace platform {
namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    engine().seed(seed);
}

double Random::next() {
    // The top 53 bits fill a double exactly, with the same result on every standard library.
    return static_cast<double>(engine()() >> 11) * 0x1p-53;
}

}  // namespace platform
