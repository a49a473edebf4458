// Measures the whole game without a display, and prints one "name value" line for each figure.
// "korvath-bench frames" takes only that measurement, which suits a profiler; the others are "startup" and "soak".

#include "bench/Measure.h"
#include "platform/system/StandardStreams.h"

int main(int argc, char** argv) try {
    platform::StandardStreams::guard();
    using namespace korvath::bench;
    // Start-up comes first: it forks, which is only safe while there are no threads. The soak comes next, since
    // what the frames leave behind would be freed in the middle of it and hide a leak.
    const std::pair<std::string_view, void (*)()> measurements[] = {
        {"startup", measureStartUp}, {"soak", measureSoak}, {"frames", measureFrames}};
    bool hasMeasured = false;
    for (const auto& [name, measure] : measurements) {
        if (argc > 1 && name != argv[1]) continue;
        measure();
        hasMeasured = true;
    }
    if (!hasMeasured) throw std::invalid_argument("Usage: korvath-bench [startup|soak|frames]");
} catch (const std::exception& error) {
    platform::StandardStreams::writeLine(stderr, fmt::format("korvath-bench: {}", error.what()));
    return 1;
}
