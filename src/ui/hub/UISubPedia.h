#pragma once

#include "platform/animation/Animatable.h"
#include "ui/hub/UIWindowSub.h"

namespace platform {
class Armature;
}

namespace korvath {

/// The encyclopedia: a button for each monster, which opens a card with its facts, a sketch and the creature alive.
///
/// No level runs meanwhile, so it is the open card that advances the skeleton clock.
class UISubPedia final : public UIWindowSub, public platform::Animatable {
public:
    using UIWindowSub::UIWindowSub;

    void init() override;
    void show() override;
    void hide() override;
    void onBtnBack() override;
    void advanceTime(double seconds) override;

private:
    static constexpr std::string_view BTN_PREF = "ui_mp_btn_";
    static constexpr std::string_view DETAIL_LOC_PREF = "PEDIA_";

    void onButton(const std::string& button);
    void showDetails(const platform::DisplayObject& button);
    void fillDetails(const std::string& id);
    void bringToLife(const std::string& id);
    void hideDetails();
    void hideDetailsDone();
    void closeCardAtOnce();
    void stopAnimating();

    platform::SpritePtr details;
    platform::Point pt_details;  ///< where the open card rests
    platform::SpritePtr detailsAnimationPlace;
    platform::SpritePtr detailsSketch;
    std::shared_ptr<platform::Armature> detailsAnimationArmature;
};

}  // namespace korvath
