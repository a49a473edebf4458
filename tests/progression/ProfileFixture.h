/*
 * Sets up the global state that the progression tests share and takes it down again. The
 * constructor freezes the clock, captures the console in log, puts a recording host in place and
 * then calls restart(), which builds saver, player and achievements from the disk. Tests reach
 * these through Vars, so references from player() or enterLevel() last only until the next
 * restart() or level.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "platform/system/Clock.h"
#include "platform/system/Console.h"
#include "progression/AchievementController.h"
#include "progression/Player.h"
#include "progression/Saver.h"
#include "progression/online/ExternalUtils.h"
#include "sound/SoundManager.h"
#include "support/FakeHttp.h"
#include "support/PlainArt.h"
#include "support/RecordingHost.h"
#include "support/TemporaryDataHome.h"
#include "support/Waiting.h"

namespace korvath::test {

/// A new player on an empty disk, without windows, with the clock, the network and the host in the test's hands.
class ProfileFixture : public testing::Test {
protected:
    ProfileFixture() {
        platform::Clock::freeze();
        platform::Console::redirect([this](std::string_view line) { log += std::string(line) + "\n"; });
        ExternalUtils::hostPage = host;
        Vars::libraryUI = std::make_shared<PlainArt>();
        restart();
    }

    ~ProfileFixture() override {
        // The globals outlive the fixture, so each is cleared for the next test. The console goes
        // last: its callback writes to log through this, and must be gone before the object is.
        ExternalUtils::reset();
        Vars::reset();
        BuildData::reset();
        platform::Http::setTransport(nullptr);
        platform::Console::redirect({});
    }

    /// Starts as the shell does, from whatever is on disk.
    static void restart() {
        Vars::soundManager = std::make_shared<SoundManager>();
        Vars::soundManager->addEmbeddedSounds();
        Vars::saver = std::make_shared<Saver>();
        Vars::saver->load([] {
            Vars::player = std::make_shared<Player>();
            Vars::achievementsController = std::make_shared<AchievementController>();
            // The player has to exist before saved data can be put into it. On an empty disk
            // nothing is loaded and the new player keeps its defaults.
            if (Vars::saver->isDataLoaded()) Vars::saver->setDataToPlayer();
        });
    }

    /// An empty level, for its clock and its tallies.
    static GamePlay& enterLevel(int mission, const LevelRow& row = {}) {
        player().levelSelected = mission;
        player().unlockMission(mission);
        Vars::library = std::make_shared<PlainArt>();
        Vars::libChapters.assign(Config::CHAPTERS_COUNT, Vars::library);
        Vars::libChapterBacks = Vars::libChapters;
        Vars::game = std::make_shared<GamePlay>(mission, row);
        // Comes after Vars::game is set, not within the constructor call, so the level can already
        // be found there while its planes are made.
        Vars::game->makePlanes(row);
        return *Vars::game;
    }

    // Expects an empty queue, since answer() takes the front request. The reply is UPDATED because
    // INSERTED would add a new-user event to the next batch.
    void logIn() {
        ExternalUtils::JS_Call("<me>77::Ann::");
        http->answer("UPDATED");
    }

    /// The statistics that the next tick sends.
    std::string flushedEvents() {
        // Just over the second that a batch waits. The front request is taken for the batch, so
        // other requests have to be answered first.
        pass(1.001);
        if (http->pending.empty()) return "";
        const auto batch = http->pending.front().field("params");
        http->answer("OK");
        return batch;
    }

    static Player& player() { return *Vars::player; }
    static AchievementController& achievements() { return *Vars::achievementsController; }

    // Declared first, so the temporary folder is there before the other members and goes after
    // them.
    TemporaryDataHome home;
    std::shared_ptr<FakeHttp> http = FakeHttp::install();
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::string log;
};

inline std::vector<std::string> idsOf(const Users& users) {
    std::vector<std::string> ids;
    for (const auto& user : users) ids.push_back(user->id);
    return ids;
}

}  // namespace korvath::test
