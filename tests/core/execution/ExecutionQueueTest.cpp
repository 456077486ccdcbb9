/*
 * Checks a queue whose Process call runs the waiting work as one batch on the calling thread. Work
 * queued by a running item waits for the next batch, and an item that throws does not stop those
 * behind it. Withdrawals and shutdown are covered too, and a last test lets several threads
 * enqueue while the test thread processes.
 */
#include "core/execution/ExecutionQueue.h"

#include <atomic>
#include <thread>

#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

struct Counted : IExecutable {
    void Execute() override { ++runs; }
    int runs = 0;
};

TEST(ExecutionQueueTest, ABatchOutlivesAnExceptionAndLeavesNewWorkToTheNext) {
    ExecutionQueue queue;
    std::string ran;
    queue.Enqueue([&] { queue.Enqueue([&] { ran += 'c'; }); });
    queue.Enqueue([] { throw 1; });
    queue.Enqueue([&] { ran += 'b'; });
    queue.Process();
    EXPECT_EQ(ran, "b");
    queue.Process();
    EXPECT_EQ(ran, "bc");

    // Shutdown discards work that is already waiting, so this item must not run even though
    // Process is called afterwards.
    queue.Enqueue([] { FAIL(); });
    queue.Shutdown();
    queue.Process();
    EXPECT_FALSE(queue.TryEnqueue([] {}));
    EXPECT_THROW_SAYING(queue.Enqueue([] {}), Engine::InvalidOperationError,
                        "Execution Queue has been shutdown");
}

TEST(ExecutionQueueTest, AWithdrawalCountsForTheNextBatchThatIsTaken) {
    ExecutionQueue queue;
    const auto item = std::make_shared<Counted>();
    // The item is already in the running batch, so this withdrawal comes too late for it and it
    // still runs once.
    queue.Enqueue([&] { queue.Remove(item); });
    queue.Enqueue(item);
    queue.Process();
    EXPECT_EQ(item->runs, 1);

    // Nothing is waiting, so no batch is taken and the withdrawal stays pending. It swallows the
    // first enqueue below, leaving runs at 1; the second enqueue runs and makes it 2.
    queue.Process();
    for (const int runs : {1, 2}) {
        queue.Enqueue(item);
        queue.Process();
        EXPECT_EQ(item->runs, runs);
    }
}

TEST(ExecutionQueueThreadsTest, RacingProducersKeepTheirOwnOrderAndTheirWithdrawalsHitNothingElse) {
    constexpr int Producers = 3;
    constexpr int Items = 2000;
    ExecutionQueue queue;
    std::array<int, Producers> next{};
    std::atomic<int> producing = Producers;
    std::vector<std::jthread> threads;
    for (int producer = 0; producer < Producers; ++producer) {
        threads.emplace_back([&, producer] {
            for (int i = 0; i < Items; ++i) {
                // The counter advances only when item i arrives as number i, so a lost or
                // misplaced item leaves it short of Items. Only the test thread runs these, so it
                // needs no atomic.
                queue.Enqueue([&, producer, i] { next[producer] += next[producer] == i; });
                const auto withdrawn = std::make_shared<Counted>();
                queue.Enqueue(withdrawn);
                queue.Remove(withdrawn);
            }
            --producing;
        });
    }
    while (producing > 0) queue.Process();
    // Items queued after the loop's last batch was taken may still be waiting when the producers
    // finish.
    queue.Process();
    EXPECT_THAT(next, testing::Each(Items));
}

}  // namespace
}  // namespace Halvix
