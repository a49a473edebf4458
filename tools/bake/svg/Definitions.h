#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bake/svg/Element.h"

namespace bake {

/// The gradients, filters and clip paths that expanded elements point at.
///
/// Each is named after its content. So a picture's SVG holds just what it needs and nothing of where that came from,
/// and its hash changes only when its look can.
class Definitions {
public:
    /// Gives the reference to it, "#" and all.
    std::string add(Element definition);

    /// `body`, after a <defs> of all that it refers to.
    std::string complete(const std::string& body) const;

private:
    void collect(std::string_view svg, std::map<std::string_view, std::string_view>& needed) const;

    std::map<std::string, std::string, std::less<>> svgById_;
};

}  // namespace bake
