// Measures the whole game without a display, and prints one "name value" line for each figure.
// "korvath-bench frames" takes only that measurement, which suits a profiler; the others are "startup" and "soak".

#include <ranges>

#include "bench/Measure.h"
#include "platform/system/CommandLine.h"

int main(int argc, char** argv) {
    using namespace korvath::bench;
    constexpr auto USAGE = R"(Usage: korvath-bench [MEASUREMENT]
Takes every measurement, or only MEASUREMENT: startup, soak or frames.)";
    return platform::CommandLine("korvath-bench", USAGE).run(argc, argv, [](const std::vector<std::string>& arguments) {
        platform::refuseOptions(arguments);
        if (arguments.size() > 1) throw platform::Refusal("one measurement or all of them");
        // Start-up comes first: it forks, which is only safe while no other thread is at work. The soak comes next,
        // since what the frames leave behind would be freed in the middle of it and hide a leak.
        const std::pair<std::string_view, void (*)()> measurements[] = {
            {"startup", measureStartUp}, {"soak", measureSoak}, {"frames", measureFrames}};
        if (!arguments.empty()) {
            const auto names = measurements | std::views::keys;
            platform::readName(arguments.front(), "MEASUREMENT", {names.begin(), names.end()});
        }
        for (const auto& [name, measure] : measurements) {
            if (arguments.empty() || name == arguments.front()) measure();
        }
        return 0;
    });
}
