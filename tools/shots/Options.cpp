/*
 * Turns the words of the command line into the settings that the rest of the tool reads. The
 * constructor walks the words once, checks numbers against the ranges below, and refuses what it
 * does not know. Scale, frames and time stay empty unless given, so that each kind of picture can
 * choose its own default. `wants` later applies the patterns to names.
 */
#include "shots/Options.h"

#include <algorithm>

#include "bake/base/Text.h"
#include "platform/system/CommandLine.h"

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

namespace {

// Smaller, a stage is a few pixels wide; larger, a page shows a few pixels of the art.
constexpr platform::Range<double> SCALES{0.01, 100};
/// Of one animation: more would fill pages with pictures that hardly differ.
constexpr platform::Range<int> FRAMES{1, 100};
/// s; longer than any movie or mission.
constexpr platform::Range<double> TIMES{0, 3600};
constexpr platform::Range<std::uint32_t> COLOURS{0, 0xFFFFFF};

}  // namespace

// Options and plain words may come in any order, and a repeated option overrides the earlier one.
Options::Options(const std::vector<std::string>& arguments) {
    using platform::readNumber;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& option = arguments[i];
        // A function rather than a value, so that the next word is taken just by those options
        // that need one. After `--plain` the next word is still read on its own.
        const auto value = [&] { return platform::valueAfter(arguments, i); };
        if (option == "-o") {
            output = value();
        } else if (option == "--scale") {
            scale = readNumber<double>(value(), option, SCALES);
        } else if (option == "--frames") {
            frames = readNumber<int>(value(), option, FRAMES);
        } else if (option == "--time") {
            time = readNumber<double>(value(), option, TIMES);
        } else if (option == "--skin") {
            skin = value();
        } else if (option == "--back") {
            // Read in base 16, so `202030` means 0x202030.
            background = readNumber<std::uint32_t>(value(), option, COLOURS, 16);
        } else if (option == "--plain") {
            hasGuides = false;
        } else if (option.starts_with('-')) {
            throw platform::Refusal::unknownOption(option);
        } else if (source.empty()) {
            // The first plain word is the source and those after it are patterns, so a source must
            // come before any pattern.
            source = option;
        } else {
            patterns.push_back(option);
        }
    }
    if (source.empty()) throw platform::Refusal("name a source");
}

bool Options::wants(const std::string& name) const {
    return patterns.empty() ||
           std::ranges::any_of(patterns, [&](auto& pattern) { return bake::matches(pattern, name); });
}

}  // namespace shots
