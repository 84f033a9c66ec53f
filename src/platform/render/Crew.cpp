#include "platform/render/Crew.h"

#include <algorithm>

namespace platform {
namespace {

// With the caller. On a 1280x1920 screen four take longer than a frame over the full-screen effects.
constexpr unsigned kMostHands = 8;

} // namespace

Crew::Crew() {
    for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), kMostHands); ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) {
            std::unique_lock lock(mutex_);
            while (offered_.wait(lock, stop, [&] { return untaken_ > 0; })) takeTasks(lock);
        });
    }
}

void Crew::run(int count, const std::function<void(int)>& task) {
    std::unique_lock lock(mutex_);
    task_ = &task;
    untaken_ = unfinished_ = count;
    if (count > 1) offered_.notify_all();
    takeTasks(lock);
    done_.wait(lock, [&] { return unfinished_ == 0; });
}

void Crew::takeTasks(std::unique_lock<std::mutex>& lock) {
    while (untaken_ > 0) {
        const int number = --untaken_;
        lock.unlock();
        (*task_)(number);
        lock.lock();
        if (--unfinished_ == 0) done_.notify_one();
    }
}

} // namespace platform
