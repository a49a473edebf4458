#include "platform/display/Image.h"

#include <stdexcept>

#include "platform/render/Renderer.h"

namespace platform {

Image::Image(TexturePtr texture) : Quad(0, 0) {
    setTexture(std::move(texture));
    readjustSize();
}

void Image::setTexture(TexturePtr texture) {
    if (!texture) throw std::invalid_argument("An image needs a texture");
    texture_ = std::move(texture);
}

void Image::readjustSize() {
    resize({texture_->width(), texture_->height()});
}

void Image::render(Renderer& renderer) {
    renderer.drawTexture(*texture_, area(), color());
}

}  // namespace platform
