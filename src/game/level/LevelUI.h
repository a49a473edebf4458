#pragma once

namespace platform {
class DisplayObject;
}

namespace korvath {

/// All that a level tells the HUD, the tips and the results window.
///
/// A level also runs where the windows were never built, and then these calls do nothing.
class LevelUI {
public:
    LevelUI() = delete;

    static void resetTips();
    static void addTip(const platform::DisplayObject& marker);

    static void showStart();
    /// A window or the HUD holds the game.
    static bool isBusy();
    /// `scrollX` is the x of the front plane, by which tips fall due.
    static void update(double scrollX);
    static void showTimeChange(double seconds);
    /// The end banner, which calls `GamePlay::onMissionCompleteMessageEnd` when it is over.
    static void showEnd();
    static void showResults();
};

}  // namespace korvath
