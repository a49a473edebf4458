/*
 * Brings work from other threads to the one that calls serve. Posted calls and the closing calls
 * of finished jobs share one locked queue, which serve works through in order before it fires the
 * due timers. Workers take jobs from a second queue and run them with the lock released.
 */
#include "platform/system/MainQueue.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/Clock.h"
#include "platform/system/Timer.h"

namespace platform {

namespace {

constexpr unsigned MIN_WORKERS = 2;
constexpr unsigned MAX_WORKERS = 8;

struct Call {
    Tie tie;
    std::function<void()> callback;
};

struct Job {
    std::function<void()> work;
    Call whenDone;
};

/// What the frame thread and the workers share.
struct Queues {
    std::mutex mutex;
    std::condition_variable hasCall;
    std::condition_variable_any hasJob;
    std::deque<Call> calls;
    std::deque<Job> jobs;
    int unfinishedJobs = 0;
    std::vector<std::jthread> workers;  // last, so that they have ended before the rest goes

    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // On a stop request the wait still returns true while jobs are queued, so the second test
        // is what leaves them unstarted; a job under way finishes first.
        while (hasJob.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            std::exchange(job.work, {})();
            lock.lock();
            calls.push_back(std::move(job.whenDone));
            // Under the same lock as the push, so finishBackgroundWork cannot see a count of zero
            // before the closing call is queued.
            --unfinishedJobs;
            hasCall.notify_one();
        }
    }
};

Queues& queues() {
    static Queues instance;
    return instance;
}

}  // namespace

void MainQueue::post(Tie tie, std::function<void()> callback) {
    auto& shared = queues();
    const std::scoped_lock lock(shared.mutex);
    shared.calls.push_back({std::move(tie), std::move(callback)});
    shared.hasCall.notify_one();
}

void MainQueue::submit(Tie tie, std::function<void()> work, std::function<void()> onDone) {
    auto& shared = queues();
    const std::scoped_lock lock(shared.mutex);
    shared.jobs.push_back({std::move(work), {std::move(tie), std::move(onDone)}});
    // Queued and running jobs both count. With two cores a third unfinished job gives min(3, 2),
    // so no thread is added; an unknown core count of 0 is raised to 2.
    const unsigned wanted = std::min(static_cast<unsigned>(++shared.unfinishedJobs),
                                     std::clamp(std::thread::hardware_concurrency(), MIN_WORKERS, MAX_WORKERS));
    if (shared.workers.size() < wanted) {
        shared.workers.emplace_back([&shared](const std::stop_token& stop) { shared.work(stop); });
    }
    shared.hasJob.notify_one();
}

void MainQueue::serve() {
    auto& shared = queues();
    std::unique_lock lock(shared.mutex);
    // What these calls post waits for the next round.
    for (auto left = shared.calls.size(); left > 0 && !shared.calls.empty(); --left) {
        Call call = std::move(shared.calls.front());
        shared.calls.pop_front();
        // The callback may post or serve again, which takes this lock. A nested round can empty
        // the queue, hence the loop's second test.
        lock.unlock();
        call.tie.call(std::exchange(call.callback, {}));
        lock.lock();
    }
    lock.unlock();
    Timer::fireDue();
}

void MainQueue::waitForWork(double seconds) {
    if (!Clock::isFrozen()) seconds = std::min(seconds, Timer::secondsUntilNext());
    auto& shared = queues();
    std::unique_lock lock(shared.mutex);
    shared.hasCall.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return !shared.calls.empty(); });
}

void MainQueue::serveTimersDueWithin(double seconds) {
    const double limit = Clock::seconds() + seconds;
    // With 0.5 seconds and a timer of period 0.2 just started, the ticks at 0.2 and 0.4 are
    // served, and the one at 0.6 ends the loop.
    while (!Clock::isFrozen() && Clock::seconds() + std::max(Timer::secondsUntilNext(), 0.0) < limit) {
        waitForWork(seconds);
        serve();
    }
}

void MainQueue::finishBackgroundWork() {
    auto& shared = queues();
    while (true) {
        {
            std::unique_lock lock(shared.mutex);
            shared.hasCall.wait(lock, [&] { return !shared.calls.empty() || shared.unfinishedJobs == 0; });
            if (shared.calls.empty()) return;
        }
        serve();
    }
}

}  // namespace platform
