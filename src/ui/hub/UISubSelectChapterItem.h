#pragma once

#include "ui/Controls.h"

namespace korvath {

/// A chapter on the map: its button, a lock until it is reached and a check mark once it is won.
class UISubSelectChapterItem final : public platform::Sprite {
public:
    /// Takes the button's place, and the button.
    UISubSelectChapterItem(const ButtonPtr& btn, int chapter);

    void update();

    const int chapterN;
    const platform::Point initPt;  ///< its place in the chapter view

private:
    platform::DisplayObjectPtr addBadge(std::string_view symbol);

    platform::DisplayObjectPtr lockPlay;
    platform::DisplayObjectPtr mark;
};

}  // namespace korvath
