#pragma once

#include <string>
#include <string_view>

#include "platform/display/Sprite.h"

namespace korvath {

/// Works a clip of the options window as the slider of one volume.
/// The knob follows the finger; the volume changes when the finger lifts.
class UISoundControl final : public platform::Disposable {
public:
    static constexpr std::string_view VOLUME_MUSIC = "VOLUME_MUSIC";
    static constexpr std::string_view VOLUME_FX = "VOLUME_FX";

    explicit UISoundControl(platform::SpritePtr sliderClip, std::string_view sliderType = "");

    /// 0 to 1.
    double volume() const { return volume_; }
    /// Moves the knob and tells the sound manager.
    void setVolume(double volume);

private:
    void onTouch(const platform::TouchEvent& event);
    void moveKnob(double x);
    void changeVolume();

    std::string type;
    platform::SpritePtr clip;
    platform::SpritePtr spSoundOff;
    platform::SpritePtr spProgress;
    platform::SpritePtr spKnob;
    double xMin;  ///< the ends of the track, in the clip
    double xMax;
    double xLen;
    double volume_ = 0.5;
};

}  // namespace korvath
