/*
 * Builds a real level for tests and drives it frame by frame. The constructor freezes the clock,
 * fixes the seed and fills the globals in Vars; start() then puts a level on the stage, and the
 * helpers add actors to it. They reach the level through Vars::game, so start() or startEmpty()
 * has to come before them. Time moves in step(), on which run(), runUntil() and pressSuperKey()
 * are built.
 */
#include "support/Arena.h"

#include "config/Config.h"
#include "game/Controller.h"
#include "game/FactoryLevels.h"
#include "game/FactoryMonsters.h"
#include "game/actors/Bonus.h"
#include "game/actors/Obstacle.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Weapon.h"
#include "platform/display/Stage.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "progression/AchievementController.h"
#include "progression/Saver.h"
#include "sound/SoundManager.h"
#include "ui/UIController.h"

namespace korvath::test {

using namespace platform;

namespace {

// The hit box in inBounds is relative to the actor's position: with its centre at (10, 20), a
// target of (100, 100) puts the actor at (90, 80). placeRect() has to follow the move, so that it
// works from the new position.
void centerOn(AbstractInteractive& actor, Point point) {
    actor.setPosition(point - actor.inBounds.center());
    actor.placeRect();
}

void raiseTo(CharProperties& record, int level) {
    record.setLevel(level);
    record.power = level;
}

}  // namespace

Arena::Arena() : engine(Config::STAGE_WIDTH, Config::STAGE_HEIGHT) {
    Clock::freeze();
    Random::seed(1);
    engine.juggler().add(UIController::juggler);

    Vars::library = art;
    Vars::libraryUI = art;
    Vars::libChapters.assign(Config::CHAPTERS_COUNT, art);
    Vars::libChapterBacks = Vars::libChapters;
    FactoryMonsters::boneFactory = PlainArt::createRigs();
    Vars::controller = std::make_shared<Controller>(engine.stage());
    Vars::soundManager = std::make_shared<SoundManager>();
    Vars::soundManager->addEmbeddedSounds();
    Vars::saver = std::make_shared<Saver>();
    Vars::player = std::make_shared<Player>();
    Vars::achievementsController = std::make_shared<AchievementController>();
}

// Vars::reset() comes last, because the steps before it still use the level and the sound manager
// held there.
Arena::~Arena() {
    endLevel();
    Vars::soundManager->dispose();
    UIController::reset();
    FactoryMonsters::boneFactory.reset();
    Vars::reset();
}

void Arena::endLevel() {
    if (Vars::game) Vars::game->dispose();
    Vars::game.reset();
}

void Arena::start(const Cast& cast) {
    endLevel();
    // The choices come first, so that currentHero() and currentCompanion() give the records of
    // this cast to raise.
    player().selectedHeroName = cast.hero;
    player().selectedCompanionName = cast.companion;
    player().levelSelected = cast.mission;
    raiseTo(*player().currentHero(), cast.heroLevel);
    raiseTo(*player().currentCompanion(), cast.companionLevel);

    const auto game = FactoryLevels::createLevel(cast.mission);
    engine.juggler().add(game);
    engine.stage().addChild(game);
    game->init();
}

void Arena::startEmpty(const Cast& cast) {
    start(cast);
    // Walks backwards, as each visit takes an entry out of the list being walked.
    forEachBackwards(level().monsters.list(), [](Monster& monster) { level().removeMonster(monster); });
    forEachBackwards(level().bonuses.list(), [](Bonus& bonus) { level().removeBonus(bonus); });
    level().bonuses.chances.probBonus = 0;
    level().scenery.bgPlaneFront->speed = 0;
    hero().setY(Hero::MAX_Y);
    hero().placeRect();
}

void Arena::step() {
    Clock::advance(FRAME);
    engine.step(FRAME);
}

void Arena::run(double seconds) {
    // Rounds, since a division such as 0.3 / 0.1 comes out slightly below 3 and truncation would
    // lose a frame.
    for (auto frames = std::lround(seconds / FRAME); frames > 0; --frames) step();
}

bool Arena::runUntil(const std::function<bool()>& isDone, double limitSeconds) {
    // The condition is tested before the limit, so one met by the last step counts, and one
    // already true costs no step.
    for (double time = 0; !isDone(); time += FRAME) {
        if (time >= limitSeconds) return false;
        step();
    }
    return true;
}

void Arena::pressSuperKey() {
    engine.key(KeyboardEvent::SPACE, true);
    engine.key(KeyboardEvent::SPACE, false);
    step();
}

std::shared_ptr<Monster> Arena::spawn(std::string_view id, Point position) {
    auto monster = FactoryMonsters::getMonsterByName(id);
    monster->setPosition(position);
    level().addMonster(monster);
    return monster;
}

std::shared_ptr<Monster> Arena::dummy(Point point, double hp, std::string_view id) {
    const MonsterRow row{.speed = 0, .scale = 1, .closeAttacks = 0};
    auto monster = FactoryMonsters::getMonsterByName(id, &row);
    monster->hp = monster->hpMax = hp;
    level().addMonster(monster);
    monster->wake();
    // Comes after wake(), so that a speed set there would not last.
    monster->speed.zero();
    centerOn(*monster, point);
    return monster;
}

std::shared_ptr<Obstacle> Arena::obstacle(Point point, const std::string& name) const {
    auto obstacle = std::make_shared<Obstacle>(art->createSprite(name));
    obstacle->speed.zero();
    level().addObstacle(obstacle);
    centerOn(*obstacle, point);
    return obstacle;
}

std::shared_ptr<Bullet> Arena::bullet(Point point, bool isItMyBullet) {
    auto bullet = std::make_shared<Bullet>(Config::BULLETS.front());
    bullet->isItMyBullet = isItMyBullet;
    bullet->speed.zero();
    level().addBullet(bullet);
    centerOn(*bullet, point);
    return bullet;
}

}  // namespace korvath::test
