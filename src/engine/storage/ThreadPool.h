#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// Runs jobs off the main thread, starting them in the order given. Threads are made as jobs need them. A job
/// takes plain values or shared pointers, never a Ref; one that throws is reported on stderr and harms no
/// other.
class ThreadPool {
public:
    ThreadPool();
    /// Finishes the jobs that were given, and joins the threads.
    ~ThreadPool();

    /// May be called from any thread.
    void Run(std::function<void()> job);
    /// Returns once no job is waiting or running. Not for use inside a job.
    void WaitUntilIdle();

private:
    struct Workers;
    std::unique_ptr<Workers> workers;
};

}  // namespace Engine
