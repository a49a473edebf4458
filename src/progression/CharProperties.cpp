/*
 * Builds a character's lasting record from its configuration row, raises its level and shortens
 * its id.
 */
#include "progression/CharProperties.h"

#include "config/ActorConstants.h"

namespace korvath {

CharProperties::CharProperties(const CharacterRow& row)
    : cls(row.cls),
      name(row.id),
      weaponsNames(row.weapons),
      isHero(row.type == CharacterType::Hero),
      isCompanion(!isHero),
      speedMax(row.speedMax),
      speedAcc(row.speedAcc) {
    setLevel(row.level);
}

void CharProperties::upgradeMe() {
    setLevel(level_ + 1);
    // At level 10 `setLevel` holds the level, but the power is still refilled.
    power = level_;
}

std::string_view CharProperties::shortName() const {
    return name == ActorConstants::COMPANION_NAME_GAMMA9 ? "gamma" : std::string_view(name);
}

}  // namespace korvath
