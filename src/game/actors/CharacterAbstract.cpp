/*
 * Turns a profile record into a flying, armed character. `init` comes first, since the other
 * methods rely on the record and limits it stores; subclasses then steer through `accelerate` and
 * `animateFlight`.
 */
#include "game/actors/CharacterAbstract.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "game/FactoryMonsters.h"
#include "game/weapons/Weapon.h"
#include "progression/Player.h"

namespace korvath {

CharacterAbstract::CharacterAbstract() {
    // Clears the base class's default of 1 px/s to the right, which would make the character
    // drift.
    speed.zero();
}

void CharacterAbstract::init(const CharProperties& record) {
    // Stored first, because `updateWeaponLevel` below reads it through `props`.
    props_ = std::make_shared<const CharProperties>(record);
    maxAccelerationY = record.speedAcc;
    maxSpeedY = record.speedMax;
    FactoryMonsters::addCharArmature(*this, record.name);
    updateWeaponLevel();
}

std::string CharacterAbstract::upgradeIdOf(const CharProperties& record) {
    return record.name + std::to_string(record.level());
}

void CharacterAbstract::updateWeaponLevel() {
    // The record's level caps the gun: power 7 at level 4 gives step 4. The modifiers follow
    // because each call makes a new weapon.
    equipWeapon(std::min(Vars::player->powerLevel(), props().level()));
    applyWeaponSpecialAbilities();
}

void CharacterAbstract::equipWeapon(int step) {
    // Step 1 is entry 0; a step below 1 means no gun, and one past the list makes `at` throw.
    const std::string_view weaponId = step >= 1 ? props().weaponsNames.at(step - 1) : std::string_view();
    weapon = weaponId.empty() ? nullptr : std::make_unique<Weapon>(*this, weaponId);
}

void CharacterAbstract::setFiring(bool firing) {
    if (weapon) weapon->setFiring(firing);
}

void CharacterAbstract::accelerate(double direction) {
    // At 280 with a limit of 300, a step of 40 stops at 300.
    speed.setY(std::clamp(speed.y() + direction * maxAccelerationY, -maxSpeedY, maxSpeedY));
}

void CharacterAbstract::steerTo(double destinationY) {
    accelerate(destinationY < y() ? UP : DOWN);
}

bool CharacterAbstract::isNear(double destinationY) const {
    return std::abs(y() - destinationY) <= HOVER_SHARE * maxSpeedY;
}

void CharacterAbstract::animateFlight(bool isHovering, double fadeTime) {
    if (isHovering || speed.y() == 0) {
        playArmature(Config::HERO_VISUAL_STATE_IDLE, fadeTime);
    } else {
        // The y axis points down, so a positive speed is a descent.
        playArmature(speed.y() > 0 ? Config::HERO_VISUAL_STATE_DOWN : Config::HERO_VISUAL_STATE_UP, fadeTime);
    }
}

}  // namespace korvath
