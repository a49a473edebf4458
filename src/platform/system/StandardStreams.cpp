#include "platform/system/StandardStreams.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

void nothing(int /*signal*/) {}

/// The first error of each stream that has lost a write. Lines come from any thread, a server's above all.
class Losses {
public:
    void note(std::FILE* stream, int error) {
        const std::scoped_lock lock(mutex_);
        errors_.try_emplace(stream, error != 0 ? error : EIO);
    }

    int of(std::FILE* stream) {
        const std::scoped_lock lock(mutex_);
        const auto found = errors_.find(stream);
        return found == errors_.end() ? 0 : found->second;
    }

private:
    std::mutex mutex_;
    std::map<std::FILE*, int> errors_;
};

Losses& losses() {
    static Losses losses;
    return losses;
}

/// Set by `guard` alone, before there are threads.
std::array<bool, STDERR_FILENO + 1> closedAtStart{};

}  // namespace

void StandardStreams::guard() {
    // Each takes the lowest free number, which is its own once those before it are open.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        closedAtStart[stream] = true;
        open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }

    // A handler rather than ignoring the signal: an ignored signal stays ignored in the programs that this one
    // starts, which expect it as usual, whereas a handler goes with the start of another program.
    struct sigaction handling {};
    handling.sa_handler = nothing;
    handling.sa_flags = SA_RESTART;
    sigemptyset(&handling.sa_mask);
    sigaction(SIGPIPE, &handling, nullptr);
}

bool StandardStreams::wasClosed(std::FILE* stream) {
    const int number = fileno(stream);
    return number >= 0 && static_cast<std::size_t>(number) < closedAtStart.size() && closedAtStart[number];
}

void StandardStreams::write(std::FILE* stream, std::string_view text) {
    if (wasClosed(stream)) return losses().note(stream, EBADF);
    std::optional<int> error;
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) error = errno;
    if (std::fflush(stream) != 0 && !error) error = errno;
    if (error) losses().note(stream, *error);
    std::clearerr(stream);  // a later line may go through, as on a disk that has room again
}

void StandardStreams::writeLine(std::FILE* stream, std::string_view line) {
    write(stream, std::string(line) + '\n');
}

int StandardStreams::lostWrite(std::FILE* stream) {
    return losses().of(stream);
}

}  // namespace platform
