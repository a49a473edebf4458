#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work(i)` for every i below `count`, on all cores. What a call throws is thrown on once all have ended.
template <class Work>
void inParallel(std::size_t count, Work work) {
    std::atomic<std::size_t> next = 0;
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1U);
    std::vector<std::future<void>> workers(std::min(count, cores));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (auto i = next++; i < count; i = next++) work(i);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace bake
