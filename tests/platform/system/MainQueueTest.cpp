/*
 * Checks that timers and background jobs report to their owners only while those live. Timers run
 * on a frozen clock that the test moves by hand; job results wait until the main queue is emptied
 * on the test's own thread.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/system/Clock.h"
#include "platform/system/MainQueue.h"
#include "platform/system/Timer.h"
#include "support/Waiting.h"

namespace platform {
namespace {

using korvath::test::pass;

TEST(Timers, TickByTheClockUntilTheyAreDestroyedOrTheirOwnerIsDisposed) {
    Clock::freeze();
    Disposable owner;
    int ticks = 0;
    int singles = 0;
    std::unique_ptr<Timer> timer;
    // `timer` is declared before it is filled, so that its callback can destroy it from within the
    // third tick.
    timer = std::make_unique<Timer>(owner, 1, [&] {
        if (++ticks == 3) timer.reset();
    });
    timer->start();
    Timer::once(owner, 2, [&] { ++singles; });
    Timer::once(owner, 50, [&] { ++singles; });

    pass(0.9);
    EXPECT_EQ(ticks, 0);
    pass(10);
    EXPECT_EQ(ticks, 1) << "missed ticks are not made up for";
    for (int i = 0; i < 5; ++i) pass(1);
    EXPECT_EQ(ticks, 3);
    // The 2 s single has fired during the long pass; the 50 s one is still pending and must be
    // dropped with its owner.
    owner.dispose();
    pass(100);
    EXPECT_EQ(singles, 1);
}

TEST(BackgroundWork, ReportsItsResultOrFailureOnTheFrameThreadToLiveOwnersOnly) {
    Disposable owner;
    auto gone = std::make_shared<Disposable>();
    const auto frameThread = std::this_thread::get_id();
    int reports = 0;

    MainQueue::inBackground(
        owner, [] { return std::this_thread::get_id(); },
        [&](auto worker) {
            EXPECT_NE(worker.get(), frameThread);
            EXPECT_EQ(std::this_thread::get_id(), frameThread);
            ++reports;
        });
    // The exception travels in the future and is thrown again by `get`, on the frame thread.
    MainQueue::inBackground(
        owner, [] { throw std::range_error("failed"); },
        [&](std::future<void> outcome) {
            EXPECT_THROW(outcome.get(), std::range_error);
            ++reports;
        });
    MainQueue::inBackground(
        gone, [] {}, [&](auto) { ++reports; });
    // Released after the job is handed over but before results are delivered, so the third report
    // must not come.
    gone.reset();

    MainQueue::finishBackgroundWork();
    EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace platform
