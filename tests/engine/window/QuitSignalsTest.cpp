/*
 * Raises SIGTERM and SIGINT while a QuitSignals lives, and checks that its callback runs for both
 * on threads other than the one that raised them. Once it is destroyed, the same signals must
 * reach the handlers that were installed before it.
 */
#include "engine/window/QuitSignals.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>

namespace Engine {
namespace {

// A signal handler is a plain function pointer, so its lambda can capture nothing and the count
// has to be global.
std::atomic<int> handledBefore = 0;

TEST(QuitSignalsThreads, EachSignalIsAnsweredOnAThreadOfItsOwnAndTheOldHandlersComeBack) {
    struct sigaction before {};
    before.sa_handler = [](int) { ++handledBefore; };
    sigemptyset(&before.sa_mask);
    std::array<struct sigaction, 2> original{};
    sigaction(SIGINT, &before, &original[0]);
    sigaction(SIGTERM, &before, &original[1]);

    std::mutex mutex;
    std::condition_variable answered;
    std::vector<std::thread::id> threads;
    {
        const QuitSignals signals([&] {
            const std::scoped_lock lock(mutex);
            threads.push_back(std::this_thread::get_id());
            answered.notify_one();
        });
        std::raise(SIGTERM);
        std::raise(SIGINT);
        // Waiting releases the mutex, which the callback needs in order to record its thread.
        std::unique_lock lock(mutex);
        EXPECT_TRUE(answered.wait_for(lock, std::chrono::seconds(30), [&] { return threads.size() == 2; }));
        EXPECT_THAT(threads, testing::Each(testing::Ne(std::this_thread::get_id())));
    }
    // Still zero, so neither signal reached the old handlers while QuitSignals stood in for them.
    EXPECT_EQ(handledBefore, 0);
    std::raise(SIGTERM);
    std::raise(SIGINT);
    EXPECT_EQ(handledBefore, 2);

    sigaction(SIGINT, &original[0], nullptr);
    sigaction(SIGTERM, &original[1], nullptr);
}

}  // namespace
}  // namespace Engine
