#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

/// Arguments that a program cannot take. The message says what is wrong and names the argument.
class Refusal : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;

    /// For a word that the program takes for an option, since it begins with "-", and that is none of its own.
    static Refusal unknownOption(std::string_view word);
    /// For `text` given as `what`, such as "--level" or "FIRST", which is a number.
    static Refusal notANumber(std::string_view text, std::string_view what);
};

/// A program that is run from a shell or a script, rather than by a player: it shows its usage for --help, refuses
/// arguments that it cannot take, and fails when it cannot tell its result.
class CommandLine {
public:
    enum class Output {
        /// Such as figures or the names of the files that it wrote: a line that could not be written fails it.
        Result,
        /// As a server's: its lines may be lost, unlike its work. Only the usage that it shows is then a result.
        Log
    };
    using Main = std::function<int(const std::vector<std::string>& arguments)>;

    /// `usage` begins with "Usage: " and `name`.
    CommandLine(std::string_view name, std::string_view usage, Output output = Output::Result);

    /// What main() returns. Guards the standard streams first, then prints the usage on standard output if any
    /// argument is "--help" and otherwise runs `main` with the arguments. A `Refusal` from it ends the program with 2,
    /// after the reason and the usage on standard error, and any other exception with 1, after its message. If a
    /// result was lost, as on a full disk or in a pipe whose reader has gone, the program says so on standard error
    /// and ends with 1 unless it was to end with another failure.
    int run(int argc, char** argv, const Main& main) const;

private:
    std::string name_;
    std::string usage_;
    Output output_;
};

/// Refuses any argument that begins with "-", for a program that has no options.
void refuseOptions(const std::vector<std::string>& arguments);

/// The argument after the option at `index`, which is moved on to it; refuses the option if it is the last.
const std::string& valueAfter(const std::vector<std::string>& arguments, std::size_t& index);

/// The whole of `text` as a number, read in `base` if it is an integer; refuses it otherwise, or if it is infinite.
template <typename Number>
Number readNumber(std::string_view text, std::string_view what, int base = 10) {
    Number number{};
    const char* const end = text.data() + text.size();
    std::from_chars_result read{};
    if constexpr (std::is_floating_point_v<Number>) {
        read = std::from_chars(text.data(), end, number);
        if (!std::isfinite(number)) read.ec = std::errc::result_out_of_range;
    } else {
        read = std::from_chars(text.data(), end, number, base);
    }
    if (read.ec != std::errc() || read.ptr != end) throw Refusal::notANumber(text, what);
    return number;
}

}  // namespace platform
