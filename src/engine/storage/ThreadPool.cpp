/*
 * Queues jobs under one mutex and hands them to worker threads, which are made on demand and then
 * live until the destructor. `unfinished` counts a job from its queueing until it has run and been
 * released, so it covers waiting and running jobs alike, and its fall to 0 wakes WaitUntilIdle.
 * The destructor first waits for that, then sets `stopping` and joins.
 */
#include "engine/storage/ThreadPool.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/object/Errors.h"

namespace Engine {
namespace {

// Jobs mostly wait for a disk or a peer, so the limit is not the number of cores.
constexpr std::size_t MostThreads = 8;

// An exception that left a thread's function would end the whole program.
void RunGuarded(const std::function<void()>& job) {
    try {
        job();
    } catch (...) {
        std::fprintf(stderr, "A background job failed: %s\n", MessageOf(std::current_exception()).c_str());
    }
}

}  // namespace

struct ThreadPool::Workers {
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !waiting.empty(); });
            // The queue can be empty here only when stopping, so queued jobs are still run first.
            if (waiting.empty()) return;
            std::function<void()> job = std::move(waiting.front());
            waiting.pop_front();
            // The job runs unlocked, so other threads can take work and the job itself may call
            // Run.
            lock.unlock();
            RunGuarded(job);
            job = nullptr;  // What it captured is released before anyone hears that it has finished.
            lock.lock();
            if (--unfinished == 0) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<std::function<void()>> waiting;
    std::size_t unfinished = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

ThreadPool::ThreadPool() : workers(std::make_unique<Workers>()) {}

ThreadPool::~ThreadPool() {
    WaitUntilIdle();
    {
        const std::lock_guard lock(workers->mutex);
        workers->stopping = true;
    }
    workers->wake.notify_all();
    for (std::thread& thread : workers->threads) thread.join();
}

void ThreadPool::Run(std::function<void()> job) {
    const std::lock_guard lock(workers->mutex);
    // With 2 threads and 1 unfinished job a thread is free, and none is added.
    if (workers->unfinished >= workers->threads.size() && workers->threads.size() < MostThreads) {
        workers->threads.emplace_back(&Workers::Work, workers.get());
    }
    workers->waiting.push_back(std::move(job));
    ++workers->unfinished;
    workers->wake.notify_one();
}

void ThreadPool::WaitUntilIdle() {
    std::unique_lock lock(workers->mutex);
    workers->idle.wait(lock, [this] { return workers->unfinished == 0; });
}

}  // namespace Engine
