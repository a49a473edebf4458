#pragma once

#include <memory>
#include <vector>

#include "enemies/Monster.h"

namespace korvath {

class MonsterHylocustConnection;

/// Links its mind to the monsters around it, which glow and take less damage for as long as the link holds.
class MonsterHylocust final : public Monster {
public:
    void initializeAbility(const MonsterSpecialRow* row) override;
    void updateAbility(double time) override;

private:
    struct Link {
        std::weak_ptr<Monster> slave;
        std::shared_ptr<MonsterHylocustConnection> connection;
    };

    /// Links one more monster, if a free one is within reach.
    void findSlave();
    void updateLinks(double time);
    void showLinked(bool isLinked);
    static void release(const Link& link);
    void onDispose() override;

    double radius_ = 50;  ///< px; half the side of the square that it searches
    double damageModifier_ = 0.5;
    int maxMonsters_ = 1;
    std::vector<Link> links_;
};

}  // namespace korvath
