#pragma once

#include <map>
#include <string>

#include "bake/base/Problems.h"
#include "bake/svg/Expander.h"
#include "bake/symbols/Piece.h"

namespace bake {

class PictureCache;

/// A bitmap font: a <font> element drawn once for each of its characters, with the pen at (0, 0).
class Font {
public:
    /// The size of the font's element is that of its text.
    Font(const Element& source, Expander& expander);

    struct Baked {
        Piece sheet;  ///< the image symbol that holds the glyphs
        std::string description;
    };
    Baked bake(PictureCache& cache, Problems& problems) const;

private:
    struct Glyph {
        PicturePtr picture;
        double advance = 0;  ///< design pixels
    };

    std::string name_;
    Location where_;
    double size_ = 0;
    double ascent_ = 0;  ///< from the top of a line to its base
    double lineHeight_ = 0;
    std::map<char32_t, Glyph> glyphs_;
};

}  // namespace bake
