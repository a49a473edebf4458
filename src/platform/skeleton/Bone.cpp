/*
 * Pairs a holder sprite, which carries the visibility, with the image inside it, which can be
 * swapped.
 */
#include "platform/skeleton/Bone.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace platform {

Bone::Bone(std::string name, std::shared_ptr<Sprite> holder, std::shared_ptr<Image> display)
    : name_(std::move(name)), holder_(std::move(holder)), display_(holder_->addChild(std::move(display))) {}

bool Bone::visible() const {
    return holder_->visible();
}

void Bone::setVisible(bool visible) {
    holder_->setVisible(visible);
}

void Bone::setDisplay(std::shared_ptr<Image> display) {
    // Without this check, setting the present image again would dispose the very one on show.
    if (display == display_) return;
    holder_->addChild(display);
    std::exchange(display_, std::move(display))->dispose();
}

}  // namespace platform
