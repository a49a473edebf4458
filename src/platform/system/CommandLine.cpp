/*
 * Wraps a program's main function: run() guards the streams, gathers the arguments, and turns a
 * return or an exception into an exit status. The free functions check arguments and throw a
 * Refusal for a bad one. They belong inside the function handed to run(), which catches the
 * Refusal and prints it with the usage.
 */
#include "platform/system/CommandLine.h"

#include <algorithm>
#include <system_error>

#include "platform/system/StandardStreams.h"

namespace platform {

Refusal Refusal::unknownOption(std::string_view word) {
    return Refusal("unknown option " + std::string(word));
}

Refusal Refusal::notANumber(std::string_view text, std::string_view what) {
    return Refusal("not a number for " + std::string(what) + ": \"" + std::string(text) + '"');
}

Refusal Refusal::outOfRange(std::string_view what, std::string_view least, std::string_view most) {
    return Refusal(std::string(what) + " takes a number from " + std::string(least) + " to " + std::string(most));
}

CommandLine::CommandLine(std::string_view name, std::string_view usage, Output output)
    : name_(name), usage_(usage), output_(output) {
    // The usage goes out through write() rather than writeLine(), so the text has to carry its own
    // line end.
    if (!usage_.ends_with('\n')) usage_ += '\n';
}

int CommandLine::run(int argc, char** argv, const Main& main) const {
    StandardStreams::guard();
    // Leaves out the program's name, so argc must be at least 1.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool isHelp = std::ranges::find(arguments, "--help") != arguments.end();
    int status = 0;
    if (isHelp) {
        StandardStreams::write(stdout, usage_);
    } else {
        try {
            status = main(arguments);
        } catch (const Refusal& refusal) {
            // Caught ahead of std::exception, its base, whose handler would otherwise take it and
            // end with 1 and no usage.
            StandardStreams::write(stderr, name_ + ": " + refusal.what() + '\n' + usage_);
            status = 2;
        } catch (const std::exception& error) {
            StandardStreams::writeLine(stderr, name_ + ": " + error.what());
            status = 1;
        }
    }

    // A log whose output was closed from the start was not wanted, even its usage, whereas results were.
    const bool isResult = output_ == Output::Result || (isHelp && !StandardStreams::wasClosed(stdout));
    // Asked only after the last write to standard output, so that it covers the usage and whatever
    // `main` printed.
    const int lost = StandardStreams::lostWrite(stdout);
    if (lost == 0 || !isResult) return status;
    const auto* const what = isHelp ? ": its usage could not be written: " : ": its results could not be written: ";
    StandardStreams::writeLine(stderr, name_ + what + std::generic_category().message(lost));
    // A failure keeps its own status: the 2 of a Refusal stays 2, while 0 becomes 1.
    return status != 0 ? status : 1;
}

void refuseOptions(const std::vector<std::string>& arguments) {
    // Stricter than isOption(): "-5" is refused here, though isOption() takes it for a number.
    const auto option = std::ranges::find_if(arguments, [](const std::string& word) { return word.starts_with('-'); });
    if (option != arguments.end()) throw Refusal::unknownOption(*option);
}

const std::string& valueAfter(const std::vector<std::string>& arguments, std::size_t& index) {
    if (index + 1 >= arguments.size()) throw Refusal(arguments.at(index) + " needs a value");
    // With {"--level", "3"} and an index of 0, this returns "3" and leaves the index at 1, so a
    // caller's loop steps past the value. The reference points into `arguments`, which must
    // outlive it.
    return arguments[++index];
}

std::string readName(std::string_view text, std::string_view what, const std::vector<std::string_view>& names) {
    if (std::ranges::find(names, text) != names.end()) return std::string(text);
    std::string refusal = std::string(what) + " takes one of ";
    // With no names the loop is skipped, and with it back(), which needs a name to be there.
    for (const auto& name : names) refusal.append(name).append(name == names.back() ? "" : ", ");
    throw Refusal(refusal);
}

bool isOption(std::string_view word) {
    double number = 0;
    const auto read = std::from_chars(word.data(), word.data() + word.size(), number);
    // A number too large or too small still counts as one: "-1e999" is read to its end. "-5x"
    // stops before the x, so it is an option.
    const bool isNumber = read.ptr == word.data() + word.size() && read.ec != std::errc::invalid_argument;
    return word.starts_with('-') && !isNumber;
}

}  // namespace platform
