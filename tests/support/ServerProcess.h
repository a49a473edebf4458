#pragma once

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvath::test {

/// The real korvath-server, listening on a free port.
class ServerProcess {
public:
    /// The signals `ignored` are ignored from the start, as nohup or a script's `&` starts a program.
    explicit ServerProcess(const std::filesystem::path& database, std::initializer_list<int> ignored = {}) {
        std::array<int, 2> output{};
        if (pipe(output.data()) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("Cannot start the server");
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (const int signal : ignored) std::signal(signal, SIG_IGN);
            dup2(output[1], STDOUT_FILENO);
            execl(SERVER_PROGRAM, SERVER_PROGRAM, "--port", "0", "--db", database.c_str(), nullptr);
            _exit(1);
        }

        close(output[1]);
        std::string line;
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
        close(output[0]);
        url_ = line.substr(line.find("http://"));
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    ~ServerProcess() {
        if (pid_ > 0) stop(SIGKILL);
    }

    const std::string& url() const { return url_; }

    /// Returns the status that the process ended with.
    int stop(int signal) {
        int status = 0;
        kill(pid_, signal);
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return status;
    }

    /// Sends a signal that does not end it, such as SIGSTOP or SIGCONT.
    void signal(int signal) const { kill(pid_, signal); }

    /// The status that the process ended with, or nothing if it outlasted `patience` and had to be killed.
    std::optional<int> stopWithin(int signal, std::chrono::milliseconds patience) {
        kill(pid_, signal);
        const auto deadline = std::chrono::steady_clock::now() + patience;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                stop(SIGKILL);
                return std::nullopt;
            }
            usleep(10'000);
        }
        pid_ = 0;
        return status;
    }

private:
    pid_t pid_ = 0;
    std::string url_;
};

}  // namespace korvath::test
