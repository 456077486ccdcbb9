/*
 * Checks the order in which a timeline player starts, advances, stops and destroys the playables
 * of its clips. Each playable reports its calls under its clip's name into one shared list, and a
 * report equal to stopAt stops the player from inside that call.
 */
#include "engine/timeline/TimelinePlayer.h"

#include <fmt/format.h>

#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Report = std::function<void(const std::string&)>;

struct Reporter : Playable {
    explicit Reporter(Report report) : report(std::move(report)) {}
    void HandleStart() override { report("start"); }
    void HandleFrame(float time, float) override { report(fmt::format("{}", time)); }
    void HandleStop(StopReason) override { report("stop"); }
    void HandleDestroyed() override { report("gone"); }
    Report report;
};

struct ReporterAsset : PlayableAsset {
    Ref<Playable> CreatePlayable(const TimelinePlayer&) override { return New<Reporter>(report); }
    Report report;
};

class TimelinePlayerTest : public EngineTest {
protected:
    TimelinePlayerTest() {
        player->timeline = CreateAsset<Timeline>();
        // Listed out of order of time: a runs from 0 to 2 and b from 2 to 3.
        player->timeline->tracks = {{Clip("b", 2, 1)}, {Clip("a", 0, 2)}};
    }
    // Playables report to `calls` through a captured `this`, so they must be gone before the
    // members are destroyed.
    ~TimelinePlayerTest() override { player->Stop(); }

    Timeline::Clip Clip(std::string name, float start, float duration) {
        const auto asset = CreateAsset<ReporterAsset>();
        asset->report = [this, name](const std::string& call) {
            calls.push_back(name + " " + call);
            if (calls.back() == stopAt) player->Stop();
        };
        return {start, duration, asset};
    }

    std::vector<std::string> calls;
    std::string stopAt;
    Ref<TimelinePlayer> player = SceneObject::Create("Player")->AddComponent<TimelinePlayer>();
};

TEST_F(TimelinePlayerTest, ALongFrameSkipsNoClip) {
    player->Advance(10);
    // The step runs past both clips, so each gets one frame held at its end, in its own time: 2
    // for a, 1 for b.
    EXPECT_THAT(calls,
                ElementsAre("a start", "a 2", "a stop", "b start", "b 1", "b stop", "a gone", "b gone"));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(TimelinePlayerTest, PausingStopsAClipAndResumingStartsItAgain) {
    player->Advance(0.5f);
    player->Pause();
    player->Advance(1);
    player->Play();
    player->Advance(0.5f);
    // The second step falls in the pause and adds nothing: 0.5 + 0.5 = 1.
    EXPECT_THAT(calls, ElementsAre("a start", "a 0.5", "a stop", "a start", "a 1"));
}

TEST_F(TimelinePlayerTest, AClipCanStopItsOwnPlayer) {
    stopAt = "a start";
    player->Advance(10);
    // Neither clip gets a frame and b never starts, yet b's playable already exists and is
    // destroyed too.
    EXPECT_THAT(calls, ElementsAre("a start", "a stop", "a gone", "b gone"));
}

}  // namespace
}  // namespace Engine
