#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace korvath::test {

/// Only a test that fails ever waits this long, so it can afford to be generous to a busy machine.
inline constexpr std::chrono::seconds PATIENCE{120};

/// Polls in real time, every `step`. False if `isDone` still does not hold after `patience`.
bool eventually(const std::function<bool()>& isDone, std::chrono::milliseconds patience = PATIENCE,
                std::chrono::milliseconds step = std::chrono::milliseconds(20));

/// Another program, which has no network unless it is given one, and does not outlive this object or this process.
class Process {
public:
    /// What the program is given for its standard output or error.
    enum class Stream {
        File,
        Closed,
        /// As when the program's output goes through a pipe to another program that has ended.
        PipeWithoutReader,
        /// As on a disk that has no room left.
        FullDisk
    };

    /// Whether the program may open a connection, as one does that tests a server on this machine.
    enum class Network { None, Open };

    /// The program inherits the environment, and the working folder unless it is given one. What it prints to a
    /// `Stream::File` is kept in `folder`.
    Process(const std::vector<std::string>& command, const std::filesystem::path& folder, Stream output = Stream::File,
            Stream errors = Stream::File, const std::filesystem::path& workingFolder = {},
            Network network = Network::None);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t pid() const { return pid_; }
    std::string output() const;
    std::string errors() const;

    /// What a shell adds to the number of the signal that ended a program, to give its status.
    static constexpr int KILLED_BY_SIGNAL = 128;

    /// The exit status once it has ended, as a shell gives it: 128 and the signal's number if one killed it.
    std::optional<int> status();
    /// Nothing if it does not end.
    std::optional<int> waitForEnd();
    /// Asks it to end, as logging out does, and waits for that.
    std::optional<int> close();
    /// Ends it at once, as a crash does, and waits for that.
    std::optional<int> kill();

private:
    std::filesystem::path outputFile_;
    std::filesystem::path errorFile_;
    pid_t pid_ = 0;
    std::optional<int> status_;
};

/// Empty if there is no such file.
std::string contentsOf(const std::filesystem::path& file);

}  // namespace korvath::test
