/*
 * Drives the executor and its futures on a frozen clock, so that waiting tasks move only when a
 * test calls tick(). Tasks from held() leave their future in started and go on until the test
 * completes it; note() records signals in events, whose order is then compared.
 */
#include <gmock/gmock.h>

#include "platform/system/Clock.h"
#include "platform/system/MainQueue.h"
#include "reel/executor/Executor.h"
#include "support/Waiting.h"

namespace reel {
namespace {

using platform::Tie;
using testing::ElementsAre;
using testing::IsEmpty;

class ExecutorTest : public testing::Test {
protected:
    ExecutorTest() { platform::Clock::freeze(); }

    static void tick() { korvath::test::pass(0.002); }

    /// A task that goes on until the test completes its future.
    Executor::Task held() {
        return [this](const FutureTaskPtr& future) { started.push_back(future); };
    }

    // Takes any arguments, so it fits signals with and without a value.
    auto note(std::string event) {
        return [this, event](auto&&...) { events.push_back(event); };
    }

    std::vector<FutureTaskPtr> started;
    std::vector<std::string> events;
};

TEST_F(ExecutorTest, TasksStartAtATickInOrderAndWithinTheLimit) {
    const auto futures = std::make_shared<Executor>(2)->submitAll({held(), held(), held()});
    EXPECT_THAT(started, IsEmpty());
    tick();
    EXPECT_THAT(started, ElementsAre(futures[0], futures[1]));
    started[1]->succeed(7);
    // Completing a task frees its place at once: the third starts without another tick.
    EXPECT_THAT(started, ElementsAre(futures[0], futures[1], futures[2]));
    EXPECT_EQ(std::any_cast<int>(futures[1]->result()), 7);
    // A future has one outcome, and a second attempt is an error of the caller.
    EXPECT_THROW(started[1]->fail(Future::Failure("late")), std::logic_error);
}

TEST_F(ExecutorTest, AThrowingTaskFailsAndAThrowingListenerBlocksNothing) {
    const auto executor = std::make_shared<Executor>(1);
    executor->failed.connect(Tie::none(), note("executor failed"));
    executor->submit([](const FutureTaskPtr&) { throw std::runtime_error("boom"); })
        ->failed.connect(Tie::none(), [this](const Future::Failure& failure) { events.push_back(failure.what()); });
    executor->submit(held())->succeeded.connect(Tie::none(), [](const std::any&) { throw std::range_error("rude"); });
    const auto last = executor->submit([](const Executor::Succeed& succeed, const Executor::Fail&) { succeed({}); });

    tick();
    EXPECT_THAT(events, ElementsAre("boom", "executor failed"));
    // The listener's exception reaches whoever completed the future, but the place is freed all
    // the same, so the last task still runs.
    EXPECT_THROW(started.at(0)->succeed(), std::range_error);
    EXPECT_TRUE(last->isSuccessful());
    EXPECT_TRUE(executor->isIdle());
}

TEST_F(ExecutorTest, ShutdownNowCancelsWhatWaitsAndTerminatesAfterWhatRuns) {
    const auto executor = std::make_shared<Executor>(1);
    executor->completed.connect(Tie::none(), note("executor completed"));
    executor->terminated.connect(Tie::none(), note("terminated"));
    const auto futures = executor->submitAll({held(), held(), held()});
    futures[1]->cancelled.connect(Tie::none(), note("cancelled"));
    futures[1]->completed.connect(Tie::none(), note("completed"));
    tick();

    // With a limit of one, the first task is running and the other two are handed back.
    EXPECT_EQ(executor->shutdownNow().size(), 2);
    EXPECT_THROW(executor->submit(held()), std::logic_error);
    EXPECT_THAT(events, ElementsAre("cancelled", "completed"));
    started.at(0)->succeed();
    // A second shutdown after the end must not announce "terminated" again.
    executor->shutdown();
    EXPECT_THAT(events, ElementsAre("cancelled", "completed", "executor completed", "terminated"));
}

TEST_F(ExecutorTest, MonitoringFailsAPendingFutureAndSparesACompleteOne) {
    const auto future = std::make_shared<FutureTask>();
    const auto throwing = [] { throw std::runtime_error("boom"); };
    future->succeedAfter(throwing);
    EXPECT_TRUE(future->isFailure());
    EXPECT_NO_THROW(future->monitoredCallback(throwing)());
    // With false as second argument the exception is passed on, where the default swallows it once
    // the future is complete.
    EXPECT_THROW(future->monitoredCallback(throwing, false)(), std::runtime_error);
}

}  // namespace
}  // namespace reel
