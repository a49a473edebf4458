#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/geom/Point.h"

namespace platform {

class DisplayObject;
class EventDispatcher;

/// Something that happened to a dispatcher. It lives for one dispatch.
class Event {
public:
    /// To an object that got a parent, or is about to lose it. Both bubble.
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view REMOVED = "removed";
    /// To every object of a subtree that joined the stage, or is about to leave it.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    /// To objects on the stage, once a step. Its data is the step's seconds, a `double`.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    /// A button was pressed and released. It bubbles.
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";

    explicit Event(std::string_view type, bool bubbles = false, std::any data = {})
        : type_(type), bubbles_(bubbles), data_(std::move(data)) {}
    virtual ~Event() = default;

    std::string_view type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    /// Throws `std::bad_any_cast` unless the data is exactly a `T`.
    template <class T>
    const T& data() const {
        return std::any_cast<const T&>(data_);
    }

    /// Where the dispatch started.
    EventDispatcher* target() const { return target_; }
    /// The target if it is a `T`, else null.
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(target_);
    }

    /// The event bubbles no further.
    void stopPropagation() { isStopped_ = true; }

private:
    friend class EventDispatcher;

    std::string_view type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    bool isStopped_ = false;
};

/// Goes to the stage. Letters and digits have the codes of their capitals: 'A', '0'.
class KeyboardEvent final : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    static constexpr int ENTER = 13, ESCAPE = 27, SPACE = 32, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40;
    static constexpr int EQUAL = 187, MINUS = 189;

    KeyboardEvent(std::string_view type, int keyCode) : Event(type), keyCode_(keyCode) {}
    int keyCode() const { return keyCode_; }

private:
    int keyCode_;
};

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

/// A finger, or the mouse. From `Began` to `Ended` it stays with the object that it began on.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Point global;  ///< on the stage
    std::shared_ptr<DisplayObject> target;
    /// It ended because the program lost the input, not because the user let go.
    bool isCancelled = false;

    Point getLocation(const DisplayObject& space) const;
    /// Whether the target is `object` or lies inside it.
    bool isTouching(const DisplayObject& object) const;
};

/// Bubbles from the touched object. An object that the mouse leaves gets one without a touch on it.
class TouchEvent final : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(std::vector<Touch> touches) : Event(TOUCH, true), touches_(std::move(touches)) {}

    /// The touch that changed comes first; other fingers that are down follow as `Stationary`.
    const std::vector<Touch>& touches() const { return touches_; }
    /// The first touch on `object` or inside it; null if there is none.
    const Touch* getTouch(const DisplayObject& object) const;
    const Touch* getTouch(const DisplayObject& object, TouchPhase phase) const;

private:
    std::vector<Touch> touches_;
};

}  // namespace platform
