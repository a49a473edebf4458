#include "app/LevelDirector.h"

#include "app/ArchiveQueue.h"
#include "app/Debug.h"
#include "app/Vars.h"
#include "config/Config.h"
#include "game/FactoryLevels.h"
#include "game/GamePlay.h"
#include "platform/animation/Juggler.h"
#include "platform/display/Button.h"
#include "platform/system/Console.h"
#include "platform/system/Device.h"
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

LevelDirector::LevelDirector(platform::Sprite& root, ArchiveQueue& queue) : root_(root), queue_(queue) {
    root.addEventListener(this, Config::EVENT_GAME_START, [this] { startGame(); });
    root.addEventListener(this, Config::EVENT_GAME_OVER, [this] { handleGameOver(); });
}

void LevelDirector::startGame() {
    if (queue_.isLoading()) return;  // A second finger on the start button.
    Vars::_log("Starting game " + vq::VQUtils::timeStampStr());
    killCurrentGame();

    const int chapter = Vars::player->chapterSelected();
    if (Vars::isMobile() && chapter != loadedChapter_) {
        loadChapter(chapter);
    } else {
        startGameLoaded();
    }
}

void LevelDirector::loadChapter(int chapter) {
    unloadChapter();
    UIController::showAlert(UIController::alertWAIT, "LOADING_LOADING", "LOADING_WAIT_PLEASE");

    const auto& archives = Vars::ChaptersLibraries.at(chapter - 1);
    const auto onLoaded = [this, chapter] {
        loadedChapter_ = chapter;
        UIController::hideTopWindow();
        startGameLoaded();
    };
    queue_.load(
        {.items = {{.url = archives.main, .completeHandler = [](auto loaded) { Vars::libraryChapterMobile = loaded; }},
                   {.url = archives.back,
                    .completeHandler = [](auto loaded) { Vars::libraryChapterBackMobile = loaded; }}},
         .loadedLogPrefix = " =========== ASSET CHAPTER LOADED ",
         .onLoaded = platform::Tie(this).guard(onLoaded),
         .onFailed = platform::Tie(this).guard([this](const std::string& message) { onChapterFailed(message); })});
}

void LevelDirector::onChapterFailed(const std::string& message) {
    platform::Console::error(message);
    unloadChapter();
    handleGameOver();
    UIController::showAlert(UIController::alertINFO, "LOADING_FAILED", "LOADING_FAILED_HEAD");
}

void LevelDirector::unloadChapter() {
    loadedChapter_.reset();
    for (auto* slot : {&Vars::libraryChapterMobile, &Vars::libraryChapterBackMobile})
        if (const auto library = std::exchange(*slot, nullptr)) library->dispose();
}

void LevelDirector::startGameLoaded() {
    const auto level = FactoryLevels::createLevel(Vars::player->levelSelected);
    platform::Engine::current().juggler().add(level);
    UIController::hideAllUIWindows();
    UIController::hideAllUI();
    root_.addChild(level)->init();
    root_.addChild(UIController::inGame);
    Vars::saver->save();
    if (Vars::DEBUG_ENABLED) showDebugBtn();
}

void LevelDirector::showDebugBtn() {
    if (!debugButton_) {
        debugButton_ = std::make_shared<platform::Button>(Vars::library->getImageTexture("mc_bullet_0"), "DB");
        debugButton_->setX(Config::STAGE_WIDTH - debugButton_->width());
        debugButton_->addEventListener(this, platform::Event::TRIGGERED,
                                       [] { Vars::debug->setVisible(!Vars::debug->visible()); });
    }
    root_.addChild(debugButton_);
}

void LevelDirector::killCurrentGame() {
    if (!Vars::game) return;
    Vars::_log("Killing Game " + vq::VQUtils::timeStampStr());
    Vars::game->removeFromParent(true);
    Vars::game.reset();
    platform::Device::releaseFreedMemory();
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
