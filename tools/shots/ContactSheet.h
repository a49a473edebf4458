#pragma once

#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "shots/Options.h"

namespace shots {

/// Sets captioned displays in rows, as text is set, and draws them onto as many pages as that takes.
class ContactSheet {
public:
    /// The stage of the engine that draws it must be this large.
    static constexpr int WIDTH = 1440;
    static constexpr int HEIGHT = 1000;

    explicit ContactSheet(const Options& options) : options_(options) {}

    /// Shows `area` of the display's parent space at `scale`, or smaller if a page is too small for that.
    void add(platform::DisplayObjectPtr display, const platform::Rectangle& area, double scale,
             const std::string& caption);
    void endRow();

    /// Gives the names of the files.
    std::vector<std::filesystem::path> write();

private:
    const Options& options_;
    std::vector<platform::SpritePtr> pages_;
    platform::SpritePtr row_ = std::make_shared<platform::Sprite>();
    double x_ = 0;
    double y_ = 0;
};

/// A line of small white text.
platform::DisplayObjectPtr labelOf(const std::string& text, double size);

}  // namespace shots
