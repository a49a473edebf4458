#pragma once

#include <map>
#include <memory>

#include "platform/display/Events.h"

namespace platform {

class Stage;

/// Turns the movements of fingers and the mouse into touch events on the objects under them.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : stage_(stage) {}

    void process(int id, TouchPhase phase, Point onStage);
    /// Ends every touch that is down, as cancelled.
    void cancelAll();

private:
    struct Contact {
        Point position;
        std::weak_ptr<DisplayObject> target;
    };

    void hover(int id, Point onStage);
    void follow(int id, TouchPhase phase, Point onStage, bool isCancelled);
    /// The stage takes over a touch whose object has left it, so that its end is always heard.
    std::shared_ptr<DisplayObject> targetOf(const Contact& contact) const;
    std::shared_ptr<DisplayObject> objectAt(Point onStage) const;
    void dispatch(DisplayObject& receiver, const Touch& changed) const;

    Stage& stage_;
    std::map<int, Contact> down_;
    std::weak_ptr<DisplayObject> hovered_;
};

}  // namespace platform
