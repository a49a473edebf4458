/*
 * Feeds touches, hovers and keys into an engine and watches what reaches a button and the stage.
 * The fixture's stage listeners count triggers and keep the latest touch, so tests can judge a
 * gesture after it ends. The button covers 100..160 by 100..130 on an 800 by 600 stage, and the
 * coordinates in the tests are chosen around that.
 */
#include <gmock/gmock.h>

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/system/Engine.h"

namespace platform {
namespace {

using enum TouchPhase;

class Touches : public testing::Test {
protected:
    Touches() {
        button->setPosition(100, 100);
        stage.addEventListener(stage, Event::TRIGGERED, [this] { ++triggers; });
        stage.addEventListener<TouchEvent>(stage, TouchEvent::TOUCH,
                                           [this](TouchEvent& event) { latest = *event.getTouch(stage); });
    }

    void drag(Point from, Point to) {
        engine.touch(0, Began, from);
        engine.touch(0, Moved, to);
        engine.touch(0, Ended, to);
    }

    static constexpr Point ON_BUTTON{120, 110};
    // The order of these members matters: the stage reference comes from the engine and the button
    // is created on that stage.
    Engine engine{800, 600};
    Stage& stage = engine.stage();
    std::shared_ptr<Button> button = stage.emplaceChild<Button>(Texture::fromBitmap(Bitmap(60, 30)));
    int triggers = 0;
    Touch latest;
};

TEST_F(Touches, AButtonTriggersOnlyWhenPressedAndReleasedNearIt) {
    // The button ends at x = 160, so a release 30 px beyond it still counts, while one at 400 does
    // not.
    drag(ON_BUTTON, {190, 110});
    EXPECT_EQ(triggers, 1);
    drag(ON_BUTTON, {400, 110});
    // A release on the button is not enough when the press began elsewhere.
    drag({400, 110}, ON_BUTTON);
    button->setEnabled(false);
    drag(ON_BUTTON, ON_BUTTON);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(button->state(), ButtonState::Disabled);
}

TEST_F(Touches, AHeldButtonMayMoveButDoesNotTriggerOnceCoveredOrUntouchable) {
    // Presses wherever the button is now, makes the change while the finger is down, then releases
    // at the button's first place.
    const auto holdWhile = [this](const std::function<void()>& change) {
        engine.touch(0, Began, button->bounds().center());
        change();
        engine.touch(0, Ended, ON_BUTTON);
    };
    // The release comes 190 px above the button's new top and still triggers. The button stays at
    // y = 300 for the later holds.
    holdWhile([this] { button->setY(300); });
    EXPECT_EQ(triggers, 1);
    holdWhile([this] { button->setTouchable(false); });
    // Made touchable again so that the cover alone can prevent the last trigger.
    button->setTouchable(true);
    holdWhile([this] { stage.emplaceChild<Quad>(800, 600); });
    EXPECT_EQ(triggers, 1);
}

TEST_F(Touches, AButtonFollowsTheMouseInAndOut) {
    engine.touch(0, Hover, ON_BUTTON);
    EXPECT_EQ(button->state(), ButtonState::Over);
    engine.touch(0, Hover, {0, 0});
    EXPECT_EQ(button->state(), ButtonState::Up);
}

TEST_F(Touches, TransparentObjectsTakeTouchesButHiddenUntouchableAndClippedOnesDoNot) {
    const auto group = stage.emplaceChild<Sprite>();
    const auto cover = group->emplaceChild<Quad>(800, 600);
    // Alpha 0 hides the quad from the eye, not from touches.
    cover->setAlpha(0);
    EXPECT_EQ(stage.hitTest(ON_BUTTON), cover.get());
    group->setTouchGroup(true);
    EXPECT_EQ(stage.hitTest(ON_BUTTON), group.get());
    // The point (120, 110) is outside this clip, so the touch falls through to the button
    // underneath.
    group->setClipRect(Rectangle{0, 0, 50, 50});
    EXPECT_EQ(stage.hitTest(ON_BUTTON), button.get());
    cover->setVisible(false);
    // The point is inside the clip, but with the cover hidden the group has nothing to hit, and
    // the stage itself answers.
    EXPECT_EQ(stage.hitTest({10, 10}), &stage);
    button->setTouchable(false);
    EXPECT_EQ(stage.hitTest(ON_BUTTON), &stage);
}

TEST_F(Touches, ScreenPositionsAreMappedThroughTheViewport) {
    // 800 by 600 is shown at half size from (-40, 20), so the screen point (20, 75) maps to (60 /
    // 0.5, 55 / 0.5) = (120, 110).
    engine.setViewport({-40, 20, 400, 300});
    drag({20, 75}, {20, 75});
    EXPECT_EQ(latest.global, ON_BUTTON);
    EXPECT_EQ(triggers, 1);
}

TEST_F(Touches, TheStageHearsTheEndOfATouchWhoseObjectIsGone) {
    engine.touch(0, Began, ON_BUTTON);
    // The touch has lost its target, but its end still has to reach the stage, or the finger would
    // seem to be held down forever.
    button->dispose();
    engine.touch(0, Ended, ON_BUTTON);
    EXPECT_EQ(latest.phase, Ended);
    EXPECT_EQ(triggers, 0);
}

TEST_F(Touches, LosingFocusLetsGoOfKeysAndCancelsTouches) {
    int released = 0;
    stage.addEventListener<KeyboardEvent>(stage, KeyboardEvent::KEY_UP,
                                          [&](KeyboardEvent& event) { released = event.keyCode(); });
    engine.key(KeyboardEvent::UP, true);
    engine.touch(3, Began, ON_BUTTON);
    // No key or finger is released by hand here; both endings come from the loss of focus. The
    // touch ends over the button and still must not trigger it.
    engine.setActive(false);
    EXPECT_EQ(released, KeyboardEvent::UP);
    EXPECT_EQ(latest.phase, Ended);
    EXPECT_EQ(triggers, 0);
}

}  // namespace
}  // namespace platform
