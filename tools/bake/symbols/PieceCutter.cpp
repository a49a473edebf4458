/*
 * Cuts a symbol's element tree into pieces: named and special elements become pieces of their own,
 * and the plain art between them is gathered into pictures. On its way down, the code carries the
 * transforms, paints and resolution of the groups it has passed, since art taken out of its groups
 * has to be drawn as if it were still inside. cut() sets this up from the root, fill() picks the
 * kind of a piece, and movies recurse through addChildren() and cutNamed(). Once the tree stands,
 * cut() completes the SVG of each picture with the definitions.
 */
#include "bake/symbols/PieceCutter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/base/Text.h"
#include "bake/svg/Shorthands.h"

namespace bake {

using platform::Matrix;
using platform::Point;
using platform::Rectangle;

namespace {

struct ButtonState {
    std::string_view childName;  ///< by which the scene builder knows it
    Picture::Tint tint;
};

const std::map<std::string_view, ButtonState> BUTTON_STATES = {
    {"up", {"state_upstate", Picture::Tint::None}},
    {"over", {"state_over", Picture::Tint::Hovered}},
    {"down", {"state_down", Picture::Tint::Pressed}},
    {"lock", {"state_lock", Picture::Tint::Locked}},
};

bool isPiece(const Element& element) {
    return element.has("name") || element.isAnyOf({"button", "clip", "box", "place"});
}

// Looks at descendants only, so a named element full of plain art holds no pieces and can be one
// picture.
bool holdsPieces(const Element& element) {
    return std::ranges::any_of(element.children, [](const Element& child) {
        return isPiece(child) || child.tag == "motion" || holdsPieces(child);
    });
}

std::string textOf(const Matrix& matrix) {
    const auto& [a, b, c, d, tx, ty] = matrix;
    return fmt::format("matrix({} {} {} {} {} {})", numberText(a), numberText(b), numberText(c), numberText(d),
                       numberText(tx), numberText(ty));
}

/// Moves the filter of each turned element to an unturned group around it. The rasterizer blurs along the pixel axes
/// only, so a turned filter gives a ragged outline; and this way the light falls from above on everything.
Element withUprightFilters(Element element, const Matrix& outer) {
    constexpr double LEAST_TURN = 1e-3;
    const auto whole = transformOf(element).then(outer);
    for (auto& child : element.children) child = withUprightFilters(std::move(child), whole);

    const bool isCutAfterwards = element.has("mask") || element.has("clip-path");
    const double size = std::sqrt(std::abs(whole.determinant()));
    // SVG clips and masks after it filters, so moving the filter outwards alone would swap the
    // two. A size of 0 has no inverse to work with.
    if (!element.has("filter") || isCutAfterwards || size == 0 || std::abs(whole.b) < LEAST_TURN) return element;

    // Splits `whole` in two: the group takes scale, mirroring and position, the element keeps the
    // rest, and together they give `whole` again. For an element turned by 30 degrees and scaled
    // by 2, the group scales by 2 and the element only turns.
    const Matrix upright{std::copysign(size, whole.determinant()), 0, 0, size, whole.tx, whole.ty};
    Element group{.tag = "g", .where = element.where};
    group.attributes["transform"] = textOf(upright.then(outer.inverted()));
    group.attributes["filter"] = element.take("filter");
    // SVG applies opacity after the filter, so it has to move outwards as well.
    if (element.has("opacity")) group.attributes["opacity"] = element.take("opacity");
    element.attributes["transform"] = textOf(whole.then(upright.inverted()));
    group.children.push_back(std::move(element));
    return group;
}

double resolutionOf(const Element& element, double inherited) {
    const double resolution = element.getNumber("res", inherited);
    if (resolution <= 0) throw SourceError(element.where, "\"res\" must be above 0");
    return resolution;
}

Rectangle frameOf(const Element& element) {
    auto sides = numbers(element.get("frame"), element.where);
    // "40 30" becomes 0 0 40 30.
    if (sides.size() == 2) sides.insert(sides.begin(), {0, 0});
    if (sides.size() != 4 || sides[2] <= 0 || sides[3] <= 0) {
        throw SourceError(element.where, "a frame is \"width height\" or \"x y width height\"");
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

Rectangle boxOf(const Element& element, const Matrix& matrix) {
    const auto box = matrix.apply(Rectangle{element.getNumber("x", 0), element.getNumber("y", 0),
                                            number(element.require("width"), element.where),
                                            number(element.require("height"), element.where)});
    // Tested before rounding: a side of 1.4 becomes 1, while one of 0.6 is refused although it
    // would round to 1.
    if (std::min(box.width, box.height) < 1 || std::max(box.width, box.height) > Picture::MAX_SIDE) {
        throw SourceError(element.where, "the sides of a box are 1 to {} long", Picture::MAX_SIDE);
    }
    return {std::round(box.x), std::round(box.y), std::round(box.width), std::round(box.height)};
}

void setPlacement(Piece& piece, const Element& element, const Matrix& matrix) {
    piece.symbol = element.require("symbol");
    // A mirrored piece is read as mirrored along whichever axis leaves it less turned.
    const double sign = matrix.determinant() < 0 && matrix.a < 0 ? -1 : 1;
    // A matrix with a = -1, d = 1 and zeros elsewhere gets the sign -1, hence the scale (-1, 1)
    // and no rotation; with the sign 1 it would be (1, -1) and half a turn. The determinant is the
    // product of both scales, so dividing by one gives the other.
    piece.scale.x = sign * std::hypot(matrix.a, matrix.b);
    piece.scale.y = piece.scale.x == 0 ? 0 : matrix.determinant() / piece.scale.x;
    piece.rotation = std::atan2(sign * matrix.b, sign * matrix.a);
}

void addButtonStates(Piece& button, const Element& element, const Picture& up) {
    // "up" goes first, which makes it the state that LibraryWriter leaves visible.
    for (const auto& name : split("up " + element.get("states", "over"))) {
        const auto state = BUTTON_STATES.find(name);
        if (state == BUTTON_STATES.end()) throw SourceError(element.where, "a button has no state \"{}\"", name);
        auto picture = std::make_shared<Picture>(up);
        picture->tint = state->second.tint;
        // Rounded up, 1.5 becomes 2, and a whole scale gives an image symbol without a movie
        // around it.
        picture->resolution = std::ceil(up.resolution);  // a button takes the textures as they are
        button.children.push_back({.kind = Piece::Kind::Picture,
                                   .name = std::string(state->second.childName),
                                   .where = element.where,
                                   .picture = picture});
    }
}

}  // namespace

PieceCutter::Surroundings PieceCutter::Surroundings::inside(const Element& group) const {
    Element paints{.tag = "g", .attributes = group.attributes};
    // The matrix below takes over the transform; left among the paints, it would apply twice.
    paints.take("transform");
    paints.take("id");
    return {transformOf(group).then(matrix), opening + paints.openingTag(), closing + "</g>",
            resolutionOf(group, resolution), isInRig || group.tag == "rig"};
}

std::string PieceCutter::Surroundings::wrap(const Element& art) const {
    return fmt::format("<g transform=\"{}\">{}{}{}</g>", textOf(matrix), opening,
                       withUprightFilters(art, matrix).toSvg(), closing);
}

Piece PieceCutter::cut(const Element& symbol) const {
    auto around = Surroundings().inside(expander_.root());
    // The root lends its paints and resolution, but its transform is replaced by the symbol's own.
    around.matrix = transformOf(symbol);
    Piece piece{.name = symbol.require("id")};
    fill(piece, symbol, around);
    // This waits for the finished tree, because loose art is still being appended to pictures
    // until then.
    piece.forEach([&](const Piece& part) {
        if (part.picture) part.picture->svg = expander_.definitions().complete(part.picture->svg);
    });
    return piece;
}

Piece PieceCutter::cutNamed(const Element& element, const Surroundings& around) const {
    // Pieces rest on whole pixels, where they are sharp; the fraction goes into the drawing.
    auto own = around;
    own.matrix = transformOf(element).then(around.matrix);
    const Point position{std::round(own.matrix.tx), std::round(own.matrix.ty)};
    // A tx of 10.6 gives the position 11 and leaves -0.4 to the drawing. Pieces inside start from
    // this reduced matrix, so their positions count from this piece's.
    own.matrix.tx -= position.x;
    own.matrix.ty -= position.y;

    Piece piece{.name = element.get("name"), .position = position};
    fill(piece, element, own);
    return piece;
}

/// `around` already holds the element's transform.
void PieceCutter::fill(Piece& piece, Element element, const Surroundings& around) const {
    // Left in place, it would be applied again by wrap() and inside(), on top of the matrix.
    element.take("transform");
    element.take("id");
    piece.where = element.where;
    piece.drawing = around.matrix;
    piece.pivot = element.get("pivot");
    piece.alpha = element.getNumber("alpha", 1);
    piece.isVisible = element.getNumber("visible", 1) != 0;
    piece.parent = element.get("parent");
    piece.hits = static_cast<int>(element.getNumber("hits", 0));

    // An empty group becomes a movie without children instead of a picture that draws nothing;
    // with a frame it is a picture after all.
    const bool isEmptyGroup = element.tag == "g" && element.children.empty() && !element.has("frame");
    if (element.tag == "box") {
        piece.kind = Piece::Kind::Box;
        piece.box = boxOf(element, around.matrix);
    } else if (element.tag == "place") {
        piece.kind = Piece::Kind::Placement;
        setPlacement(piece, element, around.matrix);
    } else if (element.tag == "button") {
        if (holdsPieces(element)) throw SourceError(element.where, "a button is one picture and holds no names");
        piece.kind = Piece::Kind::Button;
        // SVG has no button element, so the art is drawn as a group.
        element.tag = "g";
        addButtonStates(piece, element, *pictureOf(element, around));
    } else if (element.isAnyOf({"clip", "rig"}) || isEmptyGroup || holdsPieces(element)) {
        piece.kind = Piece::Kind::Movie;
        addChildren(piece, element, around.inside(element));
    } else {
        piece.kind = Piece::Kind::Picture;
        piece.picture = pictureOf(element, around);
    }
}

void PieceCutter::addChildren(Piece& movie, const Element& group, const Surroundings& around) const {
    for (const auto& child : group.children) {
        if (child.tag == "motion") {
            // Several motion elements, also those in unnamed groups further down, join into one
            // script in document order.
            if (!movie.motion) movie.motion = {.tag = "motion", .where = child.where};
            std::ranges::copy(child.children, std::back_inserter(movie.motion->children));
        } else if (isPiece(child)) {
            movie.children.push_back(cutNamed(child, around));
        } else if (holdsPieces(child)) {
            // An unnamed group with pieces dissolves: its children join this movie, and its
            // transform and paints travel on in `around`.
            addChildren(movie, child, around.inside(child));
        } else if (!child.isText()) {
            addLooseArt(movie, child, around);
        }
    }
}

void PieceCutter::addLooseArt(Piece& movie, const Element& art, const Surroundings& around) const {
    // Neighbours share a picture. A bone has only one, so there all its art counts as neighbours.
    auto& children = movie.children;
    // Outside a rig only the last child can take more art, since anything further back would be
    // drawn beneath the pieces in between: art, art, piece, art gives two pictures with the piece
    // between them.
    const auto first = around.isInRig || children.empty() ? children.begin() : children.end() - 1;
    const double resolution = resolutionOf(art, around.resolution);
    // isLooseArt is tested first because other children may have no picture. In a rig the
    // resolution is not compared, so the first art decides it for all.
    const auto open = std::find_if(first, children.end(), [&](const Piece& child) {
        return child.isLooseArt && (around.isInRig || child.picture->resolution == resolution);
    });
    if (open != children.end()) {
        open->picture->svg += around.wrap(art);
        return;
    }
    children.push_back({.kind = Piece::Kind::Picture,
                        .where = art.where,
                        .isLooseArt = true,
                        .picture = std::make_shared<Picture>(
                            Picture{.svg = around.wrap(art), .resolution = resolution, .where = art.where})});
}

PicturePtr PieceCutter::pictureOf(const Element& element, const Surroundings& around) const {
    auto picture = std::make_shared<Picture>();
    picture->svg = around.wrap(element);
    // The frame is written in the element's coordinates, so it goes through the same matrix as the
    // art.
    if (element.has("frame")) picture->frame = around.matrix.apply(frameOf(element));
    picture->resolution = resolutionOf(element, around.resolution);
    picture->where = element.where;
    return picture;
}

}  // namespace bake
