#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bake/base/SourceError.h"

namespace bake {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// The parameters in force at some point of a source. A scope must not outlive those that it looks into.
class Scope {
public:
    /// What this scope does not set is looked for in `outer`, then in `fallback`.
    explicit Scope(const Scope* outer = nullptr, const Scope* fallback = nullptr)
        : outer_(outer), fallback_(fallback) {}

    void set(std::string name, std::string value) { values_.insert_or_assign(std::move(name), std::move(value)); }
    void set(const Parameters& parameters);
    /// Null if there is no such parameter.
    const std::string* find(std::string_view name) const;

    /// The text with every `{…}` in it replaced by its value.
    std::string substitute(std::string_view text, const Location& where) const;

private:
    std::string valueOf(std::string_view field, const Location& where) const;

    const Scope* outer_;
    const Scope* fallback_;
    Parameters values_;
};

}  // namespace bake
