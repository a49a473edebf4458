/*
 * Looks after the bonuses in flight from spawning until they are caught or missed, and applies
 * what they give. Killed monsters drop them through a chain of random draws, and power lost to a
 * hit is thrown ahead as new ones. The list here and the level's bullets plane both take in each
 * bonus. Power and super power are counted in Player, and at their maximum a pick-up pays
 * experience instead.
 */
#include "game/level/BonusField.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "enemies/Monster.h"
#include "game/GamePlay.h"
#include "game/actors/Bonus.h"
#include "game/companions/Companion.h"
#include "game/heroes/Hero.h"
#include "progression/Player.h"
#include "sound/SoundManager.h"
#include "ui/UIController.h"
#include "utils/Locale.h"
#include "vq/math/VQMath.h"

namespace korvath {

using vq::VQMath;

namespace {

constexpr double MISSED_X = 50;
constexpr double CATCH_RANGE = 1300;        ///< px ahead of the companion
constexpr double PICK_UP_BURST_TIME = 0.1;  ///< s

/// A bonus of which the player can hold no more gives experience instead.
void payForSurplus(AbstractInteractive& character) {
    const int points = Vars::player->getScoreForOverPower();
    Vars::player->addExperiencePoints(points);
    UIController::popMessageOverObject(Locale::translate("INGAME_MAXIMUM") + " +" + Bonus::formatValue(points),
                                       character);
}

}  // namespace

void BonusField::add(std::shared_ptr<Bonus> bonus) {
    if (bonus->isCoin()) setBonusCoinRandomValue(*bonus);
    bonusList_.push_back(level_.bulletsPlane->addChild(std::move(bonus)));
}

void BonusField::spawn(std::string_view type, platform::Point point) {
    const auto bonus = std::make_shared<Bonus>(type);
    bonus->setPosition(point);
    add(bonus);
}

void BonusField::remove(Bonus& bonus) {
    discard(bonusList_, bonus);
}

void BonusField::update(double time) {
    // Backwards, because either branch below removes the current bonus from the list.
    forEachBackwards(bonusList_, [&](Bonus& bonus) {
        bonus.onUpdate(time);
        // Tested first, so a bonus past this edge is lost even if it touches the hero or the
        // companion.
        if (bonus.rect.left() < MISSED_X) {
            miss(bonus);
        } else if (bonus.touches(*level_.hero) || bonus.touches(*level_.companion)) {
            applyBonus(bonus);
        }
    });
}

void BonusField::miss(Bonus& bonus) {
    // The choice yields one of the two counters itself, and the increment applies to that one.
    ++(bonus.isCoin() ? level_.achCoinsOffScreenCount : level_.achBonusesOffScreenCount);
    remove(bonus);
}

const Bonus* BonusField::closestBonus() const {
    if (!level_.catchBonuses) return nullptr;
    const double from = level_.companion->rect.left();
    return nearestOf(bonusList_, [&](const Bonus& bonus) {
        const double distance = bonus.x() - from;
        // Bonuses level with the companion or behind it are ruled out, as are those at CATCH_RANGE
        // or beyond.
        return distance > 0 && distance < CATCH_RANGE ? distance : OUT_OF_REACH;
    });
}

void BonusField::applyHeroUpgrades() {
    addStartFirePowerBonuses();

    const HeroSpecialRow& upgrades = level_.hero->upgrades();
    // The chances are changed in place, so calling this again would apply the upgrades a second
    // time.
    chances.probBonus *= upgrades.sp_bonusDropChanceMult;
    // A better power-up chance makes coins rarer. Coins are drawn first, so what they give up
    // falls to the other two types: 0.8 with a multiplier of 1.25 becomes 0.64.
    chances.probCoin /= upgrades.sp_bonusPowerupChanceMult;
}

void BonusField::addStartFirePowerBonuses() {
    for (int i = 0; i < level_.hero->upgrades().sp_firePowerBonusStart; ++i) {
        spawn(Config::BONUS_TYPE_POWER,
              {VQMath::randomNum(600, 650), Config::STAGE_HEIGHT / 2 + VQMath::randomSpread(50)});
    }
}

void BonusField::addBonusForMonsterKill(const Monster& monster) {
    if (VQMath::randomProb(chances.probBonus)) spawn(drawDropType(), monster.centerPT());
}

std::string_view BonusField::drawDropType() const {
    if (VQMath::randomProb(chances.probCoin)) return Config::BONUS_TYPE_COIN;
    // Reached only when the coin draw fails. With probCoin 0.6 and probPower 0.5, the drops are 60
    // % coins, 20 % power and 20 % super power. A type that the player has at its maximum turns
    // into a coin.
    if (VQMath::randomProb(chances.probPower)) {
        return Vars::player->isPowerOnMaximum() ? Config::BONUS_TYPE_COIN : Config::BONUS_TYPE_POWER;
    }
    return Vars::player->isSuperOnMaximum() ? Config::BONUS_TYPE_COIN : Config::BONUS_TYPE_SUPER;
}

void BonusField::setBonusCoinRandomValue(Bonus& coin) const {
    // Round steps above the minimum read well on a coin; the last one may pass the maximum.
    const double step = level_.coinMin > 1000 ? 1000 : level_.coinMin > 100 ? 100 : 10;
    // With a range of 200 to 450 the step is 100: a draw of 120 rounds up to 2 steps and gives
    // 400, while 240 rounds up to 3 and gives 500.
    const double steps = std::ceil(VQMath::randomNum(0, level_.coinMax - level_.coinMin) / step);
    coin.setCoinValue(static_cast<int>(level_.coinMin + steps * step));
}

void BonusField::applyBonus(Bonus& bonus) {
    std::string_view effect;
    if (bonus.isCoin()) {
        Vars::player->addExperiencePoints(bonus.value());
        effect = "par_bonus_coin";
    } else if (bonus.type() == Config::BONUS_TYPE_POWER) {
        addPower();
        effect = "par_bonus_powerup";
    } else {
        addSuperPower();
        effect = "par_bonus_superpower";
    }
    level_.addBurst(effect, {}, bonus.position(), PICK_UP_BURST_TIME);
    Vars::soundManager->playFxSoundBonus(bonus);
    // Last, because the burst and the sound still read the bonus.
    remove(bonus);
}

void BonusField::addPower() {
    Player& player = *Vars::player;
    if (player.isPowerOnMaximum()) return payForSurplus(*level_.hero);
    player.setPowerLevel(player.powerLevel() + 1);
    // The gun is brought up to date only after the new level is stored.
    level_.hero->updateWeaponLevel();
    UIController::popMessageOverObject(Config::BONUS_TYPE_POWER, *level_.hero);
}

void BonusField::addSuperPower() {
    Player& player = *Vars::player;
    if (player.isSuperOnMaximum()) return payForSurplus(*level_.companion);
    player.setSuperPowers(player.superPowers() + 1);
    UIController::popMessageOverObject(Config::BONUS_TYPE_SUPER, *level_.companion);
}

void BonusField::loosePower() {
    Player& player = *Vars::player;
    const int floor = level_.hero->upgrades().sp_firePowerLooseFix;
    // Takes no more than what lies above the floor: if the default loss were 3, level 4 with a
    // floor of 2 would lose 2.
    const int loss = std::min(Config::HERO_LOOSE_POWER_DEFAULT, player.powerLevel() - floor);
    player.setPowerLevel(player.powerLevel() - loss);
    level_.hero->updateWeaponLevel();
    // Each level lost becomes one bonus that can be caught again.
    for (int i = 0; i < loss; ++i) throwPowerAhead();
}

void BonusField::throwPowerAhead() {
    constexpr double MARGIN_Y = 150;
    const Hero& hero = *level_.hero;
    const auto bonus = std::make_shared<Bonus>(Config::BONUS_TYPE_POWER);
    // Starts a bonus's width beyond the hero's hit box, so that update does not hand it straight
    // back.
    bonus->setPosition(hero.rect.right() + bonus->width(), hero.centerY());
    add(bonus);
    // It lands 250 to 450 px ahead of the hero's middle and at least MARGIN_Y from the top and
    // bottom, wherever the hero was hit.
    level_.juggler->tween(bonus, VQMath::randomNum(0.4, 0.55), platform::Ease::InOutBack)
        .x(hero.centerX() + VQMath::randomNum(250, 450))
        .y(VQMath::randomNum(MARGIN_Y, Config::STAGE_HEIGHT - MARGIN_Y));
}

}  // namespace korvath
