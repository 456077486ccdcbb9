/*
 * Checks that the pool runs jobs side by side, outlives one that throws, and finishes nested jobs
 * before its destructor returns.
 */
#include "engine/storage/ThreadPool.h"

#include <gmock/gmock.h>

#include <atomic>
#include <latch>

namespace Engine {
namespace {

TEST(ThreadPoolThreads, JobsRunSideBySideAndAThrowHarmsNoOther) {
    // Each job blocks until all three have arrived, so a pool with fewer than three threads would
    // hang here, not fail.
    std::latch meeting(3);
    ThreadPool pool;
    testing::internal::CaptureStderr();
    pool.Run([] { throw std::runtime_error("gutter ball"); });
    for (int job = 0; job < 3; ++job) pool.Run([&] { meeting.arrive_and_wait(); });
    pool.WaitUntilIdle();
    EXPECT_TRUE(meeting.try_wait());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("gutter ball"));
}

TEST(ThreadPoolThreads, TheDestructorFinishesJobsThatJobsHaveGiven) {
    std::atomic<int> finished = 0;
    {
        ThreadPool pool;
        for (int job = 0; job < 100; ++job) pool.Run([&] { pool.Run([&] { ++finished; }); });
    }
    EXPECT_EQ(finished, 100);
}

}  // namespace
}  // namespace Engine
