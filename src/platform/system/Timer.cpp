/*
 * Keeps the running timers in one list and ticks those whose due time the Clock has reached.
 * Starting a timer adds its shared state to the list and stopping removes it. The list has no
 * lock, so timers have to be used from one thread.
 */
#include "platform/system/Timer.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "platform/system/Clock.h"

namespace platform {

struct Timer::State {
    Tie tie;
    double period;
    std::function<void()> onTick;
    int repeatCount;
    int ticks = 0;
    double due = 0;
    bool isRunning = false;

    /// Never destroyed, so that a timer in another static may still stop.
    static std::vector<std::shared_ptr<State>>& running() {
        static auto* timers = new std::vector<std::shared_ptr<State>>;
        return *timers;
    }

    static void start(const std::shared_ptr<State>& timer) {
        if (std::exchange(timer->isRunning, true)) return;
        timer->ticks = 0;
        timer->due = Clock::seconds() + timer->period;
        running().push_back(timer);
    }

    static void stop(const std::shared_ptr<State>& timer) {
        if (std::exchange(timer->isRunning, false)) std::erase(running(), timer);
    }
};

Timer::Timer(Tie tie, double periodSeconds, std::function<void()> onTick, int repeatCount)
    : state_(std::make_shared<State>(std::move(tie), periodSeconds, std::move(onTick), repeatCount)) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    State::start(state_);
}

void Timer::stop() {
    State::stop(state_);
}

bool Timer::isRunning() const {
    return state_->isRunning && state_->tie.holds();
}

void Timer::once(Tie tie, double delaySeconds, std::function<void()> callback) {
    // The running list alone owns this state, so stopping it also frees it.
    State::start(std::make_shared<State>(std::move(tie), delaySeconds, std::move(callback), 1));
}

void Timer::fireDue() {
    constexpr double ROUNDING_ERROR = 1e-9;
    const double now = Clock::seconds() + ROUNDING_ERROR;
    // A copy, since a tick may start or stop timers; it also keeps a stopped timer's state alive
    // until the round ends.
    auto timers = State::running();
    std::ranges::stable_sort(timers, {}, &State::due);
    for (const auto& timer : timers) {
        if (!timer->tie.holds()) State::stop(timer);
        // With a period of 2, a due time of 100 becomes about 12 once the clock reads 10.
        timer->due = std::min(timer->due, now + timer->period);  // freezing the clock sets it back
        if (!timer->isRunning || timer->due > now) continue;

        // A timer keeps its beat, but does not make up for ticks that it missed.
        timer->due += timer->period;
        // With a period of 1 and a due time of 5, a round at 5.2 sets 6, but one at 7.5 sets 8.5.
        if (timer->due <= now) timer->due = now + timer->period;
        // Stopped before its last tick, so that the callback may start it again with a fresh
        // count.
        if (timer->repeatCount > 0 && ++timer->ticks == timer->repeatCount) State::stop(timer);
        timer->tie.call(timer->onTick);
    }
}

double Timer::secondsUntilNext() {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& timer : State::running()) due = std::min(due, timer->due);
    // Negative when a timer is overdue.
    return due - Clock::seconds();
}

}  // namespace platform
