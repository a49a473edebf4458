/*
 * Reads typed fields from JSON objects and turns JSON values into attribute text. Readers of
 * required fields get their value through `require()`, which throws on a missing key, and then
 * deal with null and check the type. The optional readers ask `isGiven()` first, so that a missing
 * or null field never reaches those checks.
 */
#include "reel/mold/Fields.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/system/Console.h"

namespace reel {
namespace {

using nlohmann::json;

void expect(bool holds, const char* key, std::string_view what) {
    if (!holds) throw std::runtime_error(fmt::format("Field '{}' must be {}", key, what));
}

bool isGiven(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && !found->is_null();
}

}  // namespace

// The reference points into `object`, which must outlive it.
const json& require(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        throw std::runtime_error(
            fmt::format("Required field '{}' not present in {}", key, platform::excerpt(object.dump())));
    }
    return *found;
}

double requireReal(const json& object, const char* key) {
    const auto& value = require(object, key);
    if (value.is_null()) return 0;
    expect(value.is_number(), key, "a number");
    return value.get<double>();
}

int requireWhole(const json& object, const char* key) {
    const double value = requireReal(object, key);
    // Checked before the cast, because converting a double that does not fit an int is undefined.
    // The range is symmetric, so -2147483648 is refused as well.
    expect(std::abs(value) <= std::numeric_limits<int>::max(), key, "a 32-bit number");
    return static_cast<int>(value);
}

std::string requireText(const json& object, const char* key) {
    const auto& value = require(object, key);
    if (value.is_null()) return {};
    expect(value.is_string(), key, "a text");
    return value.get<std::string>();
}

std::vector<const json*> requireList(const json& object, const char* key) {
    const auto& value = require(object, key);
    expect(value.is_array() || value.is_null(), key, "a list");
    std::vector<const json*> elements;
    // The pointers refer to elements inside `object` and hold only while it lives unchanged. Null
    // has no elements to visit, which makes it an empty list.
    for (const auto& element : value) elements.push_back(&element);
    return elements;
}

void requireReals(const json& object, const char* key, std::initializer_list<double*> targets) {
    const auto elements = requireList(object, key);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Surplus elements are ignored, missing ones are an error: for two targets, [3, 4, 5]
        // gives 3 and 4, while [3] sets the first target and then throws. A null list therefore
        // fails too when there are targets.
        if (i >= elements.size() || !elements[i]->is_number()) {
            expect(false, key, fmt::format("a list of {} numbers", targets.size()));
        }
        *std::data(targets)[i] = elements[i]->get<double>();
    }
}

void readOptional(const json& object, const char* key, double& target) {
    if (isGiven(object, key)) target = requireReal(object, key);
}

void readOptional(const json& object, const char* key, bool& target) {
    if (!isGiven(object, key)) return;
    // Looking up a missing key in a const object is not allowed, so this relies on the `isGiven()`
    // test above.
    expect(object[key].is_boolean(), key, "true or false");
    target = object[key].get<bool>();
}

void readOptional(const json& object, const char* key, std::optional<std::string>& target) {
    if (isGiven(object, key)) target = requireText(object, key);
}

void readOptional(const json& object, const char* key, double& first, double& second) {
    if (isGiven(object, key)) requireReals(object, key, {&first, &second});
}

std::string attributeText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return fmt::format("{}", value.get<double>());
    if (!value.is_array()) return value.dump();
    std::string joined;
    // Nested lists are flattened by the recursion: [[1.5, 2.5], 0.5] becomes "1.5,2.5,0.5".
    for (const auto& element : value) joined += (joined.empty() ? "" : ",") + attributeText(element);
    return joined;
}

}  // namespace reel
