#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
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
    /// For a number given as `what` that is not from `least` to `most`.
    static Refusal outOfRange(std::string_view what, std::string_view least, std::string_view most);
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
    /// result was lost, as on a full disk, in a pipe whose reader has gone or on a standard output that was closed, the
    /// program says so on standard error and ends with 1 unless it was to end with another failure. A program whose
    /// output is a log takes a closed standard output as one that it was meant not to have.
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

/// The numbers from `least` to `most`, both included, that an argument may be.
template <typename Number>
struct Range {
    Number least;
    Number most;

    bool contains(Number number) const { return number >= least && number <= most; }
};

/// The shortest text that reads as `number`, in `base` if it is an integer, with capital digits.
template <typename Number>
std::string spellNumber(Number number, int base = 10) {
    char text[72];  // room for the 64 binary digits of the largest integer, and for any floating-point number
    if constexpr (std::is_floating_point_v<Number>) {
        return {std::begin(text), std::to_chars(std::begin(text), std::end(text), number).ptr};
    } else {
        std::string spelt(std::begin(text), std::to_chars(std::begin(text), std::end(text), number, base).ptr);
        std::ranges::transform(spelt, spelt.begin(),
                               [](char c) { return std::toupper(static_cast<unsigned char>(c)); });
        return spelt;
    }
}

/// The whole of `text` as a number within `range`, read in `base` if it is an integer. Refuses it, saying what
/// `range` is, if it is outside, too large for `Number` or infinite, and otherwise if it is no number at all.
template <typename Number>
Number readNumber(std::string_view text, std::string_view what, Range<Number> range, int base = 10) {
    const auto outOfRange = [&] {
        return Refusal::outOfRange(what, spellNumber(range.least, base), spellNumber(range.most, base));
    };
    Number number{};
    const char* const end = text.data() + text.size();
    std::from_chars_result read{};
    if constexpr (std::is_floating_point_v<Number>) {
        read = std::from_chars(text.data(), end, number);
        if (read.ec == std::errc() && !std::isfinite(number)) read.ec = std::errc::result_out_of_range;
    } else {
        // A negative number is out of an unsigned range rather than no number.
        const bool isNegative = std::is_unsigned_v<Number> && text.starts_with('-');
        read = std::from_chars(text.data() + (isNegative ? 1 : 0), end, number, base);
        if (isNegative && read.ec == std::errc() && read.ptr == end) throw outOfRange();
    }
    if (read.ec == std::errc::result_out_of_range && read.ptr == end) throw outOfRange();
    if (read.ec != std::errc() || read.ptr != end) throw Refusal::notANumber(text, what);
    if (!range.contains(number)) throw outOfRange();
    return number;
}

/// Reads `word` into `bounds` as the FIRST and then the LAST of a command line such as "FIRST [LAST]", each within
/// `range`. Refuses a third number, and a LAST that comes before FIRST.
template <typename Number>
void readFirstOrLast(std::vector<Number>& bounds, std::string_view word, Range<Number> range) {
    if (bounds.size() == 2) throw Refusal("unexpected argument " + std::string(word));
    bounds.push_back(readNumber<Number>(word, bounds.empty() ? "FIRST" : "LAST", range));
    if (bounds.back() < bounds.front()) throw Refusal("LAST comes before FIRST");
}

/// `text` if it is one of `names`; refuses it otherwise, saying what they are.
std::string readName(std::string_view text, std::string_view what, const std::vector<std::string_view>& names);

/// Whether a word is an option: it begins with "-" and is no number, since a negative number is a value that its
/// range refuses.
bool isOption(std::string_view word);

}  // namespace platform
