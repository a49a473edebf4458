#include "platform/system/MessageWindow.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/system/Engine.h"
#include "platform/system/Window.h"

namespace platform {

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 220;
constexpr double MARGIN = 24;
constexpr double HINT_HEIGHT = 40;

}  // namespace

void showMessageWindow(const std::string& title, const std::string& message) {
    Window window({.title = title, .width = WIDTH, .height = HEIGHT});
    Engine engine(WIDTH, HEIGHT);
    engine.setBackgroundColor(0x10243F);
    engine.addEventListener(engine, Event::RESIZE, [&engine] {
        engine.setViewport({0, 0, engine.screenSize().x, engine.screenSize().y});
    });

    auto& stage = engine.stage();
    const auto text =
        stage.emplaceChild<TextField>(WIDTH - 2 * MARGIN, HEIGHT - MARGIN - HINT_HEIGHT, message, "", 20, 0xFFFFFF);
    text->setPosition(MARGIN, MARGIN);
    text->setAutoScale(true);
    stage.emplaceChild<TextField>(WIDTH, HINT_HEIGHT, "Click to close", "", 16, 0x8FC8E8)->setY(HEIGHT - HINT_HEIGHT);

    stage.addEventListener(engine, KeyboardEvent::KEY_DOWN, [&engine] { engine.quit(); });
    stage.addEventListener<TouchEvent>(engine, TouchEvent::TOUCH, [&](const TouchEvent& event) {
        if (event.getTouch(stage, TouchPhase::Ended)) engine.quit();
    });
    engine.run(window);
}

}  // namespace platform
