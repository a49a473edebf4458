/*
 * Shows a pick-up as an animated icon, with a written value for coins that are given one, and sets
 * its speed anew on each frame.
 */
#include "game/actors/Bonus.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "game/GamePlay.h"
#include "game/actors/Effects.h"
#include "platform/display/TextField.h"
#include "reel/display/Library.h"
#include "reel/display/Movie.h"

namespace korvath {

namespace {

constexpr double LABEL_SIZE = 28;

std::string_view iconOf(std::string_view type) {
    if (type == Config::BONUS_TYPE_POWER) return "pow_power";
    if (type == Config::BONUS_TYPE_SUPER) return "pow_super";
    return "pow_coin";
}

}  // namespace

// A type that is neither power nor super gets the coin's icon, but `isCoin` compares the type
// itself.
Bonus::Bonus(std::string_view type)
    : type_(type.empty() ? Config::BONUS_TYPE_COIN : type), icon_(Vars::library->createMovie(iconOf(type))) {
    icon_->alignPivot();
    setDisplay(icon_);
}

std::string Bonus::formatValue(int value) {
    // Whole thousands are cut, not rounded: 1001 reads "1K" and 12999 reads "12K".
    return value > 1000 ? std::to_string(value / 1000) + "K" : std::to_string(value);
}

bool Bonus::isCoin() const {
    return type_ == Config::BONUS_TYPE_COIN;
}

void Bonus::setCoinValue(int value) {
    value_ = value;
    const auto label = emplaceChild<platform::TextField>(0, 0, formatValue(value),
                                                         std::string(Config::DEFAULT_FONT_NAME), LABEL_SIZE, 0xFFFFFF);
    label->setAutoSize(platform::AutoSize::BothDirections);
    label->alignPivot();
}

void Bonus::addedOnStageActions() {
    // The hit box is already measured, so the enlarged start of the effect does not inflate it.
    springIn(*this, {.scale = 4, .alpha = 0.3, .seconds = 0.7});
}

void Bonus::onUpdate(double time) {
    // Chosen before the base class moves the actor, from the hit box of the last placement. Off
    // screen it keeps pace with the front scenery, and its icon stands still.
    speed.setX(isOnScreen() ? -Config::BONUS_DEFAULT_SPEED : -Vars::game->bgSpeedFront);
    if (isOnScreen()) icon_->advanceTime(time);
    AbstractInteractive::onUpdate(time);
}

}  // namespace korvath
