#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bake/svg/Element.h"
#include "platform/geom/Matrix.h"

namespace bake {

/// The gradient that a paint such as "linear(#fff #08f@.7)" stands for; nothing for any other paint.
std::optional<Element> gradientFor(std::string_view paint, const Location& where);

/// Turns the `x`, `y`, `turn` and `scale` of a group into its `transform`. Shapes keep their own `x` and `y`.
void foldPlacement(Element& element);

/// The parameters of each round of a `for` attribute.
std::vector<Parameters> roundsOf(std::string_view loop, const Location& where);

/// An element's `transform`.
platform::Matrix transformOf(const Element& element);

}  // namespace bake
