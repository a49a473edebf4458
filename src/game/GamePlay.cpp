/*
 * Drives a mission from its opening to its results. `init` needs the planes, the hero and the
 * companion in place, because it uses them at once. From then on `advanceTime` takes each frame
 * through scenery, fields, actors and skeletons, charges it to the mission clock and lastly looks
 * whether the level has ended. Calls such as `addTime` and `onMonsterKill` change that same clock
 * between these steps. The end is recorded once, in `endTime`, which alone decides between victory
 * and defeat; frames go on running after it.
 */
#include "game/GamePlay.h"

#include "app/Debug.h"
#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/bosses/MonsterBoss.h"
#include "game/Controller.h"
#include "game/companions/Companion.h"
#include "game/heroes/Hero.h"
#include "game/level/LevelUI.h"
#include "platform/skeleton/SkeletonClock.h"
#include "progression/AchievementController.h"
#include "progression/Player.h"
#include "progression/online/Stats.h"
#include "sound/SoundManager.h"
#include "ui/UIController.h"
#include "ui/alerts/UITextPop.h"
#include "vq/math/VQMath.h"

namespace korvath {

using platform::Ease;
using platform::Sprite;
using vq::VQMath;

namespace {

constexpr double LEVEL_BEGIN_REPORT_DELAY = 1;  ///< s
constexpr double PRAISE_CHANCE = 0.2;
constexpr double VICTORY_FLIGHT_SPEED = 800;  ///< px/s
constexpr double SHAKE_ZOOM = 0.045;
constexpr double SHAKE_TIME = 0.1;  ///< s each way

}  // namespace

GamePlay::GamePlay(int levelNumber, const LevelRow& row)
    : levelId(levelNumber),
      bgSpeedFront(row.speed),
      coinMin(row.coinMin),
      coinMax(row.coinMax),
      initialTime(row.startTime),
      levelTime(row.startTime),
      timeGainMultiplier(row.timeGainMultiplier),
      juggler(std::make_shared<platform::Juggler>()) {
    bonuses.chances = {.probBonus = row.probBonus, .probCoin = row.probCoin, .probPower = row.probPower};
    setTouchGroup(true);
}

void GamePlay::makePlanes(const LevelRow& row) {
    bgPlaneObstacles = std::make_shared<Sprite>();
    monsterPlane = std::make_shared<Sprite>();
    effectsPlane = std::make_shared<Sprite>();
    bulletsPlane = std::make_shared<Sprite>();
    // Built before the stacking below, which needs its planes. It shares the level's juggler, so
    // what it animates there runs in world time.
    scenery = Scenery(levelId, row, juggler);

    addChild(scenery.bgPlaneBack);
    addChild(scenery.bgParticlePlane);
    addChild(scenery.bgPlaneMid);
    addChild(scenery.bgPlaneRandom);
    addChild(scenery.bgPlaneFront);
    addChild(bgPlaneObstacles);
    addChild(monsterPlane);
    addChild(effectsPlane);
    addChild(bulletsPlane);
    addChild(scenery.bgPlaneOver);
}

void GamePlay::init() {
    initialScore = Vars::player->experiencePoints;
    scenery.bgPlaneFront->isStoppable = true;
    // A key pressed in the menus must not spend a charge.
    Vars::controller->specialAbilityKeyDown = false;

    hero->applyInitialAbilities();
    companion->applyInitialAbilities();
    bonuses.applyHeroUpgrades();

    playOpening();
    // Waits on the juggler, so the second is world time and does not pass while a window holds the
    // level.
    juggler->delayCall(this, LEVEL_BEGIN_REPORT_DELAY, [] { Vars::achievementsController->onLevelBegin(); });
    Stats::onMissionStart();
}

void GamePlay::playOpening() {
    LevelUI::showStart();
    Vars::soundManager->playMusicLoop(isBoss ? "music_boss" : "");
    Vars::soundManager->playFxSound("sfx_mission_opening");
    if (isBoss) Vars::soundManager->playFxSoundBossRoar(*boss);
}

void GamePlay::advanceTime(double time) {
    // Skeletons keep real time even while the level stands still, and catch up at the next frame that runs.
    skeletonTimeDue_ += time;
    // Leaving here also skips the mission clock and the end check, so no time is lost behind a
    // window.
    if (LevelUI::isBusy()) return;
    const double worldTime = time * timeMultiplier;

    particles.measureFrame(time);
    scenery.update(worldTime);
    particles.update(worldTime);
    bonuses.update(worldTime);
    monsters.sort(worldTime);
    obstacles.update(worldTime);

    hero->onUpdate(time);
    companion->onUpdate(time);
    if (Vars::controller->specialAbilityKeyDown) releaseSuperPower();

    monsters.updateActive(worldTime);
    bullets.updateHeroBullets(time);
    bullets.updateEnemyBullets(worldTime);

    // The exchange empties the account, so that no time is handed over twice. After three held
    // frames of 0.02 s, the next frame of 0.02 s gives the skeletons 0.08 s.
    platform::SkeletonClock::advanceTime(std::exchange(skeletonTimeDue_, 0));
    juggler->advanceTime(worldTime);
    // Once the game has ended the clock is pinned to `endTime` on each frame. With 12.5 s left at
    // the end, a later gain of 3 s is gone again here.
    levelTime = isGameEnded ? endTime : levelTime - worldTime;

    LevelUI::update(scenery.bgPlaneFront->x());
    if (Vars::DEBUG_ENABLED) showDebugLabels();
    // Comes after the clock was reduced, so that time running out is noticed in the same frame.
    checkGameEnd();
}

void GamePlay::showDebugLabels() const {
    Debug& debug = *Vars::debug;
    debug.labeltext(monsters.list().length(), "MONSTERS");
    debug.labeltext(bullets.heroBullets().length(), "BULLETS");
    debug.labeltext(particles.list().length(), "PARTICLES");
    debug.labeltext(activeMonsters().length(), "ACTIVE MON");
    debug.labeltext(bonuses.list().length(), "BONUSES");
    debug.labeltext(particles.particlesMultiplier(), "PARTICLE REDUCE");
}

void GamePlay::addMonsterOver(std::shared_ptr<Monster> monster) {
    monsterPlane->addChild(std::move(monster));
}

// Must come before `init`, which picks the opening music and the roar by `isBoss`. The boss goes
// straight to the plane and not through `monsters.add`. From here on progress and victory depend
// on it instead of the way flown.
void GamePlay::addBoss(std::shared_ptr<MonsterBoss> levelBoss) {
    isBoss = true;
    boss = std::move(levelBoss);
    monsterPlane->addChild(boss);
}

void GamePlay::addTime(double seconds) {
    levelTime += seconds;
    LevelUI::showTimeChange(seconds);
    if (seconds < 0) achDamageReceived = true;
}

// An eaten monster earns no time, praise or achievement, but it still goes through the bonus step.
void GamePlay::onMonsterKill(Monster& monster) {
    if (!monster.isEaten) {
        Vars::achievementsController->onMonsterKill(monster);
        const double gain =
            Config::HERO_TIME_GAIN_MONSTER_DEATH + VQMath::randomSpread(Config::HERO_TIME_GAIN_MONSTER_DEATH_VAR);
        addTime(gain * timeGainMultiplier * timeGainMultiplierCompanion);
        if (VQMath::randomProb(PRAISE_CHANCE)) UIController::popMessageOverObject(UITextPop::GOODMESSAGE, monster);
    }
    bonuses.addBonusForMonsterKill(monster);
}

void GamePlay::releaseSuperPower() {
    // Cleared before the check for charges, so that a press without a charge is used up too and
    // does not fire later.
    Vars::controller->specialAbilityKeyDown = false;
    Player& player = *Vars::player;
    if (player.superPowers() == 0 && !Vars::DEBUG_ENABLED) return;

    companion->makeItSpecial();
    player.setSuperPowers(player.superPowers() - 1);
    Vars::achievementsController->onSuperPowerRelease();
    achSuperPowerUsed = true;
}

// Zooms in and back out, dropping tweens of an earlier shake first so that two do not fight over
// scale and position. The upward shift is half of the added height: a stage 600 px high grows by
// 27 px and moves up 13.5 px, which keeps its middle in place. The second tween is delayed by the
// length of the first, so it starts as that one ends.
void GamePlay::shakeMe() {
    juggler->removeTweens(this);
    juggler->tween(this, SHAKE_TIME, Ease::OutBounce).scale(1 + SHAKE_ZOOM).y(-Config::STAGE_HEIGHT * SHAKE_ZOOM / 2);
    juggler->tween(this, SHAKE_TIME, Ease::Out).delay(SHAKE_TIME).scale(1).y(0);
}

double GamePlay::getProgress() const {
    if (!boss) return scenery.bgPlaneFront->getProgress();
    // The last hit may take more than was left: 200 points brought down to -50 would give 1.25,
    // hence the cap.
    return std::min((boss->hpMax - boss->hp) / boss->hpMax, 1.0);
}

// A boss level ends only after the death animation, not at the moment of the kill. This goes on
// being called after the end, and `onGameEnded` ignores the repeats.
void GamePlay::checkGameEnd() {
    const bool isGoalReached = isBoss ? boss->isDeadAnimationEnd : scenery.bgPlaneFront->isFinalReached();
    if (levelTime <= 0 || isGoalReached) onGameEnded();
}

void GamePlay::onGameEnded() {
    if (isGameEnded) return;
    // Must be set before `isGameLost` is asked, which reads it; the initial 0 would count as a
    // defeat. Reaching the goal in the very frame in which the clock falls to 0 or below is
    // therefore a loss.
    endTime = levelTime;
    if (!isGameLost()) {
        hero->speed.setX(VICTORY_FLIGHT_SPEED);
        companion->speed.setX(VICTORY_FLIGHT_SPEED);
        Vars::player->currentMissionComplete();
    }
    LevelUI::showEnd();
    isGameEnded = true;

    Vars::achievementsController->onLevelComplete();
    Stats::onMissionEnded();
    Vars::soundManager->playFxSound(isGameLost() ? "sfx_mission_fail" : "sfx_mission_complete");
}

void GamePlay::onGameComplete() {
    if (!std::exchange(hasShownResults_, true)) LevelUI::showResults();
}

// The hero, the companion and the boss are held outside the fields, so their references are
// dropped one by one.
void GamePlay::onDispose() {
    juggler->dispose();
    Sprite::onDispose();

    particles.clear();
    bonuses.clear();
    monsters.clear();
    obstacles.clear();
    bullets.clear();
    hero.reset();
    companion.reset();
    boss.reset();
}

}  // namespace korvath
