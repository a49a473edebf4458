#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/Picture.h"
#include "bake/svg/Element.h"
#include "platform/geom/Matrix.h"

namespace bake {

/// A symbol, a child of a movie, or a bone. Its own space is its parent's, shifted to `position`: whatever else the
/// source does to it is drawn into its pictures.
struct Piece {
    enum class Kind { Picture, Movie, Button, Box, Placement };

    Kind kind = Kind::Movie;
    std::string name;
    Location where;
    platform::Point position;
    platform::Matrix drawing;  ///< from the coordinates that the source uses inside it to its own space
    std::string pivot;         ///< as the source gives it
    double alpha = 1;
    bool isVisible = true;
    bool isLooseArt = false;  ///< gathered from unnamed elements

    PicturePtr picture;             ///< of a Picture
    std::vector<Piece> children;    ///< of a Movie, and the states of a Button
    std::optional<Element> motion;  ///< of a Movie
    platform::Rectangle box;        ///< of a Box

    std::string symbol;  ///< what a Placement shows, and how
    platform::Point scale{1, 1};
    double rotation = 0;  ///< radians

    std::string parent;  ///< of a bone
    int hits = 0;        ///< that an obstacle takes

    /// Calls `visit` with this piece and all inside it.
    template <class Visitor>
    void forEach(Visitor&& visit) const {
        visit(*this);
        for (const auto& child : children) child.forEach(visit);
    }

    /// The scale and the rotation of a Placement.
    platform::Matrix placement() const {
        return platform::Matrix::scaling(scale.x, scale.y).then(platform::Matrix::rotation(rotation));
    }

    void collectPictures(std::vector<PicturePtr>& pictures) const;

    /// The pivot in the piece's own space, given what it covers there. `usual` serves if the source names none.
    platform::Point pivotWithin(const platform::Rectangle& bounds, const std::string& usual) const;
};

/// The smallest rectangle around both; an empty one does not count.
platform::Rectangle unite(const platform::Rectangle& a, const platform::Rectangle& b);

}  // namespace bake
