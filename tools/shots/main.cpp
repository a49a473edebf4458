// Draws sources of the content folder as the game would: see docs/content.md.

#include "platform/system/CommandLine.h"
#include "platform/system/Console.h"
#include "platform/system/Engine.h"
#include "platform/system/StandardStreams.h"
#include "platform/system/Window.h"
#include "shots/Studio.h"

namespace {

// Runs one shoot from options to exit status: the studio fills the sheet, problems go to stderr,
// and the paths of the written files go to stdout. An exception from the shoot is held back until
// the problems are printed, then thrown on.
int shoot(const shots::Options& options) {
    using shots::ContactSheet;
    platform::Console::redirect([](std::string_view) {});
    platform::Window window({.width = ContactSheet::WIDTH, .height = ContactSheet::HEIGHT, .offscreen = true});
    platform::Engine engine(ContactSheet::WIDTH, ContactSheet::HEIGHT);

    // Declared before the studio, which keeps a reference to it and so must be destroyed first.
    ContactSheet sheet(options);
    shots::Studio studio(options, sheet);
    std::string failure;
    try {
        studio.shoot();
    } catch (const std::exception& error) {
        failure = error.what();  // most likely the sequel of a mistake in a source, so those come first
    }
    for (const auto& message : studio.problems().messages()) platform::StandardStreams::writeLine(stderr, message);
    // Thrown before the sheet is written, so a shoot that failed midway leaves no files from it.
    if (!failure.empty()) throw std::runtime_error(failure);

    const auto files = sheet.write();
    if (files.empty()) throw std::runtime_error("there is nothing to show");
    for (const auto& file : files) platform::StandardStreams::writeLine(stdout, file.string());
    // Problems that stopped nothing still give 1, though the sheet has been written and its paths
    // listed.
    return studio.problems().messages().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return platform::CommandLine("shots", shots::Options::USAGE)
        .run(argc, argv, [](const std::vector<std::string>& arguments) { return shoot(shots::Options(arguments)); });
}
