#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class DisplayObject;
}

namespace korvath {

/// One achievement. Once unlocked it stays so.
class Achievement {
public:
    /// Throws the UI library's error when it has no icon for this id.
    explicit Achievement(std::string_view achievementId);

    /// A new display object at each call, so whoever shows it owns it and may dispose it.
    std::shared_ptr<platform::DisplayObject> icon() const;

    std::string id;
    std::string name;  ///< text id of the title
    std::string desc;  ///< text id of the description
    bool unlocked = false;
};

}  // namespace korvath
