#include "platform/system/ErrorBox.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/display/Unicode.h"
#include "platform/system/Console.h"
#include "platform/system/HangupRequest.h"
#include "platform/system/MessageWindow.h"
#include "platform/system/StopSignals.h"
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
/// What the box's mode says of arguments that it cannot use, which end it with this status.
constexpr std::string_view USAGE = "PID TITLE MESSAGE, where PID is the process that started the box and waits for it";
constexpr int USAGE_STATUS = 2;

/// How the text is fitted to the screen. SDL's box is as wide as its longest line and as high as all its lines,
/// whose characters take up to this much room a column in its fonts; its button and margins take the rest.
constexpr int COLUMN_WIDTH = 8;          ///< px
constexpr int LINE_HEIGHT = 20;          ///< px
constexpr int BOX_MARGINS = 64;          ///< px on either side
constexpr int BUTTON_AND_MARGINS = 120;  ///< px
/// A line longer than this is hard to read, and more lines than this are more than a player reads in a box.
constexpr int MOST_COLUMNS = 72;
constexpr int MOST_LINES = 16;
/// Even on a very small screen, at the cost of running off it.
constexpr int FEWEST_COLUMNS = 20;
constexpr int FEWEST_LINES = 3;
constexpr std::size_t MOST_TITLE_BYTES = 80;
constexpr std::u32string_view ELLIPSIS = U"...";

/// What the box is sent when the process that waits for it goes. Not one of the requests to end, any of which the
/// program may have been started with ignored.
constexpr int WAITER_GONE = SIGUSR1;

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

/// The longest start of `text` that takes no more than `columns`, and at least its first character.
std::u32string_view firstColumns(std::u32string_view text, std::size_t columns) {
    std::size_t at = 0;
    for (std::size_t used = 0; at < text.size() && (used += columnsOf(text[at])) <= columns; ++at) {
    }
    return text.substr(0, std::max<std::size_t>(at, std::min<std::size_t>(text.size(), 1)));
}

/// How many columns a line may take and how many lines there may be, on the screen that the box comes on. A wide
/// character, of East Asia or an emoji, takes two columns.
struct Room {
    std::size_t columns = MOST_COLUMNS;
    std::size_t lines = MOST_LINES;

    static Room onScreen() {
        SDL_Rect screen{};
        if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return {};
        return {static_cast<std::size_t>(
                    std::clamp((screen.w - 2 * BOX_MARGINS) / COLUMN_WIDTH, FEWEST_COLUMNS, MOST_COLUMNS)),
                static_cast<std::size_t>(
                    std::clamp((screen.h - BUTTON_AND_MARGINS) / LINE_HEIGHT, FEWEST_LINES, MOST_LINES))};
    }
};

/// Lines of at most so many columns, broken at spaces or between wide characters where a word allows, and no more
/// lines than there is room for.
class Lines {
public:
    /// How the lines of a paragraph are joined: each on a line of its own, or as they were written, for a box that
    /// breaks them anew as its font needs.
    enum class Breaks { Kept, AsWritten };

    explicit Lines(const Room& room) : room_(room) {}

    /// False once there is no room for more.
    bool addParagraph(std::u32string_view paragraph) {
        nextJoint_ = Joint::Paragraph;
        std::u32string line;
        for (std::size_t at = 0; at < paragraph.size();) {
            const std::size_t start = std::min(paragraph.find_first_not_of(U' ', at), paragraph.size());
            if (start == paragraph.size()) break;
            const Joint joint = start > at ? Joint::Space : Joint::None;
            at = wordEnd(paragraph, start);
            std::u32string_view word = paragraph.substr(start, at - start);
            const std::size_t gap = joint == Joint::Space ? 1 : 0;
            if (!line.empty() && columnsOf(line) + gap + columnsOf(word) > room_.columns) {
                if (!add(std::exchange(line, {}))) return false;
                nextJoint_ = joint;
            }
            // A word too long for any line is cut where the lines end.
            while (columnsOf(word) > room_.columns) {
                const auto piece = firstColumns(word, room_.columns);
                if (!add(std::u32string(piece))) return false;
                word.remove_prefix(piece.size());
            }
            if (!line.empty() && joint == Joint::Space) line += U' ';
            line += word;
        }
        return add(std::move(line));
    }

