#pragma once

#include <map>
#include <random>
#include <span>
#include <string>

#include "bake/base/Text.h"

namespace bake {

/// The options at the end of a mission's line. Wherever a number stands, "A..B" stands for a new random one each time.
class Arguments {
public:
    /// Throws for an option that is not among `allowed`.
    Arguments(std::span<const std::string> words, std::string_view allowed, const Location& where,
              std::mt19937& chance);

    const Location& where() const { return where_; }
    bool has(const std::string& option) const { return options_.contains(option); }
    const std::string& word(const std::string& option) const { return options_.at(option).front(); }
    double get(const std::string& option, double fallback, std::size_t index = 0) const;
    /// Of "x5"; 1 without it.
    int count() const { return count_; }

    double roll(const std::string& range) const;
    /// The most that `roll` can give.
    double highest(const std::string& range) const;
    std::size_t pick(std::size_t choices) const { return chance_() % choices; }

private:
    std::pair<double, double> ends(const std::string& range) const;

    std::map<std::string, Words> options_;
    int count_ = 1;
    Location where_;
    std::mt19937& chance_;
};

}  // namespace bake
