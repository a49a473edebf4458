#include "platform/display/PixelMaskSprite.h"

#include "platform/render/Renderer.h"

namespace platform {

void PixelMaskSprite::render(Renderer& renderer) {
    if (!mask_) return Sprite::render(renderer);
    renderer.drawMasked(renderer.record([&] { Sprite::render(renderer); }),
                        renderer.record([&] { renderer.draw(*mask_); }));
}

void PixelMaskSprite::onDispose() {
    if (const auto mask = std::move(mask_)) mask->dispose();
    Sprite::onDispose();
}

}  // namespace platform
