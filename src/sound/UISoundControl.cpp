/*
 * Turns touches on a slider clip into a volume between 0 and 1. During a drag only the knob moves;
 * on release its position is converted and goes through setVolume, which updates the clip and
 * passes the value to the sound manager.
 */
#include "sound/UISoundControl.h"

#include <algorithm>

#include "app/Vars.h"
#include "sound/SoundManager.h"
#include "ui/Controls.h"

namespace korvath {

using platform::TouchEvent;
using platform::TouchPhase;

UISoundControl::UISoundControl(platform::SpritePtr sliderClip, std::string_view sliderType)
    : type(sliderType.empty() ? VOLUME_FX : sliderType),
      clip(std::move(sliderClip)),
      spSoundOff(requireControl(*clip, "ui_op_sound_off")),
      spProgress(requireControl(*clip, "ui_op_progress")),
      spKnob(requireControl(*clip, "ui_op_sound_knob")),
      xMin(spProgress->bounds().left()),
      xMax(spProgress->bounds().right()),
      xLen(xMax - xMin) {
    requireControl(*clip, "tapthing")->setAlpha(0);
    clip->setTouchGroup(true);
    clip->addEventListener<TouchEvent>(this, TouchEvent::TOUCH, [this](TouchEvent& event) { onTouch(event); });
}

void UISoundControl::setVolume(double volume) {
    // Clamped first, so the knob stays on its track and the manager receives 0 to 1.
    volume_ = std::clamp(volume, 0.0, 1.0);
    spSoundOff->setVisible(volume_ == 0);
    spKnob->setX(xMin + xLen * volume_);
    if (type == VOLUME_FX) Vars::soundManager->setVolumeFx(volume_);
    if (type == VOLUME_MUSIC) Vars::soundManager->setVolumeMusic(volume_);
}

void UISoundControl::onTouch(const TouchEvent& event) {
    const auto* touch = event.getTouch(*clip);
    if (!touch || touch->phase == TouchPhase::Hover || touch->phase == TouchPhase::Stationary) return;
    moveKnob(touch->getLocation(*clip).x);
    if (touch->phase == TouchPhase::Ended) changeVolume();
}

void UISoundControl::moveKnob(double x) {
    spKnob->setX(std::clamp(x, xMin, xMax));
}

void UISoundControl::changeVolume() {
    // The inverse of the placing in setVolume: on a track from 20 to 120, a knob at 70 gives 0.5.
    setVolume((spKnob->x() - xMin) / xLen);
}

}  // namespace korvath
