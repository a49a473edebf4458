#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {

/// Files and folders that a program run by hand would leave behind if it were asked to end (SIGTERM, SIGINT, SIGHUP)
/// in the middle of its work, such as a temporary folder or a file that it has only begun to write. While one of these
/// objects holds them, such a request removes them, and then ends the program as that signal ends a program that does
/// not catch it. A signal that the program was started with ignored, or that has a handler already, stays as it was.
///
/// The first of them starts a thread that waits for the requests and does the removing, which a signal handler could
/// not do, since it allocates. While that thread waits it holds no lock, so a process may still fork a copy of itself
/// that goes on without starting another program; a request to such a copy ends it as usual and removes nothing.
class Leftovers {
public:
    using Paths = std::vector<std::filesystem::path>;

    /// Runs `begin`, which makes the files and folders that it returns, and holds them from then on. A request that
    /// comes meanwhile waits for `begin` to return, so that nothing that it makes can be left; hence it should be
    /// short.
    explicit Leftovers(const std::function<Paths()>& begin);
    Leftovers(const Leftovers&) = delete;
    Leftovers& operator=(const Leftovers&) = delete;
    /// Lets go of them, as of finished work: a request from then on leaves them where they are.
    ~Leftovers();

    /// Removes them now, as a request would, and lets go of them.
    void remove();

    /// Runs `work`, which may make files where others are held, as a save does in a temporary folder that is its home,
    /// from whichever thread. A request that comes meanwhile waits for it, so that nothing that it makes can outlast
    /// the removal; hence it should be short. Without any object, it only runs `work`.
    static void holdOff(const std::function<void()>& work);

    /// Writes `bytes` to the file at `path`, which a request to end the program that comes meanwhile waits for, so
    /// that the file is never left cut short. Throws `std::runtime_error` if it cannot.
    static void writeWhole(const std::filesystem::path& path, std::string_view bytes);

private:
    Paths paths_;
};

}  // namespace platform
