#include "platform/system/ErrorBox.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <SDL.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/Console.h"
#include "platform/system/MessageWindow.h"
#include "platform/system/Window.h"

extern char** environ;

namespace platform {

namespace {

/// The first argument of the run that shows the box. No player has a reason to type it.
constexpr std::string_view MODE = "--show-error-box";
/// The program, the mode, the number of the process that waits for the box, the title and the message.
constexpr int ARGUMENT_COUNT = 5;
/// The file of the running program, even once it has been replaced or deleted.
constexpr const char* OWN_PROGRAM = "/proc/self/exe";

/// Without one, SDL would settle on a driver that shows nothing.
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* display = std::getenv(name); display && *display) return true;
    }
    return false;
}

std::optional<pid_t> processNumber(std::string_view text) {
    pid_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number <= 0) return std::nullopt;
    return number;
}

/// Calls `call` again for as long as a signal interrupts it.
template <class SystemCall>
void uninterrupted(SystemCall call) {
    while (call() < 0 && errno == EINTR) {
    }
}

void reportThatItCannotBeShown(std::string_view why) {
    Console::error(std::string("The message cannot be shown. ") + std::string(why));
}

/// The desktop's own box where it has one, or else ours.
void showBox(const char* title, const char* message) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return reportThatItCannotBeShown(SDL_GetError());
    try {
        // SDL settles on a driver that shows nothing when it cannot reach the display that is set.
        if (Window::isVideoInvisible()) {
            reportThatItCannotBeShown("The display cannot be reached");
        } else if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message, nullptr) != 0) {
            showMessageWindow(title, message);
        }
    } catch (const std::exception& error) {
        reportThatItCannotBeShown(error.what());
    }
    SDL_Quit();
}

/// A process of its own, started as the program is, with nothing open but the standard streams.
std::optional<pid_t> startBox(const std::string& title, const std::string& message) {
    std::error_code unknown;
    std::string program = std::filesystem::read_symlink(OWN_PROGRAM, unknown).string();
    if (program.empty()) program = OWN_PROGRAM;
    const std::string waiting = std::to_string(getpid());
    std::string mode(MODE);
    std::array<char*, ARGUMENT_COUNT + 1> arguments{program.data(),
                                                    mode.data(),
                                                    const_cast<char*>(waiting.c_str()),
                                                    const_cast<char*>(title.c_str()),
                                                    const_cast<char*>(message.c_str()),
                                                    nullptr};

    // The box and all that it starts form a group, which it can end as one.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    pid_t box = 0;
    const int error = posix_spawn(&box, OWN_PROGRAM, &files, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        reportThatItCannotBeShown(std::strerror(error));
        return std::nullopt;
    }
    return box;
}

}  // namespace

void ErrorBox::show(const std::string& title, const std::string& message) {
    if (!hasDisplay()) return;
    const auto box = startBox(title, message);
    if (!box) return;
    // However the box ends, even if the display kills it, the caller goes on, and what the box started goes with
    // it: SDL draws its own box in a process of its own. The box is reaped last, so that its number cannot pass to
    // another process before its group has been ended.
    siginfo_t ending{};
    uninterrupted([&] { return waitid(P_PID, *box, &ending, WEXITED | WNOWAIT); });
    kill(-*box, SIGKILL);
    uninterrupted([&] { return waitpid(*box, nullptr, 0); });
}

std::optional<int> ErrorBox::showIfAsked(int argc, char** argv) {
    if (argc != ARGUMENT_COUNT || argv[1] != MODE) return std::nullopt;
    const auto waiting = processNumber(argv[2]);
    if (!waiting) return EXIT_FAILURE;

    // The box and what it starts form a group of their own, also when the box is started by hand, so that ending
    // the group ends nobody else. Only a session's leader cannot move, and it leads its group already. The box goes
    // with the process that waits for it, however that one ends, and takes its group with it.
    setpgid(0, 0);
    std::signal(SIGTERM, [](int) { kill(0, SIGKILL); });
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != *waiting) return EXIT_FAILURE;  // it has already gone

    showBox(argv[3], argv[4]);
    return EXIT_SUCCESS;
}

}  // namespace platform
