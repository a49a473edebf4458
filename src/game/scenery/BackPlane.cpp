#include "game/scenery/BackPlane.h"

#include "app/Vars.h"
#include "config/ArtNames.h"
#include "config/Config.h"
#include "reel/display/Library.h"

namespace korvath {

namespace {

constexpr double SPACING = Config::LEVEL_BACKGROUND_PIECE_WIDTH;
constexpr double PASSED_X = -1.2 * SPACING;

}  // namespace

BackPlane::BackPlane(int chapter, double speed) : speed_(speed) {
    const auto library = Vars::libraryChapterBack();
    for (int i = 0; i < Config::LEVEL_BACKGROUND_PIECES; ++i) {
        const auto symbol = ArtNames::backPiece(chapter, i);
        if (!library->hasSymbol(symbol)) continue;
        const auto piece = library->createDisplayObject(symbol);
        piece->setScale((SPACING + Config::LEVEL_BACKGROUND_OVERLAP) / piece->width());
        piece->setX(i * SPACING);
        addChildAt(piece, 0);
    }
}

void BackPlane::onUpdate(double time) {
    setX(x() - speed_ * time);
    if (numChildren() == 0 || bounds().left() >= PASSED_X) return;

    // The leftmost piece is always the one on top.
    const auto passed = children().back();
    passed->setX(passed->x() + SPACING * (numChildren() - 1));
    // One piece of each round lands exactly under another, where drawing it would cost a whole screen for nothing.
    passed->setVisible(passed->x() != children().front()->x());
    setChildIndex(*passed, 0);
}

}  // namespace korvath
