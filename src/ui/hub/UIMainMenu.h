#pragma once

#include "ui/UIWindow.h"

namespace platform {
class ParticleSystem;
}

namespace korvath {

/// The title screen. It lies over the hub, which Play uncovers.
class UIMainMenu final : public UIWindow {
public:
    void init() override;
    void show() override;
    void hide() override;

private:
    std::vector<std::shared_ptr<platform::ParticleSystem>> psEffects;
};

}  // namespace korvath
