/*
 * Declares a one-shot evaluator: `evaluate` uses up the text, so each formula needs a new object,
 * and the formula and the scope must outlive it.
 */
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "bake/base/SourceError.h"

namespace bake {

class Scope;

/// Works out the formula between two braces. Its operators bind as in C.
class Expression {
public:
    // A type of its own lets `Scope::valueOf` fall back for a missing parameter and still pass on
    // other mistakes.
    struct UnknownParameter : SourceError {
        using SourceError::SourceError;
    };

    Expression(std::string_view formula, const Scope& scope, const Location& where)
        : formula_(formula), rest_(formula), scope_(scope), where_(where) {}

    std::string evaluate();

private:
    using Value = std::variant<double, std::string>;

    Value choice();
    Value operation(int lowestRank);
    Value operand();
    Value named(std::string_view name);
    Value call(std::string_view function);

    bool take(std::string_view token);
    std::string_view takeAnyOf(std::string_view characters);
    void expect(std::string_view token);
    double asNumber(const Value& value) const;

    std::string_view formula_;
    std::string_view rest_;
    const Scope& scope_;
    Location where_;
};

}  // namespace bake
