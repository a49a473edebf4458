#pragma once

#include <cstdio>
#include <string_view>

namespace platform {

/// Standard input, output and error as a program finds them, whoever started it and however: a launcher may close
/// them, or give the program a pipe whose reader goes away.
class StandardStreams {
public:
    /// Opens on /dev/null each of the three that is closed, so that the next file that the program opens cannot take
    /// its number and receive its lines, and keeps a write to a pipe that nobody reads from ending the program: the
    /// write fails instead. To be called first in main(), before anything opens a file or starts a thread.
    static void guard();
    /// Whether `guard` found the stream closed, as a shell's ">&-" leaves it.
    static bool wasClosed(std::FILE* stream);

    /// Writes `text` at once, and drops what cannot be written: a log does without it, whereas a program whose output
    /// is its result asks `lostWrite` before it ends.
    static void write(std::FILE* stream, std::string_view text);
    /// Writes `line` and a line break, as `write` does.
    static void writeLine(std::FILE* stream, std::string_view line);

    /// 0 if all that `write` was given for `stream` went through, or else the error number of the first write that
    /// did not, even if later ones did. Text for a stream that was closed goes nowhere, as if it were written to a
    /// closed file: EBADF.
    static int lostWrite(std::FILE* stream);
};

}  // namespace platform
