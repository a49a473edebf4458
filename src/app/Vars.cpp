/*
 * Holds the program's shared state and can return it to its starting values. Chapter art is looked
 * up in one of two ways: mobile builds answer with the pair now loaded, whatever mission is
 * selected, while other builds index their lists by the player's selected chapter. That second way
 * reads `player`, which must therefore be set first.
 */
#include "app/Vars.h"

#include "progression/Player.h"

namespace korvath {

namespace {

void dropLine(const std::string&) {}

std::shared_ptr<reel::Library> ofSelectedChapter(const std::vector<std::shared_ptr<reel::Library>>& libraries) {
    // Chapters count from 1 and the lists from 0, so chapter 2 reads index 1. A chapter of 0 wraps
    // to a huge unsigned index, which the bounds check turns into null like any chapter not
    // loaded.
    const auto index = static_cast<std::size_t>(Vars::player->chapterSelected() - 1);
    return index < libraries.size() ? libraries[index] : nullptr;
}

}  // namespace

std::shared_ptr<Debug> Vars::debug;
std::function<void(const std::string&)> Vars::_log = dropLine;
std::shared_ptr<reel::Library> Vars::library;
std::shared_ptr<reel::Library> Vars::libraryUI;
std::shared_ptr<SoundManager> Vars::soundManager;
std::shared_ptr<Player> Vars::player;
std::shared_ptr<GamePlay> Vars::game;
std::shared_ptr<Controller> Vars::controller;
const LevelRow* Vars::currentLevelCfg = nullptr;
std::shared_ptr<AchievementController> Vars::achievementsController;
std::shared_ptr<Saver> Vars::saver;
std::vector<ChapterArchives> Vars::ChaptersLibraries;
std::shared_ptr<reel::Library> Vars::libraryChapterMobile;
std::shared_ptr<reel::Library> Vars::libraryChapterBackMobile;
std::vector<std::shared_ptr<reel::Library>> Vars::libChapters;
std::vector<std::shared_ptr<reel::Library>> Vars::libChapterBacks;
double Vars::dx = 0;
double Vars::VISIBLE_STAGE_X_LEFT = VISIBLE_STAGE_X_LEFT_INITIAL;
double Vars::VISIBLE_STAGE_X_RIGHT = VISIBLE_STAGE_X_RIGHT_INITIAL;
bool Vars::DEBUG_ENABLED = false;
bool Vars::ignoreSave = false;
bool Vars::DEBUG_LOAD_ONLY_FIRST_CHAPTER = false;
bool Vars::DETAILED_STATS_ENABLED = true;

std::shared_ptr<reel::Library> Vars::libraryChapter() {
    return isMobile() ? libraryChapterMobile : ofSelectedChapter(libChapters);
}

std::shared_ptr<reel::Library> Vars::libraryChapterBack() {
    return isMobile() ? libraryChapterBackMobile : ofSelectedChapter(libChapterBacks);
}

// Only the references held here are dropped, so an object that has another owner lives on.
void Vars::reset() {
    game.reset();
    currentLevelCfg = nullptr;
    achievementsController.reset();
    player.reset();
    saver.reset();
    soundManager.reset();
    controller.reset();

    ChaptersLibraries.clear();
    libraryChapterMobile.reset();
    libraryChapterBackMobile.reset();
    libChapters.clear();
    libChapterBacks.clear();
    library.reset();
    libraryUI.reset();

    // The default goes back in rather than an empty function, which would throw when called. This
    // comes before `debug` is let go.
    _log = dropLine;
    debug.reset();

    dx = 0;
    VISIBLE_STAGE_X_LEFT = VISIBLE_STAGE_X_LEFT_INITIAL;
    VISIBLE_STAGE_X_RIGHT = VISIBLE_STAGE_X_RIGHT_INITIAL;
    DEBUG_ENABLED = ignoreSave = DEBUG_LOAD_ONLY_FIRST_CHAPTER = false;
    DETAILED_STATS_ENABLED = true;
}

}  // namespace korvath
