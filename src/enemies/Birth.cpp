/*
 * Adds a new monster to the level at full size, then shrinks it to a speck and has the level's
 * juggler grow it while it travels.
 */
#include "enemies/Birth.h"

#include "app/Vars.h"
#include "enemies/Monster.h"
#include "game/FactoryMonsters.h"
#include "game/GamePlay.h"

namespace korvath {
namespace {

constexpr double NEWBORN_SCALE = 0.05;

}  // namespace

void giveBirth(std::string_view monsterId, platform::Point from, platform::Point to, double seconds) {
    const auto newborn = FactoryMonsters::getMonsterByName(monsterId);
    newborn->setPosition(from);
    // Adding measures the hit box, so the monster shrinks only afterwards.
    Vars::game->addMonster(newborn);
    newborn->placeRect();

    // Read before the shrink, because this is the size that the tween has to bring back.
    const double grownScale = newborn->scaleX();
    newborn->setScale(NEWBORN_SCALE);
    Vars::game->juggler->tween(newborn, seconds, platform::Ease::InOut).moveTo(to.x, to.y).scale(grownScale);
}

}  // namespace korvath
