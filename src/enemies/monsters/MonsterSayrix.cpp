/*
 * Builds a slave monster and a strand along with the carrier, puts both on stage when the carrier
 * gets there, and places them anew after each of the carrier's updates. The strand's height also
 * sets how far below the carrier the slave hangs. The strand lengthens until it is touched, then
 * shrinks back. Death of either monster, or disposal of the carrier, ends the carrying through
 * somethingIsWrong, after which both pointers are null.
 */
#include "enemies/monsters/MonsterSayrix.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "game/FactoryMonsters.h"
#include "game/GamePlay.h"
#include "game/actors/Obstacle.h"
#include "platform/display/Image.h"
#include "reel/display/Library.h"
#include "sound/SoundManager.h"
#include "vq/math/VQMath.h"

namespace korvath {
namespace {

constexpr platform::Point STRAND_OFFSET{12, 47};
constexpr double SLAVE_OFFSET_Y = 2;

constexpr double START_LENGTH = 50;  ///< px
constexpr double TORN_LENGTH = 80;   ///< px that a touched strand snaps back to
constexpr double SNAP_BACK_FACTOR = 4;

}  // namespace

void MonsterSayrix::initializeAbility(const MonsterSpecialRow* row) {
    Monster::initializeAbility(row);
    if (row) {
        mucusOpenSpeed_ = row->mucusOpenSpeed;
        mucusLength_ = row->mucusLength + vq::VQMath::randomSpread(row->mucusDeviation);
        mucusDamage_ = row->mucusDamage;
    }
    // The strand takes its hp from mucusDamage_, so the row has to be read before it is made.
    makeSlave();
    makeStrand();
}

void MonsterSayrix::makeSlave() {
    const MonsterRow& kind = Config::getCfg(Config::ENEMY_NAME_SAYRIXSLAVE, Config::ENEMY_MONSTERS_PROPS);
    // The slave keeps the carrier's row except for the four fields replaced below.
    MonsterRow row = cfg;
    row.id = kind.id;
    row.model = kind.model;
    row.states = kind.states;
    row.abilityCfg = kind.abilityCfg;
    slave = FactoryMonsters::getMonsterByName(row.id, &row);
}

void MonsterSayrix::makeStrand() {
    mucus = std::make_shared<Obstacle>(Vars::library->createImage("mon_sayr_mucus"));
    mucus->hp = mucusDamage_;
    mucus->speed.zero();
    setCurrentMucusHeight(START_LENGTH);
}

void MonsterSayrix::addedOnStageActions() {
    // The parent check keeps a second call from adding the pair twice.
    if (!slave || slave->parent()) return;
    Vars::game->addMonster(slave);
    Vars::game->addObstacle(mucus);
    // Before the slave's first update, or it would wake in the corner of the stage.
    carryLoad();
}

void MonsterSayrix::onActivation() {
    // Held by its carrier, the slave could never finish a dive of its own onto the stage.
    if (slave) slave->wake();
}

void MonsterSayrix::onUpdate(double time) {
    Monster::onUpdate(time);
    // A slave's death is noticed here, on the carrier's next update, and frees the carrier from
    // it.
    if (slave) slave->isDead ? somethingIsWrong() : carryLoad();
}

void MonsterSayrix::carryLoad() {
    mucus->setPosition(x() + STRAND_OFFSET.x, y() + STRAND_OFFSET.y);
    mucus->placeRect();
    // The level shows obstacles earlier than it wakes monsters.
    mucus->setAlpha(visible() ? 1 : 0);
    slave->setPosition(x(), y() + SLAVE_OFFSET_Y + currentMucusHeight_);
    slave->placeRect();
}

void MonsterSayrix::updateAbility(double time) {
    if (!mucus || mucus->isDisposed()) return;
    const double growth = mucusOpenSpeed_ * time;
    // An hp of exactly 0 marks the strand as touched; from then on it can only shrink.
    const bool wasTouched = mucus->hp == 0;

    if (wasTouched) {
        // Shrinks four times as fast as it grows: at 50 px/s, it retracts at 200 px/s. A strand
        // touched at 80 px or less keeps its length.
        if (currentMucusHeight_ > TORN_LENGTH) setCurrentMucusHeight(currentMucusHeight_ - SNAP_BACK_FACTOR * growth);
    } else if (currentMucusHeight_ < mucusLength_) {
        setCurrentMucusHeight(currentMucusHeight_ + growth);
        if (!openSoundPlayed_) Vars::soundManager->playFxSound("sfx_little_monsters_Sayrix_opened");
        openSoundPlayed_ = true;
    }
}

void MonsterSayrix::setCurrentMucusHeight(double height) {
    currentMucusHeight_ = height;
    if (!mucus) return;
    mucus->setHeight(height);
    mucus->updateInBounds();
}

void MonsterSayrix::playArmature(std::string_view armatureStateId, double fadeTime) {
    // A bite lands, and a death ends, only if its animation is left to finish.
    if (slave && !slave->isDead && !slave->isInCloseAttack()) slave->playArmature(armatureStateId, fadeTime);
    Monster::playArmature(armatureStateId, fadeTime);
}

void MonsterSayrix::dieMyDarling() {
    somethingIsWrong();
    Monster::dieMyDarling();
}

// May run twice, on death and again on disposal; the reset pointers turn the second run into a
// no-op.
void MonsterSayrix::somethingIsWrong() {
    if (mucus && Vars::game) Vars::game->removeObstacle(*mucus);
    // The freed slave takes over the carrier's horizontal speed, so that it carries on at the same
    // pace.
    if (slave && !slave->isDead) slave->speed.setX(speed.x());
    mucus.reset();
    slave.reset();
}

void MonsterSayrix::onDispose() {
    somethingIsWrong();
    Monster::onDispose();
}

}  // namespace korvath
