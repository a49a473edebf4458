/*
 * Looks parameters up through nested scopes and fills the fields of a text, leaving formulas to
 * Expression, which asks the same scope for its names.
 */
#include "bake/base/Scope.h"

#include "bake/base/Expression.h"
#include "bake/base/Text.h"

namespace bake {

namespace {

/// The first bar that is not half of an "or".
std::size_t findFallbackBar(std::string_view field) {
    // In "a || b | c" the search skips both bars of the "or" and returns the third.
    for (auto bar = field.find('|'); bar != field.npos; bar = field.find('|', bar + 2)) {
        if (!field.substr(bar).starts_with("||")) return bar;
    }
    return field.npos;
}

}  // namespace

void Scope::set(const Parameters& parameters) {
    for (const auto& [name, value] : parameters) set(name, value);
}

const std::string* Scope::find(std::string_view name) const {
    if (const auto own = values_.find(name); own != values_.end()) return &own->second;
    const auto* value = outer_ ? outer_->find(name) : nullptr;
    return value || !fallback_ ? value : fallback_->find(name);
}

std::string Scope::substitute(std::string_view text, const Location& where) const {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        // A field ends at the first closing brace, so fields do not nest.
        const auto close = text.find('}', open);
        if (close == text.npos) throw SourceError(where, "a \"{{\" is not closed");
        result += text.substr(0, open);
        result += valueOf(text.substr(open + 1, close - open - 1), where);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::string Scope::valueOf(std::string_view field, const Location& where) const {
    const auto bar = findFallbackBar(field);
    auto formula = trim(field.substr(0, bar));

    std::size_t digits = 0;
    // "i:03" leaves the formula "i" and pads to three digits: 7 becomes "007".
    if (formula.size() > 3 && formula.substr(formula.size() - 3, 2) == ":0" && std::isdigit(formula.back())) {
        digits = formula.back() - '0';
        formula.remove_suffix(3);
    }

    try {
        // A field that is just a parameter's name yields its text unchanged, without a detour
        // through numbers.
        const auto* plain = find(formula);
        return fmt::format("{:0>{}}", plain ? *plain : Expression(formula, *this, where).evaluate(), digits);
    } catch (const Expression::UnknownParameter&) {
        if (bar == field.npos) throw;
        // The fallback is plain text: it is neither evaluated nor padded.
        return std::string(trim(field.substr(bar + 1)));
    }
}

}  // namespace bake
