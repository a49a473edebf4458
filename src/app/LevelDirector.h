#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace korvath {

class ArchiveQueue;
struct ChapterArchives;

/// Starts and ends levels for the root, in answer to the two game events that bubble up from the windows.
/// Nothing else does. On mobile builds it also keeps just one chapter's archives in memory.
class LevelDirector final : public platform::Disposable {
public:
    /// Both must outlive it.
    LevelDirector(platform::Sprite& root, ArchiveQueue& queue);

private:
    void handleStartGame();
    void startGame();
    void startGameMobile();
    void onChapterLoaded();
    void onChapterFailed(const std::string& message);
    void unloadChapter();
    void startGameLoaded();
    void showDebugBtn();
    void killCurrentGame();
    void handleGameOver();
    void onDispose() override { killCurrentGame(); }

    platform::Sprite& root_;
    ArchiveQueue& queue_;
    /// The pair of `Vars::ChaptersLibraries` that is loaded or loading; null if none is.
    const ChapterArchives* currentChapterDataObject_ = nullptr;
    platform::DisplayObjectPtr debugButton_;
};

}  // namespace korvath
