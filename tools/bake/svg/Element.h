#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "bake/base/Scope.h"

namespace bake {

/// A node of an SVG source, before or after expansion. A run of text has no tag.
struct Element {
    std::string tag;
    Parameters attributes;
    std::vector<Element> children;
    std::string text;
    Location where;

    /// Throws if `xml` is not well formed.
    static Element parse(std::string_view xml, std::string_view path);

    bool isText() const { return tag.empty(); }
    /// Whether it has its effect only through references, wherever it stands.
    bool isDefinition() const;
    bool isAnyOf(std::initializer_list<std::string_view> tags) const;

    bool has(std::string_view attribute) const { return attributes.contains(attribute); }
    std::string get(std::string_view attribute, std::string_view fallback = {}) const;
    double getNumber(std::string_view attribute, double fallback) const;
    /// Throws if it is absent.
    std::string require(std::string_view attribute) const;
    /// Removes an attribute and gives its value.
    std::string take(const std::string& attribute, std::string_view fallback = {});

    /// As plain SVG, without what only the baker understands.
    std::string toSvg() const;
    std::string openingTag() const;
};

}  // namespace bake
