/*
 * Flies a mission by writing to the global player and game and by sending keys to the harness. The
 * player's settings are made before the mission starts and are not restored afterwards. Each step
 * renews time and fire power, sets the keys and only then advances the game.
 */
#include "bench/Sortie.h"

#include <cmath>

#include "app/Root.h"
#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "game/heroes/Hero.h"
#include "progression/Player.h"

namespace korvath::bench {

using platform::KeyboardEvent;

namespace {

constexpr double SPARE_SECONDS = 30;
constexpr int STEPS_BETWEEN_SPECIALS = 10 * 60;
constexpr double MIDDLE_HEIGHT = 310;
constexpr double SWEEP_HEIGHT = 220;
constexpr double SWEEP_RADIANS_PER_STEP = 0.02;

}  // namespace

Sortie::Sortie(test::GameHarness& game, int mission, std::string_view hero, std::string_view companion) : game_(game) {
    Player& player = *Vars::player;
    player.showTutorial = false;
    player.selectedHeroName = hero;
    player.selectedCompanionName = companion;
    for (const auto& character : player.arrCharsProps) character->setLevel(CharProperties::MAX_LEVEL);
    game.startMission(mission);
}

Sortie::~Sortie() {
    // The mission is ended even if it was still being flown, and the game then runs on for a
    // moment before the harness is used again.
    game_.entry().root()->dispatchEventWith(Config::EVENT_GAME_OVER);
    game_.run(1);
}

void Sortie::step() {
    Vars::game->levelTime = std::max(Vars::game->levelTime, SPARE_SECONDS);
    Vars::player->setPowerLevel(CharProperties::MAX_LEVEL);
    // With 600 steps between specials, the first comes on step 600, not at the start.
    if (++steps_ % STEPS_BETWEEN_SPECIALS == 0) {
        Vars::player->setSuperPowers(1);
        game_.key(KeyboardEvent::SPACE, false);
    }
    // The wanted height swings between 90 and 530, once in about 314 steps. Since y grows
    // downwards, UP is held while the hero is below it.
    const double wantedY = MIDDLE_HEIGHT + SWEEP_HEIGHT * std::sin(steps_ * SWEEP_RADIANS_PER_STEP);
    game_.key(KeyboardEvent::UP, Vars::game->hero->y() > wantedY);
    game_.step();
}

bool Sortie::isOver() const {
    return Vars::game->isGameEnded;
}

}  // namespace korvath::bench
