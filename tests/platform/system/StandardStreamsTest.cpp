#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/system/StandardStreams.h"

namespace platform {
namespace {

// A log may lose a line, whereas a program whose output is its result must learn that it did.
TEST(StandardStreams, TellsOfALostWriteOnlyForTheStreamThatLostIt) {
    StandardStreams::guard();  // so that the pipe fails the write rather than ending the test
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    close(pipe[0]);

    const struct {
        const char* name;
        std::FILE* stream;
        int error;
    } cases[]{
        {"a full disk", std::fopen("/dev/full", "w"), ENOSPC},
        {"a pipe whose reader has gone", fdopen(pipe[1], "w"), EPIPE},
        {"a file", std::tmpfile(), 0},  // last, since a loss that went to every stream would show here
    };
    for (const auto& [name, stream, error] : cases) {
        ASSERT_NE(stream, nullptr) << name;
        EXPECT_EQ(StandardStreams::lostWrite(stream), 0) << name;
        StandardStreams::writeLine(stream, "a line");
        EXPECT_EQ(StandardStreams::lostWrite(stream), error) << name;
    }
    // Closed only now, so that no stream can take the place of one before it.
    for (const auto& each : cases) std::fclose(each.stream);
}

TEST(StandardStreams, ALostWriteStaysToldWhileTheLinesAfterItGoThrough) {
    std::FILE* const stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    const int file = dup(fileno(stream));
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);

    dup2(full, fileno(stream));  // as a disk that is full for a while
    StandardStreams::writeLine(stream, "lost");
    dup2(file, fileno(stream));
    StandardStreams::writeLine(stream, "written");

    EXPECT_EQ(StandardStreams::lostWrite(stream), ENOSPC);
    std::array<char, 64> contents{};
    const auto length = pread(file, contents.data(), contents.size(), 0);
    EXPECT_EQ(std::string(contents.data(), std::max<ssize_t>(length, 0)), "written\n");
    std::fclose(stream);
    close(file);
    close(full);
}

}  // namespace
}  // namespace platform
