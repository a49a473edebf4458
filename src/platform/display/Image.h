#pragma once

#include "platform/display/Quad.h"
#include "platform/render/Texture.h"

namespace platform {

/// A quad that shows a texture, at first at the texture's own size.
class Image : public Quad {
public:
    /// Throws `std::invalid_argument` for null.
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return texture_; }
    /// The new texture is stretched to the old size until `readjustSize()`.
    void setTexture(TexturePtr texture);
    void readjustSize();

    void render(Renderer& renderer) override;

private:
    TexturePtr texture_;
};

}  // namespace platform
