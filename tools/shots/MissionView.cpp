/*
 * Rebuilds a mission's scenery from its layouts and hands it to a contact sheet, either as a map
 * in rows or as the stage at one moment. The constructor prepares the far background once, while
 * the other planes are created afresh for each picture. Both kinds of picture take their action
 * plane from `action`, which sets a figure on each marker that is not an obstacle. The speed in
 * the level's row turns seconds into distance.
 */
#include "shots/MissionView.h"

#include "config/ArtNames.h"
#include "config/Config.h"
#include "platform/display/Quad.h"
#include "shots/Studio.h"

namespace shots {

using korvath::Config;
using namespace platform;

namespace {

// Wider than the step from piece to piece, so that neighbours overlap and no seam shows.
constexpr double BACK_PIECE_SHOWN_WIDTH = Config::LEVEL_BACKGROUND_PIECE_WIDTH + Config::LEVEL_BACKGROUND_OVERLAP;
constexpr double COIN_SIZE = 36;
constexpr double LABEL_SIZE = 50;
constexpr int SECONDS_BETWEEN_MARKS = 5;

}  // namespace

MissionView::MissionView(int level, const reel::Library& chapter, const reel::Library& backs,
                         const SkeletonFactory& skeletons)
    : level_(level),
      row_(Config::getCfgByIndex(level, Config::LEVEL_PROPERTIES)),
      chapter_(chapter),
      skeletons_(skeletons) {
    for (int i = 0; i < Config::LEVEL_BACKGROUND_PIECES; ++i) {
        const auto id = korvath::ArtNames::backPiece(Config::chapterOf(level), i);
        if (!backs.hasSymbol(id)) continue;
        const auto piece = backs.createDisplayObject(id);
        piece->setScale(BACK_PIECE_SHOWN_WIDTH / piece->width());
        piece->setX(i * Config::LEVEL_BACKGROUND_PIECE_WIDTH);
        // Each piece goes beneath those before it, so the right edge of a piece covers the left
        // edge of the next.
        background_->addChildAt(piece, 0);
    }
}

void MissionView::addMap(ContactSheet& sheet, double scale) const {
    const double length = layout(Config::LIB_LEV_SUFF_FRONT)->width();
    // At scale 0.2 a row shows about 7056 units of the level. The 2 percent left free covers the
    // gaps of the sheet, so `add` need not shrink the row to fit the width.
    const double rowLength = std::floor(ContactSheet::WIDTH * 0.98 / scale);
    for (double start = 0; start < length; start += rowLength) {
        // Each row holds the whole level again, and the sheet clips it to the stretch from
        // `start`.
        const auto row = std::make_shared<Sprite>();
        row->addChild(layout(Config::LIB_LEV_SUFF_FRONT));
        row->addChild(action());
        row->addChild(layout(Config::LIB_LEV_SUFF_OVER));
        for (int second = 0; second * row_.speed < length; second += SECONDS_BETWEEN_MARKS) {
            // A point enters at the right edge of the stage, so what lies one stage width from the
            // start enters at second 0. At speed 100, the mark for 5 s stands 500 further on.
            const double x = Config::STAGE_WIDTH + second * row_.speed;
            // Dividing by the scale makes the line one pixel wide on the sheet.
            const auto mark = row->emplaceChild<Quad>(1 / scale, Config::STAGE_HEIGHT);
            mark->setX(x);
            mark->setAlpha(0.3);
            row->addChild(labelOf(fmt::format(" {} s", second), LABEL_SIZE))->setX(x);
        }
        sheet.add(row, {start, 0, rowLength, Config::STAGE_HEIGHT}, scale, {});
    }
}

void MissionView::addMoment(ContactSheet& sheet, double seconds, double scale) const {
    const double travel = seconds * row_.speed;
    const auto stage = std::make_shared<Sprite>();
    // The background starts over one piece before its end, so that there is still a piece to fill
    // the stage at the turn. With four pieces the cycle is three widths.
    const double backCycle = (Config::LEVEL_BACKGROUND_PIECES - 1) * Config::LEVEL_BACKGROUND_PIECE_WIDTH;
    stage->addChild(background_)->setX(-std::fmod(travel * row_.speedBackMult, backCycle));
    const auto mid = stage->addChild(layout(Config::LIB_LEV_SUFF_MID));
    mid->setScale(Config::LEVEL_MID_PLANE_SCALE);
    mid->setX(-travel * row_.speedMidMult);
    // The order is from back to front, and these three planes move together at the full speed of
    // the level.
    for (const auto& plane : {layout(Config::LIB_LEV_SUFF_FRONT), action(), layout(Config::LIB_LEV_SUFF_OVER)}) {
        stage->addChild(plane)->setX(-travel);
    }
    sheet.add(stage, {0, 0, Config::STAGE_WIDTH, Config::STAGE_HEIGHT}, scale, fmt::format("{} s", seconds));
}

SpritePtr MissionView::layout(std::string_view suffix) const {
    return chapter_.createDisplayObject(korvath::ArtNames::layout(level_, suffix));
}

// The marker layer stays in the plane, so obstacles appear as the layout draws them. Figures go on
// top at the same positions, and since they join `plane` rather than `markers`, the list being
// walked does not change.
SpritePtr MissionView::action() const {
    auto plane = std::make_shared<Sprite>();
    const auto markers = plane->addChild(layout(Config::LIB_LEV_SUFF_ACTION));
    for (const auto& marker : markers->children()) {
        if (marker->name().starts_with(Config::OBSTACLE_NAME_PREF)) continue;
        plane->addChild(figureOf(*marker))->setPosition(marker->position());
    }
    return plane;
}

// Monsters with a rig are shown in their skin, size and angle, and coins as yellow squares.
// Everything else, including a monster whose rig is not loaded, falls through to a label with its
// name.
DisplayObjectPtr MissionView::figureOf(const DisplayObject& marker) const {
    const auto& name = marker.name();
    if (name.starts_with(Config::ENEMY_NAME_PREF)) {
        const auto& row = Config::getCfg(name.substr(Config::ENEMY_NAME_PREF.size()), Config::ENEMY_MONSTERS_PROPS);
        const auto rig = fmt::format("{}{}", Config::ENEMY_NAME_PREF, row.model);
        if (skeletons_.hasArmature(rig)) {
            const auto armature = buildSkinned(skeletons_, rig, row.skin);
            armature->play("fly");
            armature->display()->setScale(row.scale);
            armature->display()->setRotation(marker.skewX());
            return armature->display();
        }
    }
    if (name.ends_with(Config::BONUS_MAP_COIN) && name.starts_with(Config::BONUS_MAP_PREFIX)) {
        const auto coin = std::make_shared<Quad>(COIN_SIZE, COIN_SIZE, 0xFFD040);
        coin->alignPivot();
        return coin;
    }
    // Drops the name up to its first underscore: `a_b_c` gives `b_c`. Without an underscore, `npos
    // + 1` wraps to 0 and the whole name stays.
    auto label = labelOf(name.substr(name.find('_') + 1), LABEL_SIZE);
    if (name.starts_with(Config::TUTORIAL_MAP_PREFIX)) label->setPivotY(-LABEL_SIZE);  // below the seconds
    return label;
}

}  // namespace shots
