#pragma once

#include <span>

#include "ui/UIWindow.h"

namespace korvath {

/// A column of buttons to the credits, the help, the encyclopedia and the makers' pages.
/// Each build leaves out those that make no sense in it.
class UIExtras final : public UIWindow {
public:
    void init() override;
    void show() override;
    /// `onButton` closes the window, for this button as for the others.
    void onBtnX() override {}

private:
    static constexpr double btnHeight = 75;    ///< px
    static constexpr double contHeight = 584;  ///< px; the column is centred in this height

    void excludeButtons(std::span<const std::string_view> names);
    void onButton(const std::string& button);

    platform::SpritePtr container;
    double contInitY = 0;
};

}  // namespace korvath
