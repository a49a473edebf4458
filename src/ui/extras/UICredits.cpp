/*
 * Wires the button that closes the credits and opens the comic's page, and adds the build's
 * version as a text child before the base class's `init` runs.
 */
#include "ui/extras/UICredits.h"

#include "app/BuildData.h"
#include "config/Config.h"
#include "platform/net/Browser.h"
#include "ui/UIController.h"

namespace korvath {

void UICredits::init() {
    connectButton(*this, "ui_credits_btn_more", this, [] {
        UIController::hideTopWindow();
        platform::Browser::open(Config::EXT_URL_KORVATH_COMIX);
    });
    addVersionLabel();
    UIWindow::init();
}

void UICredits::addVersionLabel() {
    constexpr platform::Rectangle AREA{538, 160, 275, 30};
    constexpr double FONT_SIZE = 20;
    constexpr std::uint32_t DARK_BLUE = 0x003366;

    const auto label = emplaceChild<platform::TextField>(AREA.width, AREA.height, "v" + std::string(BuildData::VERSION),
                                                         "default", FONT_SIZE, DARK_BLUE);
    label->setName("version");
    label->setPosition(AREA.x, AREA.y);
    // Centred both ways in AREA, the text keeps its middle at x = 538 + 275 / 2 = 675.5, however
    // long the version is.
    label->setHAlign(platform::HAlign::Center);
    label->setVAlign(platform::VAlign::Center);
    label->setAlpha(0.6);
}

}  // namespace korvath
