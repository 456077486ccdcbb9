#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/object/Runtime.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "support/engine/TemporaryFolder.h"

namespace Engine {

/// A test with a runtime of its own: no window, simulated time at 60 frames a second, a fixed seed, the
/// shipped content and the engine's types. An error or a logged warning that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr double StartUtc = 1'750'000'000;  ///< 2025-06-15 15:06:40.

    /// With OnDisk the runtime has a data folder, and its preferences survive Restart.
    enum class Storage { InMemory, OnDisk };

    explicit EngineTest(Storage storage = Storage::InMemory);
    ~EngineTest() override;

    Runtime& GetRuntime() { return *runtime; }

    /// Ends the runtime and makes a new one with the same types, added content, data folder and UTC time.
    void Restart(double secondsAway = 0);

    template <class... Types>
    void Register() {
        Service<TypeRegistry>().Add<Types...>();
    }

    /// Adds a content file, such as "scenes/test.yaml". The text may be indented as a whole.
    void AddContent(const std::string& path, const std::string& text);
    /// Loads the YAML of an object template and gives a clone of it in the active scene.
    Ref<SceneObject> Spawn(const std::string& yaml);

    /// How long each frame lasts, for a test of what the frame rate may change.
    double frameSeconds = FrameSeconds;
    /// Frames of `frameSeconds`, as RunSeconds and RunUntil run them.
    void RunFrames(int count = 1);
    void RunFrames(int count, double seconds);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false when it has not after that many simulated seconds.
    [[nodiscard]] bool RunUntil(FunctionRef<bool()> condition, double limitSeconds = 10);

    /// The messages of the errors, and of the warnings logged, since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    /// A folder that is removed after the test.
    const std::string& TemporaryFolder() const { return temporaryFolder.Path(); }

private:
    void StartRuntime(double utc);

    Storage storage;
    Testing::TemporaryFolder temporaryFolder;
    std::vector<std::string> errors;
    std::vector<std::pair<std::string, std::string>> addedContent;
    std::unique_ptr<Runtime> runtime;
};

/// The folder of the test program, which holds the built content.
std::string BuildFolder();

}  // namespace Engine

/// Expects an exception of that class whose message contains `text`.
#define EXPECT_THROW_SAYING(statement, ErrorClass, text) \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<ErrorClass>(testing::HasSubstr(text)))
