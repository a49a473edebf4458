#pragma once

#include <memory>

#include "game/level/SharedList.h"

namespace korvath {

class GamePlay;
class Obstacle;
class ObstacleIndicator;

/// A level's obstacles: it scrolls them in and out, lets each hurt the hero once, and warns of the next one.
class ObstacleField {
public:
    explicit ObstacleField(GamePlay& level) : level_(level) {}

    void add(std::shared_ptr<Obstacle> obstacle);
    void remove(Obstacle& obstacle);
    void update(double time);
    void clear();

    const SharedList<Obstacle>& list() const { return obstacleList_; }
    const SharedList<Obstacle>& destructible() const { return obstaclesDestruct_; }

private:
    void hurtHeroOnContact(Obstacle& obstacle);
    const Obstacle* nextToAppear() const;
    void warnOfNext();

    GamePlay& level_;
    SharedList<Obstacle> obstacleList_;
    SharedList<Obstacle> obstaclesDestruct_;
    std::shared_ptr<ObstacleIndicator> obstacleIndicator_;
};

}  // namespace korvath
