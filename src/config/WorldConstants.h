#pragma once

#include <numbers>
#include <string_view>

#include "platform/geom/Rectangle.h"

namespace korvath {

/// The stage, and how a level is named, laid out and scrolled. Read these through Config.
struct WorldConstants {
    static constexpr double STAGE_WIDTH = 1366;
    static constexpr double STAGE_HEIGHT = 768;
    /// The right edge of the play area as the obstacle warning sees it.
    static constexpr double STAGE_VISIBLE_RIGHT = 1300;
    /// The margin around the stage inside which an actor still counts as on screen.
    static constexpr double OFFSCREEN_SHIFT_DEFAULT = 100;
    static constexpr platform::Rectangle OFFSCREEN_RECTANGLE_DEFAULT{-OFFSCREEN_SHIFT_DEFAULT, -OFFSCREEN_SHIFT_DEFAULT,
                                                                     STAGE_WIDTH + 2 * OFFSCREEN_SHIFT_DEFAULT,
                                                                     STAGE_HEIGHT + 2 * OFFSCREEN_SHIFT_DEFAULT};
    static constexpr std::string_view DEFAULT_FONT_NAME = "default";

    static constexpr int LEVELS_PER_CHAPTER = 6;
    static constexpr int CHAPTERS_COUNT = 7;
    static constexpr int LEVELS_COUNT = LEVELS_PER_CHAPTER * CHAPTERS_COUNT;

    /// The chapter of a mission, both counted from 1.
    static constexpr int chapterOf(int level) { return (level + LEVELS_PER_CHAPTER - 1) / LEVELS_PER_CHAPTER; }
    /// A mission's place within its chapter, from 1 to `LEVELS_PER_CHAPTER`.
    static constexpr int levelInChapter(int level) { return level - (chapterOf(level) - 1) * LEVELS_PER_CHAPTER; }
    /// The mission at that place of that chapter.
    static constexpr int levelAt(int chapter, int place) { return (chapter - 1) * LEVELS_PER_CHAPTER + place; }

    // A level's symbols are the prefix, its number and a suffix.
    static constexpr std::string_view LIB_LEV_PREF = "mc_level_";
    static constexpr std::string_view LIB_LEV_SUFF_ACTION = "_action";
    static constexpr std::string_view LIB_LEV_SUFF_FRONT = "_front";
    static constexpr std::string_view LIB_LEV_SUFF_MID = "_mid";
    static constexpr std::string_view LIB_LEV_SUFF_OVER = "_over";
    // A chapter's symbols are the prefix, its number, a suffix and the piece's index.
    static constexpr std::string_view LIB_LEV_CHAPTER_PREF = "chapter_";
    static constexpr std::string_view LIB_LEV_SUFF_BACK_PART = "_plane_back_part_";
    static constexpr std::string_view LIB_LEV_GARBAGE_SUFF = "_plane_random_";

    static constexpr double LEVEL_BACKGROUND_PIECE_WIDTH = 2000;  ///< px from one background piece to the next
    static constexpr double LEVEL_BACKGROUND_OVERLAP = 160;       ///< px by which it covers that one
    static constexpr int LEVEL_BACKGROUND_PIECES = 5;
    /// The mid plane is drawn at half size, which also softens it.
    static constexpr double LEVEL_MID_PLANE_SCALE = 2;
    static constexpr double levelBgSpeedDefault = 300;  ///< px/s
    static constexpr double levelBgSpeedBackMultDefault = 0.4;
    static constexpr double levelBgSpeedMidMultDefault = 0.6;

    // Drifting pieces. A piece's depth scales its speed, size and alpha.
    static constexpr int levelBgGarbagePiecesQuantity = 5;            ///< symbols in a chapter
    static constexpr int levelBgGarbageMax = 15;                      ///< adrift at once
    static constexpr double levelBgGarbageNewPieceProbability = 0.3;  ///< each frame
    static constexpr double levelBgGarbageDepthMin = 0.15;
    static constexpr double levelBgGarbageSpeedDeviationX = 0.5;  ///< share of the front plane's speed
    static constexpr double levelBgGarbageSpeedDeviationY = 15;   ///< px/s; half the fastest vertical drift
    static constexpr double levelBgGarbageScaleDeviation = 0.1;
    static constexpr double levelBgGarbageAlphaMax = 0.4;
    static constexpr double levelBgGarbageRotationSpeedMax = std::numbers::pi / 2;  ///< radians a second

    // A child of a layout whose name has the prefix is a bonus; the rest of the name says which.
    static constexpr std::string_view BONUS_MAP_PREFIX = "mc_map_bonus_";
    static constexpr std::string_view BONUS_MAP_COIN = "coin";
    static constexpr std::string_view BONUS_MAP_POWERUP = "powerup";
    static constexpr std::string_view BONUS_MAP_SUPER = "superpower";
    // The last two types are also the text ids of their pop-ups.
    static constexpr std::string_view BONUS_TYPE_COIN = "BONUS_TYPE_COIN";
    static constexpr std::string_view BONUS_TYPE_POWER = "BONUS_TYPE_POWER";
    static constexpr std::string_view BONUS_TYPE_SUPER = "BONUS_TYPE_SUPER";
    static constexpr double BONUS_DEFAULT_SPEED = 130;  ///< px/s leftward, once on screen

    static constexpr std::string_view OBSTACLE_NAME_PREF = "obstacle_";
    static constexpr std::string_view OBSTACLE_MOVING_SUFF = "moving";
    /// Marks a destructible obstacle; the last character of its name is the number of bullets it takes.
    static constexpr std::string_view OBSTACLE_DESCTRUCT_SUFF = "hits";
    static constexpr double OBSTACLE_DAMAGE = 2;           ///< s that a touch costs the hero
    static constexpr double OBSTACLE_VISIBILITY_X = 1500;  ///< an obstacle is hidden until it is left of this

    static constexpr std::string_view TUTORIAL_MAP_PREFIX = "mc_tutor_";
    static constexpr std::string_view TUTORIAL_PIC_PREFIX = "mc_tutor_pic_";
};

}  // namespace korvath
