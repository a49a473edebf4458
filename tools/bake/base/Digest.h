#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

/// The same on every machine and in every run.
std::uint64_t hashOf(std::string_view bytes);
/// `hashOf` as sixteen hexadecimal digits.
std::string digestOf(std::string_view bytes);

}  // namespace bake
