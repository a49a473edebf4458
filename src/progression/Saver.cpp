#include "progression/Saver.h"

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <system_error>

#include "app/Vars.h"
#include "platform/system/Console.h"
#include "platform/system/KeyValueStore.h"
#include "progression/AchievementController.h"
#include "progression/Player.h"
#include "sound/SoundManager.h"

namespace korvath {

const std::string Saver::SAVE_NAME = "korv_save_" + std::string(BuildData::VERSION_SAVE);

namespace {

/// Far beyond any play, and still far from overflowing.
constexpr int MAX_STARS = 1'000'000;
constexpr int MAX_DAY_OF_MONTH = 31;

/// Whoever runs a release build should learn of lost progress too, and the overlay is dark there.
void logFailure(const std::string& line) {
    Vars::_log(line);
    platform::Console::error(line);
}

/// Throws, and leaves the record where it is, when the store cannot move it.
void setAsideUnreadable(const platform::KeyValueStore& store) {
    logFailure("The unreadable record is kept as " + store.setAside(Saver::RECORD_KEY).string());
}

/// What the store held at the start: a record, nothing, or something that could not be read.
struct StartingRecord {
    std::optional<SaveData> data;
    bool unreadable = false;
};

StartingRecord readRecord(const platform::KeyValueStore& store) {
    try {
        const auto bytes = store.read(Saver::RECORD_KEY).value_or("");
        if (bytes.empty()) {
            Vars::_log("************* SAVE NOT FOUND");
            return {};
        }
        if (auto record = SaveData::decode(bytes)) {
            Vars::_log("************* SAVE FOUND AND RESTORED " + record->toString());
            return {.data = std::move(record)};
        }
    } catch (const std::system_error& error) {
        logFailure(error.what());
    }
    return {.unreadable = true};
}

/// The plain fields that the profile and the record share, in either direction.
void copySharedFields(const auto& from, auto& to) {
    to.controlAbsolutePosition = from.controlAbsolutePosition;
    to.id = from.id;
    to.name = from.name;
    to.levelLastUnlocked = from.levelLastUnlocked;
    to.levelSelected = from.levelSelected;
    to.gameCompleted = from.gameCompleted;
    to.experiencePoints = static_cast<decltype(to.experiencePoints)>(from.experiencePoints);
    to.starsCollected = from.starsCollected;
    to.starsAvailable = from.starsAvailable;
    to.lastFBShareDate = from.lastFBShareDate;
    to.showTutorial = from.showTutorial;
    to.invitedFriendsCount = from.invitedFriendsCount;
}

void bringIntoRange(Player& player) {
    player.levelLastUnlocked = std::clamp(player.levelLastUnlocked, 1, WorldConstants::LEVELS_COUNT + 1);
    player.levelSelected =
        std::clamp(player.levelSelected, 1, std::min(player.levelLastUnlocked, WorldConstants::LEVELS_COUNT));
    player.gameCompleted = std::clamp(player.gameCompleted, 0, 1);
    player.experiencePoints = std::max(player.experiencePoints, 0.0);
    player.starsCollected = std::clamp(player.starsCollected, 0, MAX_STARS);
    player.starsAvailable = std::clamp(player.starsAvailable, 0, MAX_STARS);
    player.lastFBShareDate = std::clamp(player.lastFBShareDate, -1, MAX_DAY_OF_MONTH);
    player.invitedFriendsCount = std::clamp(player.invitedFriendsCount, 0, Player::INVITATIONS_PER_STAR - 1);
}

/// The collected stars follow from the experience. Were they behind, the next coin would set off an effect
/// and a save for each missing one; were they ahead, no new star would come.
void matchStarsToExperience(Player& player) {
    int earned = 0;
    while (player.experiencePoints >= Player::getStarPrice(earned + 1)) ++earned;
    player.starsAvailable += std::max(earned - player.starsCollected, 0);
    player.starsCollected = earned;
}

void restoreCharacters(const SaveData& data, Player& player) {
    if (player.heroes.contains(data.selectedHeroName)) player.selectedHeroName = data.selectedHeroName;
    if (player.companions.contains(data.selectedCompanionName)) {
        player.selectedCompanionName = data.selectedCompanionName;
    }

    for (const auto& character : data.characters) {
        if (const auto record = player.getCharProps(character.id)) {
            record->setLevel(character.level);
            record->setPowerInRange(character.power);
        }
    }
}

void restoreAchievements(const SaveData& data, AchievementController& achievements) {
    for (const auto& id : data.achievementsUnlocked) {
        if (auto* achievement = achievements.find(id)) achievement->unlocked = true;
    }
    achievements.setCounters(data.achievementsCounters);
}

}  // namespace

void Saver::load(const std::function<void()>& callback) {
    const platform::KeyValueStore store(SAVE_NAME);
    auto [record, unreadable] = readRecord(store);
    data = std::move(record);
    isDataLoaded_ = data.has_value();
    if (unreadable) {
        logFailure("************* SAVE CORRUPTED AND DELETED");
        try {
            setAsideUnreadable(store);
        } catch (const std::system_error& error) {
            logFailure(error.what());
            unreadableRecordStays_ = true;
        }
    }
    if (callback) callback();
}

void Saver::setDataToPlayer() const {
    if (Vars::ignoreSave) return;
    if (!data) {
        Vars::_log("********************* NO SAVE DATA TO SET");
        return;
    }

    Player& player = *Vars::player;
    copySharedFields(*data, player);
    bringIntoRange(player);
    matchStarsToExperience(player);
    restoreCharacters(*data, player);
    Vars::soundManager->setVolumeMusic(std::clamp(data->volumeMusic, 0.0, 1.0));
    Vars::soundManager->setVolumeFx(std::clamp(data->volumeSound, 0.0, 1.0));
    restoreAchievements(*data, *Vars::achievementsController);
}

void Saver::save() {
    if (Vars::DEBUG_ENABLED && Vars::ignoreSave) return;

    createSaveData();
    const platform::KeyValueStore store(SAVE_NAME);
    try {
        // A folder that was read-only at the start may take the move now. Until it does, writing would destroy
        // the one copy of the unreadable record, so the save fails as on a full disk. A record that someone
        // removed meanwhile needs no move.
        if (unreadableRecordStays_) {
            if (std::filesystem::exists(store.folder() / RECORD_KEY)) setAsideUnreadable(store);
            unreadableRecordStays_ = false;
        }
        store.write(RECORD_KEY, data->encode());
        Vars::_log("SAVE CREATED " + data->toString());
    } catch (const std::system_error& error) {
        logFailure(std::string("SAVE FAILED ") + error.what());
    }
}

void Saver::createSaveData() {
    const Player& player = *Vars::player;
    SaveData& record = data.emplace();

    copySharedFields(player, record);
    record.selectedHeroName = player.selectedHeroName;
    record.selectedCompanionName = player.selectedCompanionName;
    for (const auto& character : player.arrCharsProps) {
        record.characters.push_back({character->name, character->level(), character->power});
    }

    record.volumeMusic = Vars::soundManager->volumeMusic();
    record.volumeSound = Vars::soundManager->volumeFx();

    for (const auto& achievement : Vars::achievementsController->list | std::views::reverse) {
        if (achievement.unlocked) record.achievementsUnlocked.push_back(achievement.id);
    }
    record.achievementsCounters = Vars::achievementsController->getCounters();
}

}  // namespace korvath