    /// With "..." at the end where some of the text had no room.
    std::string text(Breaks breaks) const {
        std::u32string text;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const auto& [line, joint] = lines_[i];
            if (i > 0)
                text += joint == Joint::Paragraph || breaks == Breaks::Kept ? U"\n"
                        : joint == Joint::Space                             ? U" "
                                                                            : U"";
            text += i + 1 == lines_.size() && isFull_ ? cut(line) : line;
        }
        return encodeUtf8(text);
    }

private:
    /// What stood between a line and the one before it: the end of a paragraph, a space, or nothing, as between two
    /// wide characters. A word cut short is taken as if it ended at a space.
    enum class Joint { Paragraph, Space, None };

    struct Line {
        std::u32string text;
        Joint joint;
    };

    bool add(std::u32string line) {
        if (lines_.size() == room_.lines) return isFull_ = true, false;
        lines_.push_back({std::move(line), std::exchange(nextJoint_, Joint::Space)});
        return true;
    }

    std::u32string cut(std::u32string_view line) const {
        return std::u32string(firstColumns(line, room_.columns - ELLIPSIS.size())).append(ELLIPSIS);
    }

    Room room_;
    std::vector<Line> lines_;
    Joint nextJoint_ = Joint::Paragraph;
    bool isFull_ = false;
};

/// `message` escaped as the console shows it, and fitted into lines.
Lines fitted(std::string_view message, const Room& room) {
    std::u32string shown = decodeUtf8(printable(message));
    std::ranges::replace(shown, U'\t', U' ');
    Lines lines(room);
    for (std::size_t start = 0; start <= shown.size();) {
        const std::size_t end = std::min(shown.find(U'\n', start), shown.size());
        if (!lines.addParagraph(std::u32string_view(shown).substr(start, end - start))) break;
        start = end + 1;
    }
    return lines;
}

/// The desktop's own box where it has one, or else ours, which breaks the lines of a paragraph as its font needs.
void showBox(std::string_view title, std::string_view message) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return reportThatItCannotBeShown(SDL_GetError());
    try {
        const std::string shownTitle = excerpt(title, MOST_TITLE_BYTES);
        const Lines lines = fitted(message, Room::onScreen());
        // SDL settles on a driver that shows nothing when it cannot reach the display that is set.
        if (Window::isVideoInvisible()) {
            reportThatItCannotBeShown("The display cannot be reached");
        } else if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, shownTitle.c_str(),
                                            lines.text(Lines::Breaks::Kept).c_str(), nullptr) != 0) {
            showMessageWindow(shownTitle, lines.text(Lines::Breaks::AsWritten));
        }
    } catch (const std::exception& error) {
        reportThatItCannotBeShown(error.what());
    }
    SDL_Quit();
}

/// The box that shows, or 0; and the first request to end that has come while it shows, or 0.
std::atomic<pid_t> shownBox = 0;
std::atomic<int> stopRequest = 0;
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "a signal handler can only use atomics that need no lock");

void onStopRequest(int signal) {
    const int error = errno;
    int none = 0;
    stopRequest.compare_exchange_strong(none, signal);
    if (const pid_t box = shownBox.load(); box > 0) kill(-box, SIGKILL);
    errno = error;
}

