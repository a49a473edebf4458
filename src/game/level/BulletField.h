/*
 * Gives a level two bullet lists with one update pass for each, so that the caller decides when
 * each side moves and strikes.
 */
#pragma once

#include <memory>

#include "game/level/SharedList.h"

namespace korvath {

class Bullet;
class GamePlay;
class Monster;

/// The bullets of both sides, and what happens where they land.
class BulletField {
public:
    explicit BulletField(GamePlay& level) : level_(level) {}

    void add(std::shared_ptr<Bullet> bullet);
    void remove(Bullet& bullet);
    void updateHeroBullets(double time);
    void updateEnemyBullets(double time);
    void clear();

    const SharedList<Bullet>& heroBullets() const { return bulletsList_; }
    const SharedList<Bullet>& enemyBullets() const { return bulletsEnemyList_; }

private:
    SharedList<Bullet>& listOf(const Bullet& bullet);
    bool reaches(Bullet& bullet, Monster& monster) const;
    void blast(Bullet& bullet);
    void strikeMonsters(Bullet& bullet);
    void strikeObstacles(Bullet& bullet);
    void strikeHero(Bullet& bullet);
    // Called once for each target hit, after the damage; the bullet may be disposed on return.
    void spend(Bullet& bullet);

    GamePlay& level_;
    // Holds the bullets whose isItMyBullet is set; the other list has the rest.
    SharedList<Bullet> bulletsList_;
    SharedList<Bullet> bulletsEnemyList_;
};

}  // namespace korvath
