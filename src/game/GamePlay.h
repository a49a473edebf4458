#pragma once

#include <memory>
#include <string_view>

#include "game/level/BonusField.h"
#include "game/level/BulletField.h"
#include "game/level/MonsterField.h"
#include "game/level/ObstacleField.h"
#include "game/level/ParticleField.h"
#include "game/scenery/Scenery.h"
#include "platform/animation/Juggler.h"
#include "platform/display/Sprite.h"

namespace korvath {

class Companion;
class Hero;
class MonsterBoss;
struct LevelRow;

/// One attempt at a mission, reached as `Vars::game`. `FactoryLevels` fills it and `init` starts it.
///
/// The level keeps the mission clock, which is the hero's life, and the order of a frame. What moves and collides is
/// left to the scenery and to one field for each kind of thing; actors only ever talk to the level itself.
///
/// There are two speeds of time. The hero, the companion, their bullets and the skeletons run in real time; all else,
/// `juggler` and the mission clock included, runs in world time, which is real time times `timeMultiplier`. Only the
/// skeletons' real time goes on while a window holds the level.
class GamePlay final : public platform::Sprite, public platform::Animatable {
public:
    /// An empty level with the mission's values. It is made `Vars::game` before `makePlanes`, so that all that is
    /// built in it can reach it.
    GamePlay(int levelNumber, const LevelRow& row);
    /// Builds and stacks the planes, from the back to the front. Once, before any actor is added.
    void makePlanes(const LevelRow& row);

    void init();
    /// One frame. Nothing happens while a window or the HUD holds the game.
    void advanceTime(double time) override;

    // What is in the level. Removing a thing disposes it.
    void addMonster(std::shared_ptr<Monster> monster) { monsters.add(std::move(monster)); }
    /// Only shows the monster: its owner updates it, and nothing collides with it.
    void addMonsterOver(std::shared_ptr<Monster> monster);
    void removeMonster(Monster& monster) { monsters.remove(monster); }
    void addBoss(std::shared_ptr<MonsterBoss> levelBoss);
    void addObstacle(std::shared_ptr<Obstacle> obstacle) { obstacles.add(std::move(obstacle)); }
    void removeObstacle(Obstacle& obstacle) { obstacles.remove(obstacle); }
    void addBullet(std::shared_ptr<Bullet> bullet) { bullets.add(std::move(bullet)); }
    void removeBullet(Bullet& bullet) { bullets.remove(bullet); }
    void addBonus(std::shared_ptr<Bonus> bonus) { bonuses.add(std::move(bonus)); }
    void removeBonus(Bonus& bonus) { bonuses.remove(bonus); }
    /// Ignores null. The system is removed by itself once it has stopped and is empty.
    void addParticle(std::shared_ptr<platform::ParticleSystem> system) { particles.add(std::move(system)); }
    void removeParticle(platform::ParticleSystem& system) { particles.remove(system); }
    /// Emits the named effect at `point` for `seconds`, if it exists.
    void addBurst(std::string_view effect, std::string_view texture, platform::Point point, double seconds) {
        particles.emit(effect, texture, point, seconds);
    }

    /// This frame's awake, live monsters on screen; the boss, dead or alive, comes last.
    const SharedList<Monster>& activeMonsters() const { return monsters.active(); }
    /// This frame's visible destructible obstacles, among them any that were disposed since.
    const SharedList<Obstacle>& obstaclesDestruct() const { return obstacles.destructible(); }
    bool isThereAnythingToShootAt() const { return !activeMonsters().empty() || !obstaclesDestruct().empty(); }

    // Time and power.
    /// A negative amount counts as damage.
    void addTime(double seconds);
    void onMonsterKill(Monster& monster);
    /// Takes fire power from the hero and scatters it as bonuses.
    void loosePower() { bonuses.loosePower(); }
    void releaseSuperPower();
    void shakeMe();

    // The end.
    /// From 0 to 1: the way flown, or the boss's health lost.
    double getProgress() const;
    bool isGameLost() const { return endTime <= 0; }
    void onGameEnded();
    void onMissionCompleteMessageEnd() { onGameComplete(); }
    /// Opens the results, the first time only.
    void onGameComplete();

    const int levelId;
    const double bgSpeedFront;  ///< px/s
    const double coinMin;
    const double coinMax;

    const double initialTime;  ///< s, without start bonuses
    double levelTime;          ///< s left
    double endTime = 0;        ///< s that were left at the end
    double initialScore = 0;   ///< the player's experience at the start
    bool isGameEnded = false;

    double timeMultiplier = 1;
    const double timeGainMultiplier;
    double timeGainMultiplierCompanion = 1;

    // What companions switch on.
    bool passObstacles = false;
    bool passBullets = false;
    bool passMonsters = false;
    bool showObstacles = false;
    bool catchBonuses = false;

    // What achievements ask about.
    bool achDamageReceived = false;
    bool achSuperPowerUsed = false;
    int achMonstersOffScreenCount = 0;
    int achBonusesOffScreenCount = 0;
    int achCoinsOffScreenCount = 0;
    int achievementsCount = 0;

    const std::shared_ptr<platform::Juggler> juggler;
    // The planes, made by `makePlanes`.
    Scenery scenery;
    std::shared_ptr<platform::Sprite> bgPlaneObstacles;
    std::shared_ptr<platform::Sprite> monsterPlane;
    std::shared_ptr<platform::Sprite> effectsPlane;
    std::shared_ptr<platform::Sprite> bulletsPlane;

    ParticleField particles{*this};
    BonusField bonuses{*this};
    MonsterField monsters{*this};
    ObstacleField obstacles{*this};
    BulletField bullets{*this};

    std::shared_ptr<Hero> hero;
    std::shared_ptr<Companion> companion;
    bool isBoss = false;
    std::shared_ptr<MonsterBoss> boss;

private:
    void onDispose() override;
    void playOpening();

    void showDebugLabels() const;
    void checkGameEnd();

    bool hasShownResults_ = false;
    double skeletonTimeDue_ = 0;  ///< s of real time not yet given to the skeleton clock
};

}  // namespace korvath