/// While it lives, a request to end the program ends the box that shows, with all that the box started. SDL, which
/// turns these requests into an event for the window, would leave them to a window that is gone. A request that is
/// ignored stays ignored.
class StopRequests {
public:
    StopRequests() {
        struct sigaction handling {};
        handling.sa_handler = onStopRequest;
        handling.sa_flags = SA_RESTART;
        sigfillset(&handling.sa_mask);
        for (std::size_t i = 0; i < StopSignals::ALL.size(); ++i) {
            sigaction(StopSignals::ALL[i], nullptr, &previous_[i]);
            if (!StopSignals::isIgnored(StopSignals::ALL[i])) sigaction(StopSignals::ALL[i], &handling, nullptr);
        }
    }
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;
    ~StopRequests() { forget(); }

    /// Ends `box` at once if a request has come already, and at each request from now on.
    void endOnRequest(pid_t box) {
        shownBox.store(box);
        if (stopRequest.load() != 0) kill(-box, SIGKILL);
    }

    /// From now on, a request ends no box.
    void endNoBox() { shownBox.store(0); }

    /// Hands the signals back as they were, and gives the request that came meanwhile, or 0.
    int forget() {
        endNoBox();
        if (std::exchange(isForgotten_, true)) return 0;
        for (std::size_t i = 0; i < StopSignals::ALL.size(); ++i)
            sigaction(StopSignals::ALL[i], &previous_[i], nullptr);
        return stopRequest.exchange(0);
    }

private:
    std::array<struct sigaction, StopSignals::ALL.size()> previous_{};
    bool isForgotten_ = false;
};

/// Whether the program has been asked to end, by a signal or at its window, since it last read SDL's events.
bool isQuitPending() {
    SDL_PumpEvents();
    HangupRequest::passOn();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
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
    StopRequests stopRequests;
    // A request that came as the window went has been turned into SDL's event already.
    if (isQuitPending()) return;
    if (const auto box = startBox(title, message)) {
        stopRequests.endOnRequest(*box);
        // However the box ends, even if the display kills it, the caller goes on, and what the box started goes
        // with it: SDL draws its own box in a process of its own. The box is reaped last, so that its number cannot
        // pass to another process before its group has been ended.
        siginfo_t ending{};
        uninterrupted([&] { return waitid(P_PID, *box, &ending, WEXITED | WNOWAIT); });
        stopRequests.endNoBox();
        kill(-*box, SIGKILL);
        uninterrupted([&] { return waitpid(*box, nullptr, 0); });
    }
    if (const int request = stopRequests.forget()) StopSignals::endAsAskedBy(request);
}

std::optional<int> ErrorBox::showIfAsked(int argc, char** argv) {
    if (argc < 2 || argv[1] != MODE) return std::nullopt;
    const auto refuse = [program = std::filesystem::path(argv[0]).filename().string()](std::string_view why) {
        Console::error(fmt::format("{0}: {1}. Usage: {0} {2} {3}", program, why, MODE, USAGE));
        return USAGE_STATUS;
    };
    if (argc != ARGUMENT_COUNT) return refuse(fmt::format("{} takes 3 arguments, not {}", MODE, argc - 2));
    const auto waiting = processNumber(argv[2]);
    if (!waiting) return refuse(fmt::format("'{}' is no process number", excerpt(argv[2])));

    // The box and what it starts form a group of their own, also when the box is started by hand, so that ending
    // the group ends nobody else. Only a session's leader cannot move, and it leads its group already. The box goes
    // with the process that waits for it, however that one ends, and takes its group with it.
    setpgid(0, 0);
    const auto endTheGroup = [](int) { kill(0, SIGKILL); };
    for (const int signal : StopSignals::ALL) {
        if (!StopSignals::isIgnored(signal)) std::signal(signal, endTheGroup);
    }
    std::signal(WAITER_GONE, endTheGroup);
    prctl(PR_SET_PDEATHSIG, WAITER_GONE);
    // Either it has already gone, or it is not the process that started the box.
    if (getppid() != *waiting) return refuse(fmt::format("process {} did not start the box", *waiting));

    showBox(argv[3], argv[4]);
    return EXIT_SUCCESS;
}

}  // namespace platform
