#pragma once

#include <memory>

#include "config/WorldConstants.h"

namespace korvath {

class GamePlay;

/// Builds a mission from its row of the level table and its layout in the chapter's libraries.
class FactoryLevels {
public:
    FactoryLevels() = delete;

    /// The level, complete but not yet started. It is `Vars::game` from here on.
    static std::shared_ptr<GamePlay> createLevel(int levelNumber);

    static int getChapterNum(int levelNumber) { return WorldConstants::chapterOf(levelNumber); }
    static int getLevelNumInChapter(int levelNumber) { return WorldConstants::levelInChapter(levelNumber); }
};

}  // namespace korvath
