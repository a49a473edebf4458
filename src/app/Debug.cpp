/*
 * Builds a see-through panel that ignores touches, with labels on the left, thumbnails beside the
 * middle and traced lines in the right half. Labels and thumbnails stack downwards, each new one
 * placed at the height its column has reached. Showing a label or a line also brings the panel to
 * the front, while adding a thumbnail does not.
 */
#include "app/Debug.h"

#include "app/Label.h"
#include "app/Tracer.h"
#include "platform/display/Quad.h"

namespace korvath {

namespace {

constexpr double st_width = 800;
constexpr double st_height = 400;
constexpr double PANEL_ALPHA = 0.3;
constexpr double LABELS_X = 50;
constexpr double THUMBNAIL_WIDTH = 50;

}  // namespace

Debug::Debug() {
    setTouchable(false);
    emplaceChild<platform::Quad>(st_width, st_height)->setAlpha(PANEL_ALPHA);
    labelSpr_ = emplaceChild<Sprite>();
    labelSpr_->setX(LABELS_X);
    doSpr_ = emplaceChild<Sprite>();
    // The column runs from 350 to 400, so thumbnails of width 50 end where the tracer begins.
    doSpr_->setX(st_width / 2 - THUMBNAIL_WIDTH);
    tracer_ = emplaceChild<Tracer>(st_width / 2, st_height);
    tracer_->setX(st_width / 2);
}

void Debug::addDO(platform::DisplayObjectPtr object) {
    const auto thumbnail = std::make_shared<Sprite>();
    thumbnail->addChild(std::move(object));
    // An object 200 wide is scaled by 0.25. One without width keeps its scale, as there is nothing
    // to divide by.
    if (thumbnail->width() > 0) thumbnail->setScale(THUMBNAIL_WIDTH / thumbnail->width());
    // Read before the thumbnail joins the column, whose height would otherwise include it.
    thumbnail->setY(doSpr_->height());
    doSpr_->addChild(thumbnail);
}

std::shared_ptr<Label> Debug::showLabel(std::string text, const std::string& labelId) {
    // The id finds a label shown before, whose text then changes in place instead of adding a
    // line.
    auto label = labelSpr_->getChildByName<Label>(labelId);
    if (!label) {
        label = std::make_shared<Label>(labelId);
        label->setY(labelSpr_->height());
        labelSpr_->addChild(label);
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
