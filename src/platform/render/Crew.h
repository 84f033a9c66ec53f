#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Threads that share a piece of work with the caller, who waits until all of it is done.
class Crew {
public:
    Crew();

    // Calls `task` once with each number below `count`.
    void run(int count, const std::function<void(int)>& task);

private:
    void takeTasks(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any offered_;
    std::condition_variable done_;
    const std::function<void(int)>* task_ = nullptr;
    int untaken_ = 0;
    int unfinished_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace platform
