/*
 * Keeps a limited number of garbage pieces drifting. Each update moves them, discards those past
 * the left edge and may then add one at the right, so a gap left by a piece can be filled in the
 * same update.
 */
#include "game/scenery/GarbagePlane.h"

#include "app/Vars.h"
#include "config/ArtNames.h"
#include "config/Config.h"
#include "game/scenery/GarbagePiece.h"
#include "reel/display/Library.h"
#include "vq/math/VQMath.h"

namespace korvath {

using vq::VQMath;

GarbagePlane::GarbagePlane(int chapter, double frontSpeed)
    : library_(Vars::libraryChapter()), chapter_(chapter), frontSpeed_(frontSpeed) {
    constexpr double MARGIN = 100;
    for (int i = 0; i < Config::levelBgGarbageMax; ++i) {
        // Overwrites the start position beyond the right edge, so the first pieces are already
        // spread out.
        createGarbage().setX(MARGIN + VQMath::randomNum(0, Config::STAGE_WIDTH));
    }
}

void GarbagePlane::onUpdate(double time) {
    forEachBackwards(garbageList_, [&](GarbagePiece& piece) {
        piece.drift(time);
        if (piece.hasLeftTheStage()) discard(garbageList_, piece);
    });
    const bool hasRoom = garbageList_.length() < Config::levelBgGarbageMax;
    // The chance is drawn once per update, whatever the time passed, so more frames per second
    // refill the plane faster.
    if (hasRoom && VQMath::randomProb(Config::levelBgGarbageNewPieceProbability)) createGarbage();
}

GarbagePiece& GarbagePlane::createGarbage() {
    const auto symbol = ArtNames::garbagePiece(chapter_, VQMath::randomInt(0, Config::levelBgGarbagePiecesQuantity));
    return *garbageList_.emplace_back(emplaceChild<GarbagePiece>(library_->createDisplayObject(symbol), frontSpeed_));
}

void GarbagePlane::onDispose() {
    garbageList_.clear();
    library_.reset();
    Sprite::onDispose();
}

}  // namespace korvath
