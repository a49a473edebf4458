/*
 * Adds tentacles to the hero, as many as the config row for its level says, and updates them after
 * the hero so that they root at its new position. Through isAfter, a tentacle can tell that prey
 * is already claimed.
 */
#include "game/heroes/HeroPhagien.h"

#include "config/Config.h"
#include "progression/CharProperties.h"

namespace korvath {

void HeroPhagien::init(const CharProperties& record) {
    Hero::init(record);
    setUpTentacles();
}

void HeroPhagien::setUpTentacles() {
    const auto& row = Config::getCfgByIndex(props().level(), Config::CHARACTER_PROPERTIES_PHAGIEN_TENTACLE_CONFIG);
    for (int i = 0; i < row.activeTentacles; ++i) tentacles_.push_back(std::make_unique<Tentacle>(*this, i, row));
}

void HeroPhagien::onUpdate(double time) {
    Hero::onUpdate(time);
    for (const auto& tentacle : tentacles_) tentacle->onUpdate(time);
}

bool HeroPhagien::isAfter(const AbstractInteractive& actor) const {
    return std::ranges::any_of(tentacles_, [&](const auto& tentacle) { return tentacle->target().get() == &actor; });
}

void HeroPhagien::onDispose() {
    // The tentacles hold a plain reference to this hero, so they go first.
    tentacles_.clear();
    Hero::onDispose();
}

}  // namespace korvath
