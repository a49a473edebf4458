#pragma once

#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/Vars.h"
#include "platform/display/Sprite.h"

namespace korvath {

class Label;
class Tracer;

/// The debug overlay: a translucent panel with captioned values, thumbnails and a log pane.
///
/// Without `Vars::DEBUG_ENABLED` values and log lines are dropped at once, so they may be given every frame.
class Debug final : public platform::Sprite {
public:
    Debug();

    /// Shows `value` under the caption `labelId`. Null while debugging is off.
    template <class Value>
    std::shared_ptr<Label> labeltext(const Value& value, const std::string& labelId = "DEF") {
        return Vars::DEBUG_ENABLED ? showLabel(fmt::to_string(value), labelId) : nullptr;
    }

    /// Logs one line: each value and a blank.
    template <class... Values>
    void _trace(const Values&... values) {
        if (Vars::DEBUG_ENABLED) showLine((std::string() + ... + (textOf(values) + ' ')));
    }

    /// Adds `object` to the column of thumbnails.
    void addDO(platform::DisplayObjectPtr object);

private:
    static std::string textOf(std::nullptr_t) { return "null"; }
    static std::string textOf(const auto& value) { return fmt::to_string(value); }

    std::shared_ptr<Label> showLabel(std::string text, const std::string& labelId);
    void showLine(const std::string& line);
    void comeToFront();

    platform::SpritePtr labelSpr_;
    platform::SpritePtr doSpr_;
    std::shared_ptr<Tracer> tracer_;
};

}  // namespace korvath
