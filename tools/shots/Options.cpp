#include "shots/Options.h"

#include <algorithm>

#include "bake/base/Text.h"

namespace shots {

const char* const Options::USAGE = R"(Usage: shots SOURCE [PATTERN...] [OPTION...]

Bakes a file or a folder of the content and draws it with the game's own code. Patterns choose symbols, rigs or
animations. What does not fit on one sheet goes on to shot-2.png and so on.

  -o FILE       where to write; shot.png if not given
  --scale S     how large to draw
  --frames N    so many frames of each animation, side by side
  --time T      movies T seconds in; a mission as the stage shows it then, its monsters still where they enter
  --skin NAME   rigs in this skin
  --back RGB    the background, such as 202030
  --plain       without the marks at the origins and the outlines of text boxes
)";

Options::Options(const std::vector<std::string>& arguments) {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const auto option = *argument;
        const auto value = [&] {
            if (++argument == arguments.end()) throw std::invalid_argument(option);
            return *argument;
        };
        if (option == "-o") {
            output = value();
        } else if (option == "--scale") {
            scale = std::stod(value());
        } else if (option == "--frames") {
            frames = std::max(std::stoi(value()), 1);
        } else if (option == "--time") {
            time = std::max(std::stod(value()), 0.0);
        } else if (option == "--skin") {
            skin = value();
        } else if (option == "--back") {
            background = std::stoul(value(), nullptr, 16);
        } else if (option == "--plain") {
            hasGuides = false;
        } else if (option.starts_with('-')) {
            throw std::invalid_argument(option);
        } else if (source.empty()) {
            source = option;
        } else {
            patterns.push_back(option);
        }
    }
    if (source.empty() || scale.value_or(1) <= 0) throw std::invalid_argument("no source");
}

bool Options::wants(const std::string& name) const {
    return patterns.empty() ||
           std::ranges::any_of(patterns, [&](auto& pattern) { return bake::matches(pattern, name); });
}

}  // namespace shots
