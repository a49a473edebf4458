#pragma once

#include <string>

#include "bake/svg/Expander.h"
#include "bake/symbols/Piece.h"

namespace bake {

/// Cuts an expanded symbol or rig along its names into pieces, each with the recipe of its picture.
class PieceCutter {
public:
    explicit PieceCutter(const Expander& expander) : expander_(expander) {}

    /// The piece is named after the element's id, and its space is the file's.
    Piece cut(const Element& symbol) const;

private:
    /// What an element inherits from those around it.
    struct Surroundings {
        platform::Matrix matrix;  ///< to the space of the piece being filled
        std::string opening;      ///< the groups around it, with their paints and filters
        std::string closing;
        double resolution = 1;
        bool isInRig = false;

        Surroundings inside(const Element& group) const;
        std::string wrap(const Element& art) const;
    };

    Piece cutNamed(const Element& element, const Surroundings& around) const;
    void fill(Piece& piece, Element element, const Surroundings& around) const;
    void addChildren(Piece& movie, const Element& group, const Surroundings& around) const;
    void addLooseArt(Piece& movie, const Element& art, const Surroundings& around) const;
    PicturePtr pictureOf(const Element& element, const Surroundings& around) const;

    const Expander& expander_;
};

}  // namespace bake
