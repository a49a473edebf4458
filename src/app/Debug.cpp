#include "app/Debug.h"

#include "app/Label.h"
#include "app/Tracer.h"
#include "platform/display/Quad.h"

namespace korvath {

namespace {

constexpr double PANEL_WIDTH = 800;
constexpr double PANEL_HEIGHT = 400;
constexpr double PANEL_ALPHA = 0.3;
constexpr double LABELS_X = 50;
constexpr double THUMBNAIL_WIDTH = 50;

}  // namespace

Debug::Debug() {
    setTouchable(false);
    emplaceChild<platform::Quad>(PANEL_WIDTH, PANEL_HEIGHT)->setAlpha(PANEL_ALPHA);
    labels_ = emplaceChild<Sprite>();
    labels_->setX(LABELS_X);
    thumbnails_ = emplaceChild<Sprite>();
    thumbnails_->setX(PANEL_WIDTH / 2 - THUMBNAIL_WIDTH);
    tracer_ = emplaceChild<Tracer>(PANEL_WIDTH / 2, PANEL_HEIGHT);
    tracer_->setX(PANEL_WIDTH / 2);
}

void Debug::addDO(platform::DisplayObjectPtr object) {
    const auto thumbnail = std::make_shared<Sprite>();
    thumbnail->addChild(std::move(object));
    if (thumbnail->width() > 0) thumbnail->setScale(THUMBNAIL_WIDTH / thumbnail->width());
    thumbnail->setY(thumbnails_->height());
    thumbnails_->addChild(thumbnail);
}

std::shared_ptr<Label> Debug::showLabel(std::string text, const std::string& labelId) {
    auto label = labels_->getChildByName<Label>(labelId);
    if (!label) {
        label = std::make_shared<Label>(labelId);
        label->setY(labels_->height());
        labels_->addChild(label);
    }
    label->show(std::move(text));
    comeToFront();
    return label;
}

void Debug::showLine(const std::string& line) {
    tracer_->show(line);
    comeToFront();
}

void Debug::comeToFront() {
    if (parent()) parent()->setChildIndex(*this, parent()->numChildren());
}

}  // namespace korvath
