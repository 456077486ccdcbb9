#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "data/cache/CacheManager.h"
#include "data/files/FileManager.h"
#include "engine/storage/ThreadPool.h"
#include "support/engine/EngineTest.h"

namespace Halvix {

/// A test of the file and cache managers, with real files on real worker threads.
class WorkersTest : public Engine::EngineTest {
protected:
    WorkersTest() : EngineTest(Storage::OnDisk) {
        const auto initialiser = SceneObject::Create("Initialiser")->AddComponent<WorkersInitialiser>();
        EXPECT_TRUE(RunUntil([&] { return initialiser->Activated(); }));
        files = initialiser->GetManager<FileManager>();
        cache = initialiser->GetManager<CacheManager>();
    }

    /// Lets the workers finish, and delivers their outcomes.
    void Settle() {
        Service<Engine::ThreadPool>().WaitUntilIdle();
        RunFrames();
    }

    /// Notes each outcome in `outcomes`, as the name and one word.
    template <class T = void>
    DefaultAsynchronousOperation<T> Noted(const std::string& name) {
        const auto note = [&](const char* outcome) {
            return [this, line = name + " " + outcome] { outcomes.push_back(line); };
        };
        DefaultAsynchronousOperation<T> operation = note("complete");
        operation.failedAction.Add(note("failed"));
        operation.exceptionAction.Add(note("exception"));
        operation.cancelAction.Add(note("cancelled"));
        return operation;
    }

    Ref<FileManager> files;
    Ref<CacheManager> cache;
    std::vector<std::string> outcomes;

private:
    class WorkersInitialiser : public Initialiser {
        void OnInitialise() override {
            Initialiser::OnInitialise();
            AcquireManager<CacheManager>();
        }
    };
};

}  // namespace Halvix
