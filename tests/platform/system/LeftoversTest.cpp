#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/Leftovers.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// As the bench's start-up forks: the copy has no thread to pass a request to, and the program's files are not its own.
// Were it to pass the request on, the program would remove them and end, this test with it.
TEST(Leftovers, ACopyThatTheProgramForksEndsByARequestAsUsualAndLeavesThemAlone) {
    const fs::path folder = fs::temp_directory_path() / ("leftovers-" + std::to_string(getpid()));
    Leftovers held([&] {
        fs::create_directory(folder);
        return Leftovers::Paths{folder};
    });

    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const pid_t copy = fork();
        ASSERT_GE(copy, 0);
        if (copy == 0) {
            pause();
            _exit(0);
        }
        kill(copy, signal);
        int status = 0;
        ASSERT_EQ(waitpid(copy, &status, 0), copy);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal);
        EXPECT_TRUE(fs::exists(folder)) << strsignal(signal);
    }
    held.remove();
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
}  // namespace platform
