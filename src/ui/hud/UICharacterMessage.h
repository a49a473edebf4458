#pragma once

#include "ui/Controls.h"

namespace korvath {

class UISpotlight;
struct UITipEvent;

/// The HUD's panel in which a companion gives a tip, while the level crawls on behind it.
class UICharacterMessage final : public platform::Disposable {
public:
    UICharacterMessage(const platform::Sprite& hud, std::shared_ptr<UISpotlight> spotlight,
                       std::function<void()> onClosed);

    /// Hides the panel at once and withdraws all that it still meant to do.
    void reset();
    /// Replaces the tip that is showing, if there is one.
    void show(const UITipEvent& tip);

private:
    /// A part of the panel, with its place in the design.
    struct Piece {
        Piece(const platform::Sprite& panel, std::string_view name);

        platform::SpritePtr sprite;
        double homeX;
    };

    void fill(const UITipEvent& tip);
    void enter();
    void onButton(const std::string& button);
    void close();
    void finishClosing();

    std::shared_ptr<UISpotlight> spotlight_;
    std::function<void()> onClosed_;

    platform::SpritePtr charMessages;
    Piece charMessagesBubble;
    Piece charMessagesPortraits;
    Piece charMessagesName;
    platform::SpritePtr charMessagesPicture;
    TextFieldPtr tfMessagesMessage;
    TextFieldPtr tfMessagesName;
    ButtonPtr charMessageBtn;
    ButtonPtr charMessageDontBtn;
    /// The buttons wait until the tip can be read, as the player is still tapping to fly when it appears.
    bool isArmed_ = false;
};

}  // namespace korvath
