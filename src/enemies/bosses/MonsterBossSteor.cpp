/*
 * Runs a boss that flies until its meal pause is over, then pulls in a monster, swallows it for
 * health and shoots. updateStateFly picks the victim, updateVictimMovement drags it and records
 * the goal and reach, and updateStateHaveANiceMeal compares them with the victim's place. A
 * finished or lost meal returns through resetStateFly, which forgets the victim and draws a new
 * pause.
 */
#include "enemies/bosses/MonsterBossSteor.h"

#include <algorithm>

#include "app/Vars.h"
#include "config/WorldConstants.h"
#include "game/GamePlay.h"
#include "game/weapons/Weapon.h"
#include "sound/SoundManager.h"

namespace korvath {
namespace {

constexpr double SCALE = 0.8;
constexpr double WIND_UP = 0.4;  ///< s

constexpr double BODY_DEFLATION = 0.72;
constexpr double BODY_FROM = 0.1;
constexpr double BODY_SHARE = 0.8;
constexpr double BODY_LIFT = 35;  ///< px

constexpr double EXTRA_DEPTH = 70;    ///< px that it may sink below other bosses
constexpr double RIGHT_MARGIN = 200;  ///< px
constexpr double LEFTMOST = 0.55 * WorldConstants::STAGE_WIDTH;

constexpr double REACH_IN_FRAMES = 2;  ///< a victim this many frames of pull away is swallowed
constexpr double DEADLY_BITE = 1e16;

}  // namespace

void MonsterBossSteor::initBoss(const BossRow& row) {
    MonsterBoss::initBoss(row);
    setScale(SCALE);
    defaultRectangleDeflationRate = BODY_DEFLATION;
    shootingAnimationFadeTime = WIND_UP;
    // The shot comes from devour instead, once per meal.
    isShooting = false;
    resetStateFly();
}

void MonsterBossSteor::adjuctInBounds() {
    inBounds.y -= BODY_LIFT;
    narrowBody(BODY_FROM, BODY_SHARE);
    vertical.high += EXTRA_DEPTH;
    horizontal.low = LEFTMOST;
    horizontal.high = Vars::VISIBLE_STAGE_X_RIGHT - RIGHT_MARGIN;
}

void MonsterBossSteor::stateFunc(double time) {
    mealPauseTimeLeft_ -= time;
    bossStateName == FLY ? updateStateFly() : updateStateHaveANiceMeal();
}

void MonsterBossSteor::resetStateFly() {
    setNewBossState(FLY);
    changeYSpeed();
    changeXSpeed();
    victim_.reset();
    updateMealPause();
}

void MonsterBossSteor::updateMealPause() {
    mealPauseTimeLeft_ = drawTime(bossCfg.mealWaitTimeBase, bossCfg.mealWaitTimeVar);
}

void MonsterBossSteor::updateStateFly() {
    updateMovementSpeed();
    // With no victim in range the pause stays spent, so the search repeats each frame until one
    // turns up.
    if (mealPauseTimeLeft_ > 0) return;
    if (const auto victim = findAVictim()) {
        roar();
        resetStateMeal(victim);
    }
}

std::shared_ptr<Monster> MonsterBossSteor::findAVictim() const {
    return firstLive(Vars::game->activeMonsters(),
                     [this](const Monster& monster) { return x() - monster.x() > bossCfg.monsterToEatMinDistanceX; });
}

void MonsterBossSteor::resetStateMeal(const std::shared_ptr<Monster>& victim) {
    setNewBossState(SPECIAL);
    speed.zero();
    victim_ = victim;
    // No distance is below zero, so the meal cannot end on a pullEnd_ left from an earlier victim
    // before updateVictimMovement has set a new one.
    eatDistance_ = 0;
    Vars::game->addMonsterOver(victim);
}

void MonsterBossSteor::updateVictimMovement(double time) {
    const auto victim = lockAlive(victim_);
    if (!victim) return;

    const platform::Point mouth{weapon->positionOnChar.x(), weapon->positionOnChar.y()};
    const double step = bossCfg.victimSuckSpeed * time;
    pullEnd_ = position() + mouth * scaleX() - victim->inBounds.center();
    // The pull has a fixed length per frame, so a victim can step over the goal without landing on
    // it. At 300 px/s and 0.02 s a step is 6 px and the reach 12.
    eatDistance_ = REACH_IN_FRAMES * step;

    victim->speed.zero();
    victim->setPosition(victim->position() + platform::Point::polar(step, (pullEnd_ - victim->centerPT()).angle()));
    // A netted victim does not update, and would leave its hit box behind.
    victim->placeRect();
}

void MonsterBossSteor::updateStateHaveANiceMeal() {
    const auto victim = lockAlive(victim_);
    if (!victim) return resetStateFly();
    if ((pullEnd_ - victim->centerPT()).length() < eatDistance_) devour(*victim);
}

void MonsterBossSteor::devour(Monster& victim) {
    Vars::soundManager->playFxSound("sfx_bosses_steoris_devouring_monster");
    // Set before the hit, so that whatever the death sets off can already see it.
    victim.isEaten = true;
    victim.onHit(DEADLY_BITE);

    // With 950 of 1000 left and 10 percent healing, the sum of 1050 is held to 1000.
    hp = std::min(hpMax, hp + hpMax * bossCfg.healHpPercent / 100);
    showHealth();

    resetStateFly();
    onShoot();
    Vars::soundManager->playFxSound("sfx_bosses_steoris_shot");
}

}  // namespace korvath
