/*
 * Starts a program in a forked child and follows it until it ends. The parent returns from the
 * constructor at once, while the child sets up its streams, folder and network limit before it
 * becomes the program. Everything that waits for or signals the child first goes through `status`,
 * which collects the exit status once and remembers it.
 */
#include "support/Process.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvath::test {

namespace {

using namespace std::chrono_literals;

constexpr int CANNOT_RUN = 127;

/// The game must not find a developer's own server and post its scores there. Local sockets, as to the display, work.
bool forbidNetwork() {
    // The jumps count instructions to skip. Any call but `socket` skips three, to the final allow.
    // For `socket` the first argument is loaded: AF_UNIX skips one, also to the allow, and any
    // other family falls through to the EAFNOSUPPORT error.
    sock_filter rules[]{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 3),
                        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),
                        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_UNIX, 1, 0),
                        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAFNOSUPPORT),
                        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW)};
    const sock_fprog filter{std::size(rules), rules};
    // Without the no-new-privileges flag, an unprivileged process may not install a filter. The
    // filter stays in force across `execvp`.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

void redirect(int stream, Process::Stream given, const std::filesystem::path& file) {
    switch (given) {
        case Process::Stream::File:
            dup2(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), stream);
            return;
        case Process::Stream::Closed: close(stream); return;
        case Process::Stream::FullDisk: dup2(open("/dev/full", O_WRONLY | O_CLOEXEC), stream); return;
        case Process::Stream::PipeWithoutReader: {
            std::array<int, 2> ends{};
            if (pipe2(ends.data(), O_CLOEXEC) != 0) return;
            // With the only read end closed, writing to the pipe raises SIGPIPE, or fails with
            // EPIPE if that is ignored.
            close(ends[0]);
            dup2(ends[1], stream);
            return;
        }
    }
}

}  // namespace

bool eventually(const std::function<bool()>& isDone, std::chrono::milliseconds patience,
                std::chrono::milliseconds step) {
    for (const auto deadline = std::chrono::steady_clock::now() + patience; !isDone();
         std::this_thread::sleep_for(step)) {
        // The deadline is looked at only after `isDone` has failed, so even a patience of zero
        // gets one check.
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

Process::Process(const std::vector<std::string>& command, const std::filesystem::path& folder, Stream output,
                 Stream errors, const std::filesystem::path& workingFolder, Network network) {
    // Shared by all processes, so the third one started writes 3.out and 3.err, even in the same
    // folder.
    static int started = 0;
    outputFile_ = folder / (std::to_string(++started) + ".out");
    errorFile_ = folder / (std::to_string(started) + ".err");

    std::vector<char*> words;
    for (const auto& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("Cannot start " + command.front());
    if (pid_ > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    redirect(STDOUT_FILENO, output, outputFile_);
    redirect(STDERR_FILENO, errors, errorFile_);
    if ((workingFolder.empty() || chdir(workingFolder.c_str()) == 0) && (network == Network::Open || forbidNetwork())) {
        execvp(words.front(), words.data());
    }
    perror(words.front());
    // Reached only if a step of the set-up or `execvp` failed. `_exit` skips the exit handlers and
    // buffered output copied from the parent.
    _exit(CANNOT_RUN);
}

Process::~Process() {
    if (status()) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

std::string Process::output() const {
    return contentsOf(outputFile_);
}

std::string Process::errors() const {
    return contentsOf(errorFile_);
}

std::optional<int> Process::status() {
    // `waitpid` can collect a child only once, hence the stored result. An exit with 3 gives 3; a
    // death by SIGKILL gives 128 + 9 = 137.
    if (int how = 0; !status_ && waitpid(pid_, &how, WNOHANG) == pid_) {
        status_ = WIFEXITED(how) ? WEXITSTATUS(how) : KILLED_BY_SIGNAL + WTERMSIG(how);
    }
    return status_;
}

std::optional<int> Process::waitForEnd() {
    eventually([this] { return status().has_value(); });
    return status_;
}

std::optional<int> Process::close() {
    // Once collected, the process number may belong to another program, so it must not be
    // signalled.
    if (!status()) ::kill(pid_, SIGTERM);
    return waitForEnd();
}

std::optional<int> Process::kill() {
    if (!status()) ::kill(pid_, SIGKILL);
    return waitForEnd();
}

}  // namespace korvath::test
