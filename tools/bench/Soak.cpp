// Whether memory stays level over a long sitting.

#include <malloc.h>

#include "app/Vars.h"
#include "bench/Measure.h"
#include "bench/Sortie.h"
#include "config/Config.h"
#include "platform/system/Console.h"
#include "progression/Player.h"

namespace korvath::bench {

namespace {

constexpr int WARM_UP_MISSIONS = 10;
constexpr int ALL_MISSIONS = 100;
constexpr int STEPS_PER_MISSION = 20 * 60;

/// Once the music has faded over: a piece that is playing takes a tenth of the heap.
double heapInUse(test::GameHarness& game) {
    constexpr double SETTLE_SECONDS = 10;
    game.run(SETTLE_SECONDS);
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void fly(test::GameHarness& game, std::size_t number) {
    const auto& heroes = Vars::player->arrHeroProps;
    const auto& companions = Vars::player->arrCompProps;
    {
        Sortie sortie(game, static_cast<int>(number % Config::LEVELS_COUNT) + 1, heroes[number % heroes.size()]->name,
                      companions[number / heroes.size() % companions.size()]->name);
        for (int step = 0; step < STEPS_PER_MISSION && !sortie.isOver(); ++step) sortie.step();
    }
    while (!game.http().pending.empty()) game.http().fail();
}

}  // namespace

void measureSoak() {
    test::GameHarness game;
    platform::Console::redirect([](std::string_view) {});  // the harness would keep every line

    int flown = 0;
    while (flown < WARM_UP_MISSIONS) fly(game, flown++);
    const double warm = heapInUse(game);
    while (flown < ALL_MISSIONS) fly(game, flown++);
    const double growth = heapInUse(game) - warm;

    report("soak_growth_kib", growth / 1024);
    report("soak_growth_percent", 100 * growth / warm);
}

}  // namespace korvath::bench
