/*
 * Runs the engine inside a test under a simulated clock, which RunFrames moves on. Reported errors
 * and log lines above the plain kind gather in a list, and those left at the end fail the test.
 * Added content is kept outside the runtime, so that StartRuntime can put it back after a restart.
 */
#include "support/engine/EngineTest.h"

#include <cmath>
#include <filesystem>

#include "engine/EngineTypes.h"
#include "engine/object/Clock.h"
#include "engine/object/Log.h"
#include "engine/object/Time.h"
#include "engine/scene/Clone.h"

namespace Engine {

std::string BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

EngineTest::EngineTest(Storage storage) : storage(storage) {
    StartRuntime(StartUtc);
}

EngineTest::~EngineTest() {
    // Goes first, so that errors reported while shutting down are counted too.
    runtime.reset();
    for (const std::string& error : errors) ADD_FAILURE() << "Unexpected: " << error;
}

void EngineTest::StartRuntime(double utc) {
    runtime = std::make_unique<Runtime>(RuntimeOptions{
        .dataFolder = storage == Storage::OnDisk ? TemporaryFolder() : "",
        .contentFolders = {BuildFolder() + "/content"},
        .seed = 1,
    });
    Service<Clock>().Simulate(utc);
    Service<Clock>().SetZoneOffset(0);
    Service<Time>().Restart();

    runtime->ErrorWasReported.Add(
        [this](const std::exception_ptr& error) { errors.push_back(MessageOf(error)); });
    Service<Log>().SetHandler([](LogType, const std::string&) {});
    Service<Log>().LineWasWritten.Add([this](LogType type, const std::string& message) {
        // Exceptions are left to ErrorWasReported, or they could be noted twice.
        if (type != LogType::Log && type != LogType::Exception) errors.push_back(message);
    });

    RegisterEngineTypes(Service<TypeRegistry>());
    for (const auto& [path, text] : addedContent) Service<Resources>().AddFile(path, text);
}

void EngineTest::Restart(double secondsAway) {
    // The time and the types belong to the runtime, so both are copied before it goes. The types
    // are put back last, with those the test registered itself.
    const double utc = Service<Clock>().Utc() + secondsAway;
    const TypeRegistry types = Service<TypeRegistry>();
    runtime.reset();
    StartRuntime(utc);
    Service<TypeRegistry>() = types;
}

void EngineTest::AddContent(const std::string& path, const std::string& text) {
    addedContent.emplace_back(path, text);
    Service<Resources>().AddFile(path, text);
}

Ref<SceneObject> EngineTest::Spawn(const std::string& yaml) {
    // Unique, because AddContent lengthens the list each time.
    const std::string name = "spawned" + std::to_string(addedContent.size());
    AddContent(name + ".yaml", yaml);
    return Clone(Service<Resources>().Load<SceneObject>(name));
}

void EngineTest::RunFrames(int count) {
    RunFrames(count, frameSeconds);
}

void EngineTest::RunFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) {
        Service<Clock>().Advance(seconds);
        runtime->Frame();
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded, as 0.3 / 0.1 gives just under 3 and a cast alone would run 2 frames.
    RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool EngineTest::RunUntil(FunctionRef<bool()> condition, double limitSeconds) {
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited >= limitSeconds) return false;
        RunFrames();
    }
    return true;
}

}  // namespace Engine
