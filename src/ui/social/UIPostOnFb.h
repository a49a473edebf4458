#pragma once

#include "ui/UIWindow.h"

namespace korvath {

struct PostRow;

/// Congratulates the player on a feat and offers to post it.
class UIPostOnFb final : public UIWindow {
public:
    void init() override;
    void show() override;

    /// `callback` runs on OK, whether or not the player shares.
    void setShareProperties(std::string_view id, std::function<void()> callback = {});

private:
    void onOk();

    const PostRow* cfg = nullptr;
    std::function<void()> cb;
    bool isToShare = true;
    TextFieldPtr tfDest;
    platform::SpritePtr icon;
    platform::SpritePtr vThing;  ///< the tick
};

}  // namespace korvath
