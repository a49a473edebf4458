/*
 * Keeps a list of links to nearby monsters. Each frame it takes on at most one new slave, then
 * follows or drops the existing ones, and lastly matches its own glow and animation to whether any
 * link is left. A slave's locustDamageModifier is both its protection and the mark that it is
 * taken, so release must set it back to 1 before another Hylocust can link it.
 */
#include "enemies/monsters/MonsterHylocust.h"

#include <algorithm>

#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/monsters/MonsterHylocustConnection.h"
#include "game/GamePlay.h"
#include "platform/display/BlurFilter.h"

namespace korvath {
namespace {

constexpr double MIN_SLAVE_X = Config::HERO_X_SHIFT;  ///< a monster that has reached the hero is let go

constexpr std::uint32_t GLOW_COLOR = 0x00FF99;
constexpr double GLOW_RESOLUTION = 0.2;

}  // namespace

void MonsterHylocust::initializeAbility(const MonsterSpecialRow* row) {
    Monster::initializeAbility(row);
    showLinked(false);
    if (!row) return;
    radius_ = row->radius;
    damageModifier_ = row->damageModifier;
    maxMonsters_ = row->maxMonsters;
}

void MonsterHylocust::updateAbility(double time) {
    if (std::ssize(links_) < maxMonsters_) findSlave();
    updateLinks(time);
    showLinked(!links_.empty());

    if (isFlinching()) return;
    links_.empty() ? playStateArmature() : playArmature(Config::ENEMY_MONST_STATE_SPECIAL);
}

void MonsterHylocust::findSlave() {
    // The square is centred on the top left corner of rect, not its middle: a radius of 50
    // searches 50 px each way from there.
    const auto sensor = platform::Rectangle{rect.x, rect.y}.inflated(radius_, radius_);
    const auto& monsters = Vars::game->activeMonsters();
    // Searches from the back of the list and takes the first match, not the nearest.
    const auto found = std::find_if(monsters.rbegin(), monsters.rend(), [&](const auto& monster) {
        // One without states, a boss, is passed over: it would be let go at once and hold up the search.
        return monster.get() != this && monster->state && monster->locustDamageModifier == 1 &&
               monster->rect.touches(sensor);
    });
    if (found == monsters.rend()) return;

    Monster& slave = **found;
    slave.locustDamageModifier = damageModifier_;
    slave.setFilter(platform::BlurFilter::createGlow(GLOW_COLOR, 1, 1, GLOW_RESOLUTION));
    links_.push_back({*found, Vars::game->bulletsPlane->emplaceChild<MonsterHylocustConnection>()});
}

void MonsterHylocust::updateLinks(double time) {
    for (auto link = links_.begin(); link != links_.end();) {
        const auto slave = lockAlive(link->slave);
        // A slave is also let go once it has lost its state, the same condition that findSlave
        // asks for.
        if (!slave || !slave->state || slave->x() <= MIN_SLAVE_X) {
            release(*link);
            link = links_.erase(link);
        } else {
            link->connection->setPosition(rect.center());
            link->connection->onUpdate(slave->centerX(), slave->centerY(), time);
            ++link;
        }
    }
}

void MonsterHylocust::showLinked(bool isLinked) {
    setBoneVisible("mon_hyl_head_glow_nodeath", isLinked);
    setBoneVisible("mon_hyl_head_inner_glow_nodeath", isLinked);
}

void MonsterHylocust::release(const Link& link) {
    link.connection->dispose();
    // The line is disposed of in any case; only a slave that still exists has its modifier and
    // filter put back.
    if (const auto slave = platform::lockLive(link.slave)) {
        slave->locustDamageModifier = 1;
        slave->setFilter(nullptr);
    }
}

void MonsterHylocust::onDispose() {
    // Without this, slaves would keep their glow and reduced damage after the Hylocust is gone.
    std::ranges::for_each(links_, release);
    links_.clear();
    Monster::onDispose();
}

}  // namespace korvath
