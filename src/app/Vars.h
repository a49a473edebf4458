#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BuildData.h"

namespace reel {
class Library;
}

namespace korvath {

class AchievementController;
class Controller;
class Debug;
class GamePlay;
class Player;
class Saver;
class SoundManager;
struct LevelRow;

/// The file names of one chapter's two archives.
struct ChapterArchives {
    std::string main;
    std::string back;
};

/// The registry of what the whole program shares: long-lived objects, the visible stage and the debug switches.
///
/// The shell fills it during start-up and the level factory names the running level; everyone else only reads.
class Vars {
public:
    Vars() = delete;

    static constexpr double VISIBLE_STAGE_X_LEFT_INITIAL = 0;
    static constexpr double VISIBLE_STAGE_X_RIGHT_INITIAL = 1366;

    static std::shared_ptr<Debug> debug;
    /// Writes a line to the debug overlay. Always callable: it drops the line until an entry sets it.
    static std::function<void(const std::string&)> _log;

    static std::shared_ptr<reel::Library> library;    ///< actors, bullets, bonuses, the HUD, fonts and particles
    static std::shared_ptr<reel::Library> libraryUI;  ///< windows, list items and icons
    static std::shared_ptr<SoundManager> soundManager;
    static std::shared_ptr<Player> player;
    /// The running level, or null. It stays set under the results window.
    static std::shared_ptr<GamePlay> game;
    static std::shared_ptr<Controller> controller;
    /// The table row of the level built last.
    static const LevelRow* currentLevelCfg;
    static std::shared_ptr<AchievementController> achievementsController;
    static std::shared_ptr<Saver> saver;

    /// Mobile builds load one chapter at a time: the archives to choose from, and the pair now loaded.
    static std::vector<ChapterArchives> ChaptersLibraries;
    static std::shared_ptr<reel::Library> libraryChapterMobile;
    static std::shared_ptr<reel::Library> libraryChapterBackMobile;
    /// Other builds hold every chapter, the first one first.
    static std::vector<std::shared_ptr<reel::Library>> libChapters;
    static std::vector<std::shared_ptr<reel::Library>> libChapterBacks;

    /// Design pixels that the screen crops from each side of the stage.
    static double dx;
    static double VISIBLE_STAGE_X_LEFT;
    static double VISIBLE_STAGE_X_RIGHT;

    static bool DEBUG_ENABLED;
    /// A loaded record is not applied; together with `DEBUG_ENABLED`, nothing is written either.
    static bool ignoreSave;
    static bool DEBUG_LOAD_ONLY_FIRST_CHAPTER;
    static bool DETAILED_STATS_ENABLED;

    static bool isMobile() { return BuildData::isMobile; }
    static bool isPC() { return BuildData::isPC; }
    static bool isMac() { return BuildData::isMac; }
    static bool isIOS() { return BuildData::isIOS; }
    static bool isAndroid() { return BuildData::isAndroid; }
    static bool isWeb() { return BuildData::isWeb; }
    static bool isDesktop() { return isMac() || isPC() || isWeb(); }

    /// The level layouts and scenery of the selected mission's chapter; null if they are not loaded.
    static std::shared_ptr<reel::Library> libraryChapter();
    /// That chapter's backgrounds; null if they are not loaded.
    static std::shared_ptr<reel::Library> libraryChapterBack();

    /// Lets go of every object, without disposing it, and returns every field to its initial value.
    static void reset();
};

}  // namespace korvath
