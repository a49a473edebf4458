/*
 * Checks the debug overlay's numbered trace lines and its text fields, which are looked up by id.
 * Each test gets a fresh overlay in a layer and collects the console output in `lines`.
 */
#include <gmock/gmock.h>

#include "app/Debug.h"
#include "app/Label.h"
#include "platform/system/Console.h"

namespace korvath {
namespace {

using testing::ElementsAre;

class DebugTest : public testing::Test {
protected:
    DebugTest() {
        // The members are built before this body runs, so anything logged while making the overlay
        // is not in `lines`.
        platform::Console::redirect([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~DebugTest() override {
        // The callback writes to a member and must be gone before that member is.
        platform::Console::redirect({});
        Vars::reset();
    }

    platform::SpritePtr layer = std::make_shared<platform::Sprite>();
    std::shared_ptr<Debug> debug = layer->emplaceChild<Debug>();
    std::vector<std::string> lines;
};

TEST_F(DebugTest, NumbersItsLinesOnlyWhileDebuggingIsOn) {
    debug->_trace("unheard");
    EXPECT_EQ(debug->labeltext(1), nullptr);
    Vars::DEBUG_ENABLED = true;
    // The unheard trace used up no number, so this one is 0.
    debug->_trace("MONSTERS COUNT:", 12);
    debug->_trace(nullptr);
    EXPECT_THAT(lines, ElementsAre("0  MONSTERS COUNT: 12 ", "1  null "));
}

TEST_F(DebugTest, KeepsOneFieldPerIdAndComesToTheFront) {
    Vars::DEBUG_ENABLED = true;
    const auto bullets = debug->labeltext(3, "BULLETS");
    layer->emplaceChild<platform::Sprite>();
    EXPECT_EQ(debug->labeltext(4.5, "BULLETS"), bullets);
    EXPECT_EQ(bullets->text(), "4.5");
    EXPECT_EQ(debug->labeltext("x")->y(), bullets->height());
    EXPECT_EQ(layer->children().back(), debug);
}

}  // namespace
}  // namespace korvath
