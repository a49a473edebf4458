#pragma once

#include "platform/display/Sprite.h"

namespace korvath {

/// Slows the level down and dims it while the HUD has something to say.
///
/// Banners and tips may overlap, so only the last to take the spotlight can give it back.
class UISpotlight final : public platform::Disposable {
public:
    /// `hud` must outlive the spotlight.
    explicit UISpotlight(platform::Sprite& hud);

    /// For a new level: no dimming, and its speed of time is the one to return to.
    void reset();

    void takeFor(const Disposable* speaker) { speaker_ = speaker; }
    bool isOn(const Disposable* speaker) const { return speaker_ == speaker; }

    // Each of these replaces the change under way; with 0 seconds it acts at once.
    void slowGameTimeTo(double factor, double seconds);
    void restoreGameTime(double seconds) { slowGameTimeTo(initialTimeMult, seconds); }
    void showBlackBack(double alpha, double seconds);
    void hideBlackBack(double seconds);

private:
    platform::Sprite& hud_;
    platform::DisplayObjectPtr blackTexture75;
    double initialTimeMult = 1;
    const Disposable* speaker_ = nullptr;
};

}  // namespace korvath
