// Measures the whole game without a display, and prints one "name value" line for each figure.

#include "Measure.h"

int main() try {
    using namespace korvath::bench;
    measureStartUp();  // first: it forks, which is only safe while there are no threads
    measureFrames();
    measureSoak();
} catch (const std::exception& error) {
    fmt::print(stderr, "korvath-bench: {}\n", error.what());
    return 1;
}
