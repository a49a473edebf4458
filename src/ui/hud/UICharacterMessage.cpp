/*
 * Plays a companion's tip in the HUD: show clears the old tip, slows the game, darkens the level,
 * fills the panel and lets its parts enter one after another. Buttons count only once the panel is
 * armed, and a press then sends the parts off to the right. A delayed call ends the closing by
 * hiding the panel, restoring the game time and telling the owner. All tweens and delayed calls
 * run on the UI juggler, which is where reset has to withdraw them.
 */
#include "ui/hud/UICharacterMessage.h"

#include "app/Vars.h"
#include "config/Config.h"
#include "platform/animation/Juggler.h"
#include "progression/Player.h"
#include "sound/SoundManager.h"
#include "ui/UIController.h"
#include "ui/hud/UISpotlight.h"
#include "ui/hud/UITipEvent.h"
#include "utils/Locale.h"

namespace korvath {

using namespace platform;

namespace {

constexpr double TIP_TIME_FACTOR = 0.02;
constexpr double BEAT = 0.11;  ///< s; the entrance is counted in these
constexpr double ARMED_AT = 10 * BEAT;
constexpr double CLOSE_TIME = 0.3;      ///< s
constexpr double EXIT_DISTANCE = 1000;  ///< px to the right

}  // namespace

// The home position is taken from the design at construction, before enter and close move the
// sprite about.
UICharacterMessage::Piece::Piece(const Sprite& panel, std::string_view name)
    : sprite(requireControl(panel, name)), homeX(sprite->x()) {}

UICharacterMessage::UICharacterMessage(const Sprite& hud, std::shared_ptr<UISpotlight> spotlight,
                                       std::function<void()> onClosed)
    : spotlight_(std::move(spotlight)),
      onClosed_(std::move(onClosed)),
      charMessages(requireControl(hud, "ui_ingm_tips")),
      charMessagesBubble(*charMessages, "ui_ingame_tip_bubble_clip"),
      charMessagesPortraits(*charMessages, "ui_ingame_tip_portraits"),
      charMessagesName(*charMessages, "ui_ingame_tip_name_bg_clip"),
      charMessagesPicture(requireControl(*charMessages, "ui_tip_picture_place")),
      tfMessagesMessage(requireText(*charMessages, "i_txt_ingm_tips_message")),
      tfMessagesName(requireText(*charMessages, "i_txt_ingm_tips_char_name")),
      charMessageBtn(requireControl<Button>(*charMessages, "ui_tip_btn_ok")),
      charMessageDontBtn(requireControl<Button>(*charMessages, "ui_tip_btn_dont_show")) {
    connectAllButtons(*charMessages, this, [this](const std::string& button) { onButton(button); });
    reset();
}

// A call left from the previous tip could otherwise arm the next one too early or hide it. This
// neither restores the game time nor calls onClosed_, which is left to finishClosing.
void UICharacterMessage::reset() {
    UIController::juggler->removeCalls(this);
    for (const auto& part : charMessages->children()) UIController::juggler->removeTweens(part.get());
    charMessages->setVisible(false);
    isArmed_ = false;
}

void UICharacterMessage::show(const UITipEvent& tip) {
    reset();
    spotlight_->takeFor(this);
    spotlight_->slowGameTimeTo(TIP_TIME_FACTOR, 2 * BEAT);
    spotlight_->showBlackBack(0.6, 3 * BEAT);
    fill(tip);
    enter();
    Vars::soundManager->playFxSound("sfx_menus_ui_character_hint");
    UIController::juggler->delayCall(this, ARMED_AT, [this] { isArmed_ = true; });
}

void UICharacterMessage::fill(const UITipEvent& tip) {
    showOnlyNamed(*charMessagesPortraits.sprite, tip.charName);
    tfMessagesMessage->setText(Locale::translate(tip.message));
    tfMessagesName->setText(Locale::translate("CHAR_" + tip.charName));
    charMessagesPicture->removeChildren(true);
    // A tip may come without a picture, and the place then stays empty.
    if (tip.picture) charMessagesPicture->addChild(tip.picture);
    resumeClips(*charMessagesPicture);
}

// In beats, the portrait slides in from 0 to 3, the name plate unfolds from 2.5 to 4.5 and the
// bubble grows from 4 to 9. Each part's x and alpha are set afresh, since closing leaves them
// shifted to the right and transparent.
void UICharacterMessage::enter() {
    auto& juggler = *UIController::juggler;
    charMessages->setVisible(true);

    const auto& portraits = charMessagesPortraits.sprite;
    portraits->setX(Config::STAGE_WIDTH);
    portraits->setAlpha(1);
    juggler.tween(portraits, 3 * BEAT, Ease::OutBack).x(charMessagesPortraits.homeX);

    const auto& namePlate = charMessagesName.sprite;
    namePlate->setX(charMessagesName.homeX);
    namePlate->setScaleY(0.1);
    namePlate->setAlpha(1);
    juggler.tween(namePlate, 2 * BEAT, Ease::OutBack).delay(2.5 * BEAT).scaleY(1);

    const auto& bubble = charMessagesBubble.sprite;
    bubble->setX(charMessagesBubble.homeX);
    bubble->setScale(0.01);
    bubble->setAlpha(0);
    juggler.tween(bubble, 5 * BEAT, Ease::OutBack).delay(4 * BEAT).scale(1).alpha(1);

    for (double delay = ARMED_AT; const auto& button : {charMessageBtn, charMessageDontBtn}) {
        // Raised before it is used, so the buttons start to fade in at beats 11 and 12, that is at
        // 1.21 s and 1.32 s, after the panel is armed at 1.1 s.
        delay += BEAT;
        button->setAlpha(0);
        juggler.tween(button, 3 * BEAT, Ease::Out).delay(delay).alpha(1);
    }
}

void UICharacterMessage::onButton(const std::string& button) {
    if (!isArmed_) return;
    if (button == charMessageDontBtn->name()) Vars::player->showTutorial = false;
    close();
}

void UICharacterMessage::close() {
    auto& juggler = *UIController::juggler;
    // Disarmed first, so that a second press during the exit cannot start another closing.
    isArmed_ = false;
    spotlight_->hideBlackBack(CLOSE_TIME);
    for (const auto* piece : {&charMessagesPortraits, &charMessagesName, &charMessagesBubble}) {
        juggler.tween(piece->sprite, CLOSE_TIME, Ease::In).x(piece->homeX + EXIT_DISTANCE).alpha(0);
    }
    for (const auto& button : {charMessageBtn, charMessageDontBtn}) {
        // The second button fades in until beat 15, or 1.65 s, so a quick answer can catch it
        // halfway. Its tween is therefore restarted.
        restartTween(*button, 0.3 * CLOSE_TIME, Ease::Out).alpha(0);
    }
    // Comes at 0.24 s, shortly before the parts finish their slide of 0.3 s, when they are nearly
    // gone.
    juggler.delayCall(this, 0.8 * CLOSE_TIME, [this] { finishClosing(); });
}

void UICharacterMessage::finishClosing() {
    charMessages->setVisible(false);
    spotlight_->restoreGameTime(0.5);
    // The owner hears of it last, when the panel is already hidden.
    onClosed_();
}

}  // namespace korvath
