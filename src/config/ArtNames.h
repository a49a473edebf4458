#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "config/WorldConstants.h"

// The names by which the baker writes art and the game finds it. Chapters and levels count from 1, pieces from 0.
namespace korvath::ArtNames {

inline std::string chapterArchive(int chapter) {
    return fmt::format("korv_chapter_{:02}.zip", chapter);
}

inline std::string backsArchive(int chapter) {
    return fmt::format("korv_chapter_backs_{:02}.zip", chapter);
}

/// One of a level's four movies; `suffix` is a `WorldConstants::LIB_LEV_SUFF_…`.
inline std::string layout(int level, std::string_view suffix) {
    return fmt::format("{}{}{}", WorldConstants::LIB_LEV_PREF, level, suffix);
}

inline std::string backPiece(int chapter, int index) {
    return fmt::format("{}{}{}{}", WorldConstants::LIB_LEV_CHAPTER_PREF, chapter,
                       WorldConstants::LIB_LEV_SUFF_BACK_PART, index);
}

inline std::string garbagePiece(int chapter, int index) {
    return fmt::format("{}{}{}{}", WorldConstants::LIB_LEV_CHAPTER_PREF, chapter, WorldConstants::LIB_LEV_GARBAGE_SUFF,
                       index);
}

inline std::string bossRig(std::string_view bossId) {
    return fmt::format("boss_{}", bossId);
}

}  // namespace korvath::ArtNames
