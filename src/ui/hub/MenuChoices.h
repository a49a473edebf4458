#pragma once

#include "ui/Controls.h"

namespace korvath {

/// Wires the buttons that the main menu and the hub's sliding panel have in common.
/// `comicStatistic` is the event that tells from which of the two the comic was opened.
void connectMenuChoices(const platform::Sprite& menu, const platform::Tie& tie, std::string_view comicStatistic);

}  // namespace korvath
