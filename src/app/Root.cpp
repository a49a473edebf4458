/*
 * Brings the game up in a chain of asynchronous steps: loose files first, then the art archives
 * and the skeletons side by side, then sound and the save, and at last the player, the windows and
 * the level director. The steps fill globals that later ones read, so their order matters. Border
 * widths may come in before the chain ends and are kept until the interface can take them.
 */
#include "app/Root.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/ArchiveQueue.h"
#include "app/BakedFiles.h"
#include "app/LevelDirector.h"
#include "app/Preloader.h"
#include "app/Vars.h"
#include "config/ArtNames.h"
#include "config/Config.h"
#include "config/ConfigLocale.h"
#include "game/Controller.h"
#include "game/FactoryMonsters.h"
#include "platform/animation/Juggler.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "platform/system/Device.h"
#include "platform/system/Engine.h"
#include "platform/system/FileQueue.h"
#include "progression/AchievementController.h"
#include "progression/Player.h"
#include "progression/Saver.h"
#include "progression/online/ExternalUtils.h"
#include "progression/online/Stats.h"
#include "reel/display/Library.h"
#include "sound/SoundManager.h"
#include "ui/UIController.h"
#include "ui/hud/UIInGame.h"
#include "utils/Locale.h"

namespace korvath {

namespace {

using LibraryPtr = std::shared_ptr<reel::Library>;

constexpr double QUEUE_DELAY_SECONDS = 0.05;
constexpr double BORDER_DELAY_SECONDS = 5;

// Shares of the loading screen's progress. With all fourteen chapter archives, `CHAPTER_ARCHIVE_WEIGHT` each,
// they add up to 1.
constexpr double UI_WEIGHT = 0.2;
constexpr double ASSETS_WEIGHT = 0.1;

/// The baked file that holds the skeleton of every character, monster and boss.
constexpr std::string_view MonstersResourcesData = "skeletons.bin";

constexpr std::string_view FONT_ENDING = ".fnt";

platform::Juggler& mainJuggler() {
    return platform::Engine::current().juggler();
}

bool hasLoadingScreen() {
    // One callback stands for both, as Preloader::startup() sets them together.
    return !Vars::isMobile() && Preloader::cbLoadProgress;
}

std::vector<ChapterArchives> archivesOfChapters(int count) {
    std::vector<ChapterArchives> chapters;
    for (int chapter = 1; chapter <= count; ++chapter) {
        // Element 0 is chapter 1, which is why LevelDirector subtracts 1 from the selected
        // chapter.
        chapters.push_back({ArtNames::chapterArchive(chapter), ArtNames::backsArchive(chapter)});
    }
    return chapters;
}

void queHandlerUI(LibraryPtr loaded) {
    Vars::libraryUI = std::move(loaded);
}

void queHandlerAssets(LibraryPtr loaded) {
    Vars::library = std::move(loaded);
}

void queHandlerChapter(LibraryPtr loaded) {
    // Places follow the order of arrival, so they match the chapters only if the queue delivers
    // its items in the order given.
    Vars::libChapters.push_back(std::move(loaded));
}

void queHandlerChapterBack(LibraryPtr loaded) {
    Vars::libChapterBacks.push_back(std::move(loaded));
}

void appendChapters(std::deque<AssetQueueItem>& items) {
    const auto chapters = archivesOfChapters(Vars::DEBUG_LOAD_ONLY_FIRST_CHAPTER ? 1 : Config::CHAPTERS_COUNT);
    for (const auto& chapter : chapters) items.push_back({chapter.main, CHAPTER_ARCHIVE_WEIGHT, queHandlerChapter});
    for (const auto& chapter : chapters) items.push_back({chapter.back, CHAPTER_ARCHIVE_WEIGHT, queHandlerChapterBack});
}

}  // namespace

Root::Root() : queue_(std::make_shared<ArchiveQueue>()) {
    Locale::init(ConfigLocale::EN);
    // Set this early because a width may be reported during start-up; borderUpdate() then just
    // stores it.
    ExternalUtils::cb_border_update = platform::Tie(this).guard([this](int width) { borderUpdate(width); });
}

void Root::start(std::shared_ptr<platform::FileQueue> assets) {
    assets_ = std::move(assets);
    if (SoundManager::LOAD_EXTERNAL_SOUNDS) SoundManager::enqueueExternalSounds(*assets_);
    // The root must be on the stage by now, as stage() is dereferenced; Entry::startRoot() adds it
    // first.
    Vars::controller = std::make_shared<Controller>(*stage());
    assets_->loadQueue(this, [this](double ratio) {
        // The callback is given a ratio, and only exactly 1 moves on to the archives.
        if (ratio == 1) mainJuggler().delayCall(this, QUEUE_DELAY_SECONDS, [this] { queueAssetsLoad(); });
    });
}

void Root::forceGC() {
    platform::Device::releaseFreedMemory();
}

void Root::registerFonts() {
    for (const auto& [file, description] : bakedFiles()) {
        if (!file.ends_with(FONT_ENDING)) continue;
        // A baked "menu.fnt" is paired with the texture "menu" and registered as "menu", so
        // Vars::library must be loaded before this runs.
        const auto name = file.substr(0, file.size() - FONT_ENDING.size());
        platform::BitmapFont::registerFont(
            std::make_shared<platform::BitmapFont>(Vars::library->getImageTexture(name), description), name);
    }
}

void Root::queueAssetsLoad() {
    std::deque<AssetQueueItem> items{{"korv_ui.zip", UI_WEIGHT, queHandlerUI},
                                     {"korv_assets.zip", ASSETS_WEIGHT, queHandlerAssets}};
    if (Vars::isMobile()) {
        // Only the names are listed here; LevelDirector loads a chapter when it is needed. It also
        // keeps a pointer to an element, so the table must stay as it is afterwards.
        Vars::ChaptersLibraries = archivesOfChapters(Config::CHAPTERS_COUNT);
    } else {
        appendChapters(items);
    }
    queue_->load({.items = std::move(items),
                  .loadedLogPrefix = " =========== ASSET LOADED ",
                  .onProgress = hasLoadingScreen() ? Preloader::cbLoadProgress : nullptr,
                  .onLoaded = [this] { onArtLoaded(); },
                  .onFailed = [](const std::string& message) { throw std::runtime_error(message); }});
    // The skeletons come from a baked file and need no archive, so parsing need not wait for the
    // queue.
    boneFactoryInitialize();
}

void Root::boneFactoryInitialize() {
    FactoryMonsters::boneFactory = std::make_shared<platform::SkeletonFactory>();
    FactoryMonsters::boneFactory->parseData(bakedFiles().at(MonstersResourcesData), this, [this] { onArtLoaded(); });
}

void Root::onArtLoaded() {
    // The queue and the skeleton parser each report here once, in either order, and the later one
    // goes on. Another parallel load would have to be added to the count.
    if (--artLoadsLeft_ == 0) boneFactoryReady();
}

void Root::boneFactoryReady() {
    Vars::_log("BONE FACTORY INTIALIZED");
    if (hasLoadingScreen()) {
        // Progress goes first, since cbLoadFinished() disposes the screen.
        Preloader::cbLoadProgress(1);
        Preloader::cbLoadFinished();
    }
    Vars::soundManager = std::make_shared<SoundManager>();
    Vars::soundManager->addAllSounds(*assets());
    Vars::saver = std::make_shared<Saver>();
    // The rest waits for the answer, because applySave() asks whether there was a save.
    Vars::saver->load([this] { initialize(); });
}

void Root::initialize() {
    registerFonts();
    Vars::player = std::make_shared<Player>();
    Vars::achievementsController = std::make_shared<AchievementController>();
    UIController::root = sharedAs<Sprite>();
    mainJuggler().add(UIController::juggler);
    // Needs the player made above, into which the saved data is written. Without a save the player
    // stays as constructed.
    applySave();
    Vars::soundManager->playMusicLoop("music_main");

    levels_ = std::make_shared<LevelDirector>(*this, *queue_);
    UIController::initializeWindows();
    ExternalUtils::JS_LOG("UIController.initializeWindows");

    canUpdateWidth_ = true;
    // Applies the last width that came in during start-up, which borderUpdate() had only stored.
    mainJuggler().delayCall(this, BORDER_DELAY_SECONDS, [this] { borderUpdate(calculated_width_); });
    // One listener on the root gives the click sound to every button whose event bubbles up to it.
    addEventListener(this, platform::Event::TRIGGERED,
                     [] { Vars::soundManager->playFxSound("sfx_menus_ui_button_pressed"); });
    ExternalUtils::initialize();
    if (cb_assets_loaded) cb_assets_loaded();
}

void Root::applySave() {
    const bool isReturning = Vars::saver->isDataLoaded();
    if (isReturning) Vars::saver->setDataToPlayer();
    Stats::send(isReturning ? Stats::GAME_LOADED_EXISTING_PLAYER : Stats::GAME_LOADED_NEW_PLAYER);
}

void Root::borderUpdate(int width) {
    ExternalUtils::JS_LOG(fmt::format("::borderUpdate:: WIDTH CAME:{}", width));
    // Stored before the check, so that a width which comes too early is not lost.
    calculated_width_ = width;
    if (!canUpdateWidth_) return;
    // On mobile the crop itself decides, whatever was passed in: a dx of 50.7 becomes 50, and both
    // visible edges move inwards by 50.
    if (Vars::isMobile()) width = static_cast<int>(Vars::dx);
    Vars::VISIBLE_STAGE_X_LEFT = Vars::VISIBLE_STAGE_X_LEFT_INITIAL + width;
    Vars::VISIBLE_STAGE_X_RIGHT = Vars::VISIBLE_STAGE_X_RIGHT_INITIAL - width;
    UIController::inGame->calculate_positions(width);
}

void Root::onDispose() {
    queue_->dispose();
    // Goes before UIController::reset(), because killing a running level still uses
    // UIController::inGame. It is null if start-up never got as far as initialize().
    if (levels_) levels_->dispose();
    ExternalUtils::reset();
    UIController::reset();
    Sprite::onDispose();
    if (Vars::soundManager) Vars::soundManager->dispose();
    FactoryMonsters::boneFactory.reset();
    platform::BitmapFont::unregisterAll();
    Locale::reset();
}

}  // namespace korvath
