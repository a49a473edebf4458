// Measures the whole game without a display, and prints one "name value" line for each figure.
// "korvath-bench frames" takes only that measurement, which suits a profiler; the others are "startup" and "soak".

#include "bench/Measure.h"
#include "platform/system/CommandLine.h"

int main(int argc, char** argv) {
    using namespace korvath::bench;
    return platform::CommandLine("korvath-bench", "Usage: korvath-bench [startup|soak|frames]")
        .run(argc, argv, [](const std::vector<std::string>& arguments) {
            platform::refuseOptions(arguments);
            if (arguments.size() > 1) throw platform::Refusal("one measurement or all of them");
            // Start-up comes first: it forks, which is only safe while there are no threads. The soak comes next,
            // since what the frames leave behind would be freed in the middle of it and hide a leak.
            const std::pair<std::string_view, void (*)()> measurements[] = {
                {"startup", measureStartUp}, {"soak", measureSoak}, {"frames", measureFrames}};
            bool hasMeasured = false;
            for (const auto& [name, measure] : measurements) {
                if (!arguments.empty() && name != arguments.front()) continue;
                measure();
                hasMeasured = true;
            }
            if (!hasMeasured) throw platform::Refusal("no measurement is named " + arguments.front());
            return 0;
        });
}
