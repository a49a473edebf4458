/*
 * Turns the start and game-over events into a change of screen: a start kills the running level
 * before it builds the next, and on mobile may have to load the chapter's archives in between.
 * That load answers later, so the mobile path goes on in onChapterLoaded() or onChapterFailed().
 * Both the start and the end of a level write the save.
 */
#include "app/LevelDirector.h"

#include "app/ArchiveQueue.h"
#include "app/Debug.h"
#include "app/Root.h"
#include "app/Vars.h"
#include "config/Config.h"
#include "game/FactoryLevels.h"
#include "game/GamePlay.h"
#include "platform/animation/Juggler.h"
#include "platform/display/Button.h"
#include "platform/system/Console.h"
#include "platform/system/Engine.h"
#include "progression/Player.h"
#include "progression/Saver.h"
#include "reel/display/Library.h"
#include "sound/SoundManager.h"
#include "ui/UIController.h"
#include "ui/hub/UISelectionMenu.h"
#include "ui/hud/UIInGame.h"
#include "vq/VQUtils.h"

namespace korvath {

namespace {

void queHandlerMobileChapterLoaded(std::shared_ptr<reel::Library> loaded) {
    Vars::libraryChapterMobile = std::move(loaded);
}

void queHandlerMobileChapterBackLoaded(std::shared_ptr<reel::Library> loaded) {
    Vars::libraryChapterBackMobile = std::move(loaded);
}

}  // namespace

LevelDirector::LevelDirector(platform::Sprite& root, ArchiveQueue& queue) : root_(root), queue_(queue) {
    root.addEventListener(this, Config::EVENT_GAME_START, [this] { handleStartGame(); });
    root.addEventListener(this, Config::EVENT_GAME_OVER, [this] { handleGameOver(); });
}

void LevelDirector::handleStartGame() {
    // While a chapter loads, this is a second finger on the start button.
    if (!queue_.isLoading()) startGame();
}

void LevelDirector::startGame() {
    Vars::_log("Starting game " + vq::VQUtils::timeStampStr());
    // The old level goes before unloadChapter() can dispose the libraries that its pictures may
    // come from.
    killCurrentGame();
    if (Vars::isMobile()) {
        startGameMobile();
    } else {
        startGameLoaded();
    }
}

void LevelDirector::startGameMobile() {
    // Chapters count from 1, so chapter 3 reads element 2; at() throws for a number outside the
    // table.
    const auto& archives = Vars::ChaptersLibraries.at(Vars::player->chapterSelected() - 1);
    // Compares addresses, not names, so the table must not be rebuilt while this pointer is kept.
    if (&archives == currentChapterDataObject_) return startGameLoaded();

    unloadChapter();
    UIController::showAlert(UIController::alertWAIT, "LOADING_LOADING", "LOADING_WAIT_PLEASE");
    currentChapterDataObject_ = &archives;

    const platform::Tie tie(this);
    queue_.load({.items = {{archives.main, CHAPTER_ARCHIVE_WEIGHT, queHandlerMobileChapterLoaded},
                           {archives.back, CHAPTER_ARCHIVE_WEIGHT, queHandlerMobileChapterBackLoaded}},
                 .loadedLogPrefix = " =========== ASSET CHAPTER LOADED ",
                 .onLoaded = tie.guard([this] { onChapterLoaded(); }),
                 .onFailed = tie.guard([this](const std::string& message) { onChapterFailed(message); })});
}

void LevelDirector::onChapterLoaded() {
    UIController::hideTopWindow();
    startGameLoaded();
}

void LevelDirector::onChapterFailed(const std::string& message) {
    platform::Console::error(message);
    // One of the two archives may have arrived already. This also clears the current chapter, so
    // that the next start loads it again instead of taking the shortcut.
    unloadChapter();
    handleGameOver();
    // Comes last, because handleGameOver() hides every window and would take the alert down too.
    UIController::showAlert(UIController::alertINFO, "LOADING_FAILED", "LOADING_FAILED_HEAD");
}

void LevelDirector::unloadChapter() {
    currentChapterDataObject_ = nullptr;
    for (auto* slot : {&Vars::libraryChapterMobile, &Vars::libraryChapterBackMobile}) {
        // The slot is emptied before the library is disposed, so nobody finds a disposed one
        // through Vars. A slot that was never filled is skipped.
        if (const auto library = std::exchange(*slot, nullptr)) library->dispose();
    }
}

void LevelDirector::startGameLoaded() {
    const auto level = FactoryLevels::createLevel(Vars::player->levelSelected);
    platform::Engine::current().juggler().add(level);
    UIController::hideAllUIWindows();
    UIController::hideAllUI();
    // The level is in the display tree before init() runs, and the in-game interface, added next,
    // lies above it.
    root_.addChild(level)->init();
    root_.addChild(UIController::inGame);
    Vars::saver->save();
    if (Vars::DEBUG_ENABLED) showDebugBtn();
}

void LevelDirector::showDebugBtn() {
    // Made at the first start and then kept; adding it again each time puts it above the new
    // level.
    if (!debugButton_) {
        debugButton_ = std::make_shared<platform::Button>(Vars::library->getImageTexture("mc_bullet_0"), "DB");
        debugButton_->setX(Config::STAGE_WIDTH - debugButton_->width());
        debugButton_->addEventListener(this, platform::Event::TRIGGERED,
                                       [] { Vars::debug->setVisible(!Vars::debug->visible()); });
    }
    root_.addChild(debugButton_);
}

void LevelDirector::killCurrentGame() {
    // After a failed chapter load this runs a second time: startGame() has already reset the game,
    // so the call ends here.
    if (!Vars::game) return;
    Vars::_log("Killing Game " + vq::VQUtils::timeStampStr());
    Vars::game->removeFromParent(true);
    Vars::game.reset();
    Root::forceGC();
    // Removed without the `true` that the level gets, since startGameLoaded() adds the same object
    // again.
    UIController::inGame->removeFromParent();
    UIController::hideAllUIWindows();
}

void LevelDirector::handleGameOver() {
    killCurrentGame();
    Vars::saver->save();
    UIController::hideAllUIWindows();
    UIController::showUI();
    UIController::showWindow(UIController::gameMap);
    Vars::soundManager->playMusicLoop("music_main");
}

}  // namespace korvath
