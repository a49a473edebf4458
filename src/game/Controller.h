#pragma once

#include <memory>

#include "platform/display/Events.h"
#include "platform/system/Disposable.h"

namespace korvath {

/// Turns touches and keys into the input state that the level reads each frame. One lives for the whole run.
class Controller final : public platform::Disposable {
public:
    /// Listens on `target`, which is the stage.
    explicit Controller(platform::DisplayObject& target);

    int specialAbilityKeyCode = platform::KeyboardEvent::SPACE;  ///< its release asks for the super power
    int flyUpKeyCode = platform::KeyboardEvent::UP;

    bool tapDown = false;                ///< thrust is held
    double tapY = 0;                     ///< the height on the stage of the latest touch or pointer move
    bool specialAbilityKeyDown = false;  ///< a request for the super power waits for the next frame
    /// When set, only a touch that begins on it gives thrust.
    std::weak_ptr<platform::DisplayObject> lockButton;

private:
    void onKeyDown(int keyCode);
    void onKeyUp(int keyCode);
    void onTouch(const platform::TouchEvent& event);
};

}  // namespace korvath
