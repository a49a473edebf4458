#pragma once

#include "ui/Controls.h"

namespace reel {
class Movie;
}

namespace korvath {

class UISpotlight;

/// The HUD's two banners: the mission's title at the start and its outcome at the end.
class UIMissionBanners final : public platform::Disposable {
public:
    UIMissionBanners(const platform::Sprite& hud, std::shared_ptr<UISpotlight> spotlight);

    /// Hides both banners and withdraws all that they still meant to do.
    void reset();
    void showStart();
    void showEnd();

private:
    void dismissStart();
    void dismissEnd();
    void finishEnd();

    std::shared_ptr<UISpotlight> spotlight_;

    platform::SpritePtr missionStart;
    TextFieldPtr tfMStartNum;
    TextFieldPtr tfMStartName;
    platform::DisplayObjectPtr backTop_;
    platform::DisplayObjectPtr backBottom_;
    platform::Point mstartbg_top_pt;
    platform::Point mstartbg_btm_pt;

    platform::SpritePtr missionComplete;
    TextFieldPtr tfMEnd;
    std::shared_ptr<reel::Movie> endAnimation_;
};

}  // namespace korvath
