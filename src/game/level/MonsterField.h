#pragma once

#include <memory>

#include "game/level/SharedList.h"

namespace korvath {

class GamePlay;
class Monster;

/// A level's monsters: it sorts them into waiting, active and gone, and lets the active ones bite the hero.
class MonsterField {
public:
    explicit MonsterField(GamePlay& level) : level_(level) {}

    void add(std::shared_ptr<Monster> monster);
    void remove(Monster& monster);
    /// Moves the waiting and the dying monsters, removes those that left, and lists the rest as active.
    void sort(double time);
    void updateActive(double time);
    void clear();

    /// Every monster but the boss and those that another monster looks after.
    const SharedList<Monster>& list() const { return monsterList_; }
    const SharedList<Monster>& active() const { return activeMonsters_; }

private:
    void attackHeroOnContact(Monster& monster);

    GamePlay& level_;
    SharedList<Monster> monsterList_;
    SharedList<Monster> activeMonsters_;
};

}  // namespace korvath
