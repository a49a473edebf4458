/*
 * Builds small trees of sprites and quads under an 800 by 600 stage and checks their geometry and
 * events. Listeners append a word to a shared record, so one comparison shows both which listeners
 * ran and in what order. Several tests dispose, remove or release objects from inside a listener.
 * Those tests keep plain references or weak pointers on purpose, so that the tree holds the last
 * owner and the dispatch itself has to keep things alive.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/Geometry.h"

namespace platform {
namespace {

using testing::ElementsAre;

constexpr double PI = std::numbers::pi;

class DisplayList : public testing::Test {
protected:
    // The listener keeps its own copy of the line but reaches the record through the fixture, so
    // no dispatch may happen after the fixture is gone.
    void note(EventDispatcher& dispatcher, std::string_view type, const std::string& line) {
        dispatcher.addEventListener(Tie::none(), type, [this, line] { heard.push_back(line); });
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 600);
    std::vector<std::string> heard;
};

TEST_F(DisplayList, BoundsFollowEveryTransformIntoAnySpaceAndCountHiddenChildren) {
    const auto arm = stage->emplaceChild<Sprite>();
    arm->setPosition(100, 50);
    // The extra 4 * PI is two full turns, which the getter has to fold away.
    arm->setRotation(PI / 2 + 4 * PI);
    const auto hand = arm->emplaceChild<Quad>(20, 10);
    hand->alignPivot();
    hand->setX(30);
    // The quad is 20 wide, so a width of 40 is reached by a scale of 2, about the pivot at (10,
    // 5).
    hand->setWidth(40);
    hand->setVisible(false);
    const auto onlooker = stage->emplaceChild<Sprite>();
    onlooker->setScale(2);

    EXPECT_NEAR(arm->rotation(), PI / 2, 1e-9);
    EXPECT_EQ(hand->scaleX(), 2);
    // In the arm's space the pivot lies at (30, 0), so x runs from 30 - 20 to 30 + 20 and y from
    // -5 to 5.
    expectNear(hand->bounds(), {10, -5, 40, 10}, 1e-9);
    // A quarter turn sends (x, y) to (-y, x): x from 10 to 50 becomes y, and adding (100, 50)
    // gives 95..105 by 60..100. The hand is hidden yet still counts.
    expectNear(arm->bounds(), {95, 60, 10, 40}, 1e-9);
    // The onlooker is scaled by 2, so the stage's numbers are halved in its space.
    expectNear(hand->getBounds(onlooker.get()), {47.5, 30, 5, 20}, 1e-9);
    expectNear(hand->getBounds(hand.get()), {0, 0, 20, 10}, 1e-9);
}

TEST_F(DisplayList, AMatrixSurvivesBeingTakenApart) {
    // The first matrix skews, the second mirrors, and the third mirrors and turns at once, so a
    // split into rotation and positive scales would lose them.
    for (const Matrix matrix : {Matrix{2, 1, -0.5, 3, 7, 8}, Matrix{-1, 0, 0, 1, 5, 0}, Matrix{0, 2, 2, 0, 0, 1}}) {
        Quad quad(1, 1);
        // The pivot is set first because the position worked out from the matrix must make up for
        // it.
        quad.setPivotX(9);
        quad.setTransformationMatrix(matrix);
        for (const Point point : {Point{1, 0}, Point{0, 1}, Point{3, -4}}) {
            EXPECT_NEAR((quad.localToGlobal(point) - matrix.apply(point)).length(), 0, 1e-9);
        }
    }
}

TEST_F(DisplayList, AddingAChildAgainOnlyReordersIt) {
    const auto window = std::make_shared<Sprite>();
    const auto content = window->emplaceChild<Quad>(1, 1);
    note(*content, Event::ADDED_TO_STAGE, "joined");
    note(*content, Event::REMOVED_FROM_STAGE, "left");
    stage->addChild(window);
    const auto other = stage->emplaceChild<Sprite>();

    // The window is already on the stage at index 0. It moves behind its sibling to index 1, with
    // no leaving or joining.
    stage->addChild(window);
    EXPECT_EQ(stage->getChildIndex(*window), 1);
    EXPECT_THAT(heard, ElementsAre("joined"));

    // A change of parent, unlike a reorder, is a removal and an addition even though both parents
    // are on the stage.
    other->addChild(window);
    other->dispose();
    EXPECT_THAT(heard, ElementsAre("joined", "left", "joined", "left"));
    EXPECT_TRUE(content->isDisposed());
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_THROW(window->addChild(window), std::invalid_argument);
}

TEST_F(DisplayList, AChildAddedWhileItsParentJoinsTheStageHearsOfItOnce) {
    const auto parent = std::make_shared<Sprite>();
    const auto child = std::make_shared<Sprite>();
    note(*child, Event::ADDED_TO_STAGE, "joined");
    // The child could hear of the stage twice, from its own addition and from the parent's news
    // going down the tree. The lambda holds a raw pointer because a shared one would make the
    // parent own itself.
    parent->addEventListener(parent, Event::ADDED, [parent = parent.get(), child] { parent->addChild(child); });
    stage->addChild(parent);
    EXPECT_THAT(heard, ElementsAre("joined"));
}

TEST_F(DisplayList, ADispatchOutlivesTheTreeThatItsListenerTearsDown) {
    auto level = stage->emplaceChild<Sprite>();
    Sprite& button = *level->emplaceChild<Sprite>();
    button.addEventListener(Tie::none(), "press", [&] {
        level->dispose();
        level.reset();
        // The stage has not had its turn yet, but a listener added during the dispatch must still
        // not be called by it.
        note(*stage, "press", "added too late");
    });
    // This listener is tied to the level, which the button's listener has disposed by the time the
    // event bubbles up.
    level->addEventListener(level, "press", [this] { heard.push_back("owner is disposed"); });
    stage->addEventListener(stage, "press", [this](Event& event) {
        heard.push_back(event.data<std::string>());
        EXPECT_TRUE(event.target()->isDisposed());
    });

    button.dispatchEventWith("press", true, std::string("bubbled"));
    EXPECT_THAT(heard, ElementsAre("bubbled"));
}

TEST_F(DisplayList, AListenerMayDisposeTheObjectThatIsBeingRemoved) {
    Sprite& child = *stage->emplaceChild<Sprite>();
    const auto sibling = stage->emplaceChild<Sprite>();
    note(child, Event::REMOVED_FROM_STAGE, "left");
    // Disposing in the middle of the removal must neither announce the departure twice nor take
    // out the sibling that has moved into the freed index.
    child.addEventListener(&child, Event::REMOVED, [&child] { child.dispose(); });
    child.removeFromParent();
    EXPECT_THAT(stage->children(), ElementsAre(sibling));
    EXPECT_THAT(heard, ElementsAre("left"));
}

TEST_F(DisplayList, StoppingPropagationStillServesTheCurrentObject) {
    const auto child = stage->emplaceChild<Sprite>();
    child->addEventListener(child, "press", [this] { heard.push_back("replaced"); });
    // It has the same owner and type as the listener before it, so it takes that one's place.
    child->addEventListener(child, "press", [](Event& event) { event.stopPropagation(); });
    note(*child, "press", "child");
    note(*stage, "press", "stage");
    child->dispatchEventWith("press", true);
    EXPECT_THAT(heard, ElementsAre("child"));
}

TEST_F(DisplayList, OnlyObjectsOnTheStageEnterFrames) {
    const auto shown = stage->emplaceChild<Sprite>();
    Sprite offStage;
    note(*shown, Event::ENTER_FRAME, "shown");
    note(offStage, Event::ENTER_FRAME, "off stage");
    stage->enterFrame(0.1);
    shown->removeFromParent();
    stage->enterFrame(0.1);
    EXPECT_THAT(heard, ElementsAre("shown"));
}

TEST_F(DisplayList, AFrameListenerMayDestroyItselfAndTheOthersWaitingForTheFrame) {
    auto first = stage->emplaceChild<Sprite>();
    first->addEventListener(first, Event::ENTER_FRAME, [&] {
        stage->removeChildren();
        // This drops the last outside owner of the sprite whose listener is running. The closure
        // must survive until it returns, since it still writes to the record.
        first.reset();
        heard.push_back("first");
    });
    // Held weakly so that the stage is its owner; expiry afterwards shows that the frame kept no
    // reference either.
    const std::weak_ptr<Sprite> second = stage->emplaceChild<Sprite>();
    note(*second.lock(), Event::ENTER_FRAME, "second");

    stage->enterFrame(0.1);
    EXPECT_THAT(heard, ElementsAre("first"));
    EXPECT_TRUE(second.expired());
}

}  // namespace
}  // namespace platform
