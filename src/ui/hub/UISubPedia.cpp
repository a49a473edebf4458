/*
 * Runs the monster encyclopedia: a monster's button fills the one shared card, which then grows
 * out of that button to its resting place. While the card is open the window itself sits in the UI
 * juggler, and through advanceTime it drives the skeleton clock that moves the creature. Closing
 * stops both at once, then slides the card away to the left and hides it when the slide ends. The
 * card's visibility is the open state that the buttons, Back and the clock go by, so a card still
 * sliding out counts as open.
 */
#include "ui/hub/UISubPedia.h"

#include <algorithm>
#include <numbers>

#include <fmt/format.h>

#include "config/ArtNames.h"
#include "config/Config.h"
#include "game/FactoryMonsters.h"
#include "platform/animation/Juggler.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/SkeletonClock.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "progression/online/Stats.h"
#include "ui/UIController.h"
#include "utils/Locale.h"

namespace korvath {

using namespace platform;

namespace {

constexpr double OPENING_TIME = 0.4;         ///< s
constexpr double CLOSING_TIME = 0.2;         ///< s
constexpr double FLY_FADE_TIME = 0.5;        ///< s
constexpr double MAX_CREATURE_HEIGHT = 245;  ///< px
constexpr double LEGAT_LIFT = 30;            ///< px
constexpr double SKETCH_SCALE = 2;

/// A text on the card, and the ending of its text id.
struct Fact {
    std::string_view holder;
    std::string_view suffix;
};

// The text id is the prefix, the monster's id and the suffix. A button "ui_mp_btn_abc" gives the
// id "abc", and the speed field then shows the text "PEDIA_abc_speed".
constexpr Fact FACTS[] = {
    {"ui_mp_txt_name", "_name"},     {"ui_mp_txt_vitality", "_vita"},      {"ui_mp_txt_damage", "_damage"},
    {"ui_mp_txt_speed", "_speed"},   {"ui_mp_txt_acceleration", "_accel"}, {"ui_mp_txt_ability", "_abil"},
    {"ui_mp_txt_advice", "_advice"},
};

std::string armatureOf(std::string_view id) {
    const bool isBoss = std::ranges::any_of(Config::BOSSES_CONFIG, [id](const auto& boss) { return boss.id == id; });
    return isBoss ? ArtNames::bossRig(id) : fmt::format("{}{}", Config::ENEMY_NAME_PREF, id);
}

}  // namespace

void UISubPedia::init() {
    details = requireControl(*mc, "ui_mp_window");
    details->setVisible(false);
    // Read before the card is first moved, as showDetails and hideDetails both change its
    // position.
    pt_details = details->position();
    detailsAnimationPlace = requireControl(*details, "ui_pedia_animation_place");
    detailsSketch = requireControl(*details, "ui_mp_sketches");
    detailsSketch->setScale(SKETCH_SCALE);
    connectAllButtons(*mc, this, [this](const std::string& button) { onButton(button); });
}

void UISubPedia::show() {
    Stats::send(Stats::INTERNAL_OPEN_MONSTERPEDIA);
    closeCardAtOnce();
    UIController::tweenKids(
        *mc,
        {.initScaleVar = 0.1, .initRotation = std::numbers::pi, .delayVar = 0.15, .timeVar = 0.5, .startKidIndex = 5});
    UIWindowSub::show();
}

void UISubPedia::hide() {
    // A card left open would go on advancing the clock, and every creature of the next level would move twice as fast.
    closeCardAtOnce();
    UIWindowSub::hide();
}

void UISubPedia::onBtnBack() {
    if (details->visible()) {
        hideDetails();
    } else {
        UIWindowSub::onBtnBack();
    }
}

void UISubPedia::advanceTime(double seconds) {
    if (details->visible()) SkeletonClock::advanceTime(seconds);
}

// With the card open, a press on another monster only closes it, so changing the creature takes a
// second press.
void UISubPedia::onButton(const std::string& button) {
    if (details->visible()) {
        hideDetails();
    } else if (button.starts_with(BTN_PREF)) {
        showDetails(*requireControl(*mc, button));
    }
}

void UISubPedia::showDetails(const DisplayObject& button) {
    fillDetails(button.name().substr(BTN_PREF.size()));
    details->setVisible(true);
    details->setPosition(button.position());
    details->setScale(0.01);
    // The card pops in with the buttons, unseen, and may be caught halfway.
    details->setAlpha(1);
    details->setRotation(0);
    restartTween(*details, OPENING_TIME, Ease::OutBack).moveTo(pt_details.x, pt_details.y).scale(1);
    UIController::juggler->add(this);
}

void UISubPedia::fillDetails(const std::string& id) {
    bringToLife(id);
    showOnlyNamed(*detailsSketch, id);
    for (const auto& [holder, suffix] : FACTS) {
        requireText(*details, holder)->setText(Locale::translate(fmt::format("{}{}{}", DETAIL_LOC_PREF, id, suffix)));
    }
}

// The previous armature has left the clock by now, because a card is opened only while hidden and
// stopAnimating runs before it is hidden. So it can be disposed of here and replaced.
void UISubPedia::bringToLife(const std::string& id) {
    if (detailsAnimationArmature) detailsAnimationArmature->dispose();
    detailsAnimationPlace->removeChildren(true);

    detailsAnimationArmature = FactoryMonsters::boneFactory->buildArmature(armatureOf(id));
    detailsAnimationArmature->play("fly", FLY_FADE_TIME);
    SkeletonClock::add(detailsAnimationArmature);

    const auto creature = detailsAnimationPlace->addChild(detailsAnimationArmature->display());
    // Only shrinks. A creature 490 px high gets scale 0.5, while one of 100 px would get 2.45 and
    // is held at 1.
    creature->setScale(std::min(1.0, MAX_CREATURE_HEIGHT / creature->height()));
    creature->alignPivot();
    if (id == Config::ENEMY_NAME_LEGAT) creature->setY(-LEGAT_LIFT);
}

// The creature freezes first and leaves with the card. The card is hidden only at the end of the
// slide, so a second Back in that time starts the slide again and does not leave the window.
void UISubPedia::hideDetails() {
    stopAnimating();
    restartTween(*details, CLOSING_TIME, Ease::InBack)
        .moveTo(-Config::STAGE_WIDTH, pt_details.y)
        .onComplete(this, [this] { hideDetailsDone(); });
}

void UISubPedia::hideDetailsDone() {
    details->setVisible(false);
}

void UISubPedia::closeCardAtOnce() {
    stopAnimating();
    hideDetailsDone();
}

// Also runs before any card was opened, hence the null check. The armature is kept, so that its
// last pose stays on the card until the next creature replaces it.
void UISubPedia::stopAnimating() {
    if (detailsAnimationArmature) SkeletonClock::remove(detailsAnimationArmature);
    UIController::juggler->remove(this);
}

}  // namespace korvath
