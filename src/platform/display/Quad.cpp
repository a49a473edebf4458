#include "platform/display/Quad.h"

#include "platform/render/Renderer.h"

namespace platform {

void Quad::render(Renderer& renderer) {
    renderer.fill(area(), color_);
}

}  // namespace platform
