/*
 * Checks debugger detection twice: on sample process status texts, and on a real child process
 * that is being traced.
 */
#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/Device.h"

namespace platform {
namespace {

// The field may be the last line without a line break, or absent, which counts as not traced. A
// parent's number must not be taken for a tracer's.
TEST(Device, AProcessIsTracedWhenItsStatusNamesATracer) {
    for (const auto& [status, isTraced] : {std::pair{"Name:\tkorvath\nTracerPid:\t0\nUid:\t1000\n", false},
                                           {"Name:\tkorvath\nTracerPid:\t4021\nUid:\t1000\n", true},
                                           {"TracerPid:\t10", true},
                                           {"PPid:\t7\nTracerPid:\t0", false},
                                           {"Name:\tkorvath\nPPid:\t7\n", false},
                                           {"", false}}) {
        EXPECT_EQ(Device::isTraced(status), isTraced) << status;
    }
}

TEST(Device, KnowsWhenADebuggerIsAttached) {
    EXPECT_FALSE(Device::isUnderDebugger());

    // A child that asks to be traced has this process for its debugger.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Tracing must be in place before the question is asked, so a failed request also gives
        // exit code 1. `_exit` keeps the child from running the test program's own exit handlers.
        const bool isTraced = ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && Device::isUnderDebugger();
        _exit(isTraced ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace platform
