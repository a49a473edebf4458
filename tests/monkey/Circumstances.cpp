/*
 * Turns a seed into a device, a window size and a saved game for the monkey to play with. The seed
 * itself picks the device and the kind of profile, while the dice fill in the details. The order
 * in which dice are drawn is therefore part of what a seed means: adding, removing or moving a
 * draw changes the draws after it.
 */
#include "monkey/Circumstances.h"

#include <fmt/format.h>

#include "app/ExpansionFileService.h"
#include "monkey/Dice.h"
#include "monkey/Internet.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Window.h"
#include "progression/Player.h"
#include "progression/SaveData.h"
#include "progression/Saver.h"

namespace korvath::test {

namespace {

using Build = HarnessOptions::Build;

struct DeviceKind {
    const char* name;
    Build build;
    const char* manufacturer;
};

constexpr DeviceKind DEVICES[]{{"desktop", Build::Desktop, "Linux"},
                               {"iOS", Build::Mobile, "iOS"},
                               {"web", Build::Web, "Linux"},
                               {"Android", Build::Mobile, "Android"}};

// Both ends can be rolled.
struct Range {
    int low, high;
};

/// How far a player has come.
struct ProfileKind {
    const char* name;
    Range missionsOpen;
    Range levels;
    Range stars;
};

// The empty ranges of the new player also serve as a sign: with no mission open, no save is
// written and the game starts without one.
constexpr ProfileKind PROFILES[]{{"new", {}, {}, {}},
                                 {"middling", {2, 40}, {1, 9}, {3, 120}},
                                 {"finished", {42, 43}, {9, 10}, {800, 900}}};  // at 863 stars experience passes 2^31

struct InstantDelivery final : ExpansionFileService {
    // The callback runs inside `deliver`, before it returns, so the requester sees the files
    // arrive at once.
    void deliver(Request request) override { request.onDelivered(platform::Window::executableFolder()); }
};

void writeProfile(const ProfileKind& kind, Dice& dice) {
    const auto within = [&dice](Range range) { return dice.roll(range.low, range.high); };
    SaveData save;
    save.levelLastUnlocked = within(kind.missionsOpen);
    save.starsCollected = within(kind.stars);
    // One point short of the next star, so that very little experience is enough to earn it.
    save.experiencePoints = static_cast<std::int64_t>(Player::getStarPrice(save.starsCollected + 1)) - 1;
    save.starsAvailable = dice.roll(0, 60);
    save.showTutorial = dice.chance(0.5);
    save.controlAbsolutePosition = dice.chance(0.2);
    // A fresh player is made just to list the characters, so the save has an entry for every one
    // of them.
    const Player roster;
    for (const auto& character : roster.arrCharsProps) {
        // Braces fix the order of the two rolls from left to right; as arguments of a function
        // call they could be swapped between compilers.
        save.characters.push_back({character->name, within(kind.levels), within(kind.levels)});
    }
    save.selectedHeroName = dice.oneOf(roster.arrHeroProps)->name;
    save.selectedCompanionName = dice.oneOf(roster.arrCompProps)->name;
    platform::KeyValueStore(Saver::SAVE_NAME).write(Saver::RECORD_KEY, save.encode());
}

}  // namespace

Circumstances Circumstances::of(std::uint64_t seed, Dice& dice, const std::shared_ptr<Internet>& internet) {
    // Four devices and three profiles share no factor, so the two remainders run through all
    // twelve pairs. Seed 5, for example, gives iOS with the finished profile. With six devices,
    // half of the pairs or more would not come up.
    const DeviceKind& device = DEVICES[seed % std::size(DEVICES)];
    const ProfileKind& profile = PROFILES[seed % std::size(PROFILES)];

    Circumstances made{.device = {.build = device.build,
                                  .seed = seed,
                                  .manufacturer = device.manufacturer,
                                  .dataHome = std::make_shared<TemporaryDataHome>(),
                                  .host = device.build == Build::Web ? internet : nullptr,
                                  .services = {std::make_shared<InstantDelivery>(), internet},
                                  .boot = false},
                       .description = fmt::format("{}, {} profile", device.name, profile.name)};
    // The size depends on the device, so `made` must exist first. The profile is written after
    // that too, once the new data folder is there to receive it.
    made.device.screen = made.anyScreen(dice);
    if (profile.missionsOpen.high > 0) writeProfile(profile, dice);
    return made;
}

platform::Point Circumstances::anyScreen(Dice& dice) const {
    if (device.build == Build::Mobile) {
        // The type has to be spelled out, since it cannot be deduced from nested braces.
        return dice.oneOf<platform::Point>({{1024, 768}, {1024, 552}, {960, 640}, {1136, 640}, {1560, 780}});
    }
    return {std::round(dice.between(320, 1600)), std::round(dice.between(180, 1000))};
}

}  // namespace korvath::test
