#pragma once

#include "platform/display/Sprite.h"

namespace platform {

/// Shows its children only where its mask has pixels.
class PixelMaskSprite : public Sprite {
public:
    const DisplayObjectPtr& mask() const { return mask_; }
    /// The mask lies in this sprite's space but is no child of it. Null shows everything.
    void setMask(DisplayObjectPtr mask) { mask_ = std::move(mask); }

    void render(Renderer& renderer) override;

protected:
    void onDispose() override;

private:
    DisplayObjectPtr mask_;
};

}  // namespace platform
