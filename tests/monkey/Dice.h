#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <ranges>

namespace korvath::test {

/// The monkey's own chance. It is apart from the game's, so that a seed keeps its meaning while the game changes.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : bits_(seed) {}

    bool chance(double probability) { return between(0, 1) < probability; }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(bits_); }
    /// Both ends included.
    int roll(int low, int high) { return std::uniform_int_distribution(low, high)(bits_); }

    /// `choices` must not be empty.
    auto oneOf(const std::ranges::random_access_range auto& choices) {
        return std::ranges::begin(choices)[roll(0, static_cast<int>(std::ranges::size(choices)) - 1)];
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return oneOf(std::views::all(choices));
    }

private:
    std::mt19937_64 bits_;
};

}  // namespace korvath::test
