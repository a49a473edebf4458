#include "game/level/MonsterField.h"

#include "app/Vars.h"
#include "enemies/bosses/MonsterBoss.h"
#include "game/GamePlay.h"
#include "game/gadgets/HeroShield.h"
#include "game/heroes/Hero.h"
#include "sound/SoundManager.h"

namespace korvath {

void MonsterField::add(std::shared_ptr<Monster> monster) {
    monsterList_.push_back(monster);
    level_.monsterPlane->addChild(std::move(monster));
}

void MonsterField::remove(Monster& monster) {
    discard(monsterList_, monster);
}

void MonsterField::sort(double time) {
    activeMonsters_.clear();
    forEachBackwards(monsterList_, [&](Monster& monster) {
        if (monster.isIdle()) {
            monster.onUpdate(time);
        } else if (!monster.isOnScreen()) {
            // The dead come this way too: their death ends by moving them off screen.
            if (!monster.isDead) ++level_.achMonstersOffScreenCount;
            remove(monster);
        } else if (monster.isDead) {
            monster.onUpdate(time);
        } else {
            activeMonsters_.push_back(monster.sharedAs<Monster>());
        }
    });
    if (level_.isBoss) activeMonsters_.push_back(level_.boss);
}

void MonsterField::updateActive(double time) {
    forEachBackwards(activeMonsters_, [&](Monster& monster) {
        monster.onUpdate(time);
        attackHeroOnContact(monster);
    });
}

void MonsterField::attackHeroOnContact(Monster& monster) {
    if (level_.passMonsters || level_.isGameEnded) return;
    if (monster.isBoss || monster.isDead || monster.isFrozen || monster.closeAttacks <= 0) return;
    Hero& hero = *level_.hero;
    if (!monster.touches(hero)) return;
    // Only a monster that the shield pushed away is spared its bite. One it cannot push, a gun or a cannon, still
    // bites, weakened, or the hero could rest on it unhurt.
    if (hero.isShieldActive() && hero.shield()->onCollision(monster)) return;

    monster.onCloseAttack();
    Vars::soundManager->playFxSoundHeroDamagedMonster(hero);
}

void MonsterField::clear() {
    monsterList_.clear();
    activeMonsters_.clear();
}

}  // namespace korvath
