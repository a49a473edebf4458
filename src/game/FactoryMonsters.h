#pragma once

#include <memory>
#include <string_view>

namespace platform {
class DisplayObject;
class SkeletonFactory;
}  // namespace platform

namespace korvath {

class AbstractBoned;
class Companion;
class Hero;
class Monster;
struct MonsterRow;

/// Makes the skeletal actors of a level: the selected hero and companion, and monsters of the monster table.
class FactoryMonsters {
public:
    FactoryMonsters() = delete;

    /// Builds every armature of the game. The shell fills it at start-up.
    static std::shared_ptr<platform::SkeletonFactory> boneFactory;

    static std::shared_ptr<Hero> getHero();
    static std::shared_ptr<Companion> getCompanion();
    /// Gives `character` the armature of that hero or companion, already playing "idle".
    static void addCharArmature(AbstractBoned& character, std::string_view charId);

    /// The monster that a layout child named "mc_mon_" + id stands for, in the child's place.
    static std::shared_ptr<Monster> getMonsterByLevelObject(const platform::DisplayObject& object);
    /// A hidden monster in its idle state, for the caller to place and add. The id picks the class, and the table row
    /// unless one is given. Throws `std::invalid_argument` for an id that names no kind of monster.
    static std::shared_ptr<Monster> getMonsterByName(std::string_view monsterId, const MonsterRow* row = nullptr);
    /// Replaces the pictures of the bones for which the skin has one.
    static void reskinMonster(Monster& monster, std::string_view skin);
};

}  // namespace korvath
