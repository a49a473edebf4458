/*
 * Parses and evaluates a formula in one pass, without building a tree. `evaluate` starts at
 * `choice`, which handles "?:" and calls `operation` for the binary operators, which calls
 * `operand` for single values; brackets and arguments lead back to `choice`. All of them eat their
 * text from the front of `rest_`, so the order of the calls is the grammar. Values are numbers or
 * texts, and a text where a number is needed throws.
 */
#include "bake/base/Expression.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "bake/base/Digest.h"
#include "bake/base/Scope.h"
#include "bake/base/Text.h"
#include "vq/math/VQMath.h"

namespace bake {

namespace {

constexpr std::string_view NUMBER_CHARACTERS = "0123456789.";
constexpr std::string_view NAME_CHARACTERS = "0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

struct Operator {
    std::string_view token;
    int rank;
    double (*apply)(double, double);  ///< null for the two that compare texts as well
};

// A token stands before those that it begins with.
constexpr Operator OPERATORS[] = {
    {"||", 1, [](double a, double b) -> double { return a || b; }},
    {"&&", 2, [](double a, double b) -> double { return a && b; }},
    {"==", 3, nullptr},
    {"!=", 3, nullptr},
    {"<=", 4, [](double a, double b) -> double { return a <= b; }},
    {">=", 4, [](double a, double b) -> double { return a >= b; }},
    {"<", 4, [](double a, double b) -> double { return a < b; }},
    {">", 4, [](double a, double b) -> double { return a > b; }},
    {"+", 5, [](double a, double b) { return a + b; }},
    {"-", 5, [](double a, double b) { return a - b; }},
    {"*", 6, [](double a, double b) { return a * b; }},
    {"/", 6, [](double a, double b) { return a / b; }},
    {"%", 6, [](double a, double b) { return std::fmod(a, b); }},
};

const std::map<std::string_view, double (*)(double)> FUNCTIONS = {
    {"sin", [](double degrees) { return std::sin(vq::VQMath::toRadians(degrees)); }},
    {"cos", [](double degrees) { return std::cos(vq::VQMath::toRadians(degrees)); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"round", [](double x) { return std::round(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
};

// Gives a repeatable value from 0 to 0.9999 in steps of 0.0001: equal seeds give the same result
// in every bake.
double scatter(const std::vector<double>& seeds) {
    constexpr std::uint64_t STEPS = 10000;
    return static_cast<double>(hashOf(fmt::format("{}", fmt::join(seeds, " "))) % STEPS) / STEPS;
}

}  // namespace

std::string Expression::evaluate() {
    const auto value = choice();
    // Whatever the grammar could not use is still in `rest_`, as the "3" in "2 3".
    if (!trim(rest_).empty()) throw SourceError(where_, "cannot read \"{}\" in {{{}}}", trim(rest_), formula_);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // Infinity may occur on the way, as in "1/0 > 5", which gives 1, but not as the result.
    if (!std::isfinite(asNumber(value))) throw SourceError(where_, "{{{}}} has no finite value", formula_);
    return numberText(asNumber(value));
}

Expression::Value Expression::choice() {
    auto condition = operation(0);
    if (!take("?")) return condition;
    // Both branches are evaluated, as that is the only way to read past them. A mistake in the
    // branch not chosen therefore throws too.
    auto yes = choice();
    expect(":");
    auto no = choice();
    return asNumber(condition) != 0 ? yes : no;
}

Expression::Value Expression::operation(int lowestRank) {
    auto left = operand();
    while (true) {
        const auto* next = std::ranges::find_if(OPERATORS, [&](const Operator& candidate) {
            // The rank is tested first because `take` consumes the token. An operator that binds
            // too loosely stays in `rest_` for an outer call.
            return candidate.rank >= lowestRank && take(candidate.token);
        });
        if (next == std::end(OPERATORS)) return left;
        // One rank higher makes equal ranks group from the left: in "8-3-2" the right side of the
        // first minus is just 3, so the result is 3, not 7. In "2+3*4" the right side is 3*4,
        // which gives 14.
        const auto right = operation(next->rank + 1);
        // A number never equals a text, as the variants then hold different types. For "!=" the
        // token test is false, which turns the result around.
        left = next->apply ? next->apply(asNumber(left), asNumber(right))
                           : static_cast<double>((left == right) == (next->token == "=="));
    }
}

Expression::Value Expression::operand() {
    // Takes a single operand, so a sign binds tighter than any binary operator.
    if (take("-")) return -asNumber(operand());
    if (take("!")) return static_cast<double>(asNumber(operand()) == 0);
    if (take("(")) {
        auto value = choice();
        expect(")");
        return value;
    }
    if (take("'")) {
        // Spaces within the quotes are kept. Without a closing quote this takes all the rest, and
        // `expect` then throws.
        std::string text(rest_.substr(0, rest_.find('\'')));
        rest_.remove_prefix(text.size());
        expect("'");
        return text;
    }
    if (const auto digits = takeAnyOf(NUMBER_CHARACTERS); !digits.empty()) return number(digits, where_);

    const auto name = takeAnyOf(NAME_CHARACTERS);
    if (name.empty()) throw SourceError(where_, "a value is missing in {{{}}}", formula_);
    return take("(") ? call(name) : named(name);
}

Expression::Value Expression::named(std::string_view name) {
    const auto* text = scope_.find(name);
    if (!text) throw UnknownParameter(where_, "there is no parameter \"{}\" here", name);
    // A parameter's text that reads as a number becomes one, so it can be used in sums and
    // compared with numbers.
    if (const auto value = toNumber(*text)) return *value;
    return *text;
}

Expression::Value Expression::call(std::string_view function) {
    // At least one argument is needed: "max()" fails in `operand` for want of a value.
    std::vector<double> arguments{asNumber(choice())};
    while (take(",")) arguments.push_back(asNumber(choice()));
    expect(")");

    if (function == "min") return std::ranges::min(arguments);
    if (function == "max") return std::ranges::max(arguments);
    if (function == "rand") return scatter(arguments);
    if (FUNCTIONS.contains(function) && arguments.size() == 1) return FUNCTIONS.at(function)(arguments.front());
    throw SourceError(where_, "there is no function \"{}\" of {} values", function, arguments.size());
}

bool Expression::take(std::string_view token) {
    rest_ = trim(rest_);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
}

std::string_view Expression::takeAnyOf(std::string_view characters) {
    // Skips no spaces itself; `operand` relies on its earlier `take` calls having trimmed `rest_`.
    const auto taken = rest_.substr(0, rest_.find_first_not_of(characters));
    rest_.remove_prefix(taken.size());
    return taken;
}

void Expression::expect(std::string_view token) {
    if (!take(token)) throw SourceError(where_, "a \"{}\" is missing in {{{}}}", token, formula_);
}

double Expression::asNumber(const Value& value) const {
    if (const auto* plain = std::get_if<double>(&value)) return *plain;
    throw SourceError(where_, "\"{}\" is not a number in {{{}}}", std::get<std::string>(value), formula_);
}

}  // namespace bake
