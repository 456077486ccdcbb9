/*
 * Plays short generated videos from files, resources and a local server, and checks which events
 * arrive and which pictures are shown. The decoding goes on beside the test in real time, so
 * AwaitEvents runs frames with short sleeps until enough events are in. The fixture's handlers
 * write to `events` and AwaitEvents to `greys`, and the tests compare both lists with what the
 * video holds.
 */
#include "engine/video/VideoPlayer.h"

#include <fstream>
#include <thread>

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LoopbackServer.h"
#include "support/engine/TestVideo.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class VideoPlayerThreadsTest : public EngineTest {
protected:
    // The members are initialised before this body runs, so the player exists here.
    VideoPlayerThreadsTest() {
        player->PrepareHasCompleted.Add([this] { events.push_back("prepared"); });
        player->EndWasReached.Add([this] { events.push_back("end"); });
        player->ErrorWasReceived.Add([this] { events.push_back("error"); });
    }

    std::string WriteFile(const std::string& name, const std::string& bytes) {
        const std::string path = TemporaryFolder() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    /// Notes each picture that is shown meanwhile, by its upper half's grey to the nearest 50.
    void AwaitEvents(std::size_t count) {
        // The count is the total in `events`, not the number still to come. The limit of 30000
        // sleeps ends the wait after half a minute or more, and the caller's check then fails.
        for (int frame = 0; frame < 30000 && events.size() < count; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
            if (!player->GetTexture()) continue;
            // Adding 25 before the whole-number division rounds: 190 becomes 215 / 50 * 50 = 200.
            // The steps of 50 hide the small errors of compression.
            const int grey =
                (player->GetTexture()->Pixels().GetPixel(TestVideoWidth - 1, TestVideoHeight - 2).g + 25) /
                50 * 50;
            // Only changes are noted, so a picture shown for many frames counts once.
            if (greys.empty() || greys.back() != grey) greys.push_back(grey);
        }
    }

    Ref<VideoPlayer> player = SceneObject::Create("Video")->AddComponent<VideoPlayer>();
    std::vector<std::string> events;
    std::vector<int> greys;
};

TEST_F(VideoPlayerThreadsTest, PreparesWaitsAndThenPlaysAFileOnce) {
    // The colon in the name must not keep the path from being opened as a file.
    player->SetUrl(WriteFile("a:b.mp4", MakeTestVideo({200, 100, 50})));
    player->Prepare();
    AwaitEvents(1);
    // Long enough for the video to run if Prepare started it by mistake.
    RunSeconds(1);
    EXPECT_TRUE(player->IsPrepared() && !player->IsPlaying());
    EXPECT_EQ(player->GetTexture()->Size(), Vector2(TestVideoWidth, TestVideoHeight));
    EXPECT_LT(player->GetTexture()->Pixels().GetPixel(4, 1).g, 5) << "The lower half is black";

    player->Play();
    AwaitEvents(2);
    EXPECT_THAT(events, ElementsAre("prepared", "end"));
    EXPECT_THAT(greys, ElementsAre(200, 100, 50));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerThreadsTest, TheSourceSetLastLoopsWithAnEventEachTime) {
    Service<Resources>().AddFile("promotion.mp4", MakeTestVideo({250, 150}));
    player->SetUrl(WriteFile("other.mp4", MakeTestVideo({50})));
    player->Play();
    // Replaces a source that is already starting. Its picture of 50 and its events must not turn
    // up below.
    player->SetClip(Service<Resources>().Load<VideoClip>("promotion"));
    player->SetLooping(true);
    player->Play();
    AwaitEvents(3);
    EXPECT_THAT(events, ElementsAre("prepared", "end", "end"));
    EXPECT_THAT(greys, ElementsAre(250, 150, 250, 150));

    // Stops the player from inside its own event, which is called after the fixture's handler has
    // noted the fourth one.
    player->EndWasReached.Add([this] { player->Stop(); });
    AwaitEvents(4);
    EXPECT_FALSE(player->IsPrepared());
}

TEST_F(VideoPlayerThreadsTest, StreamsAnAddressOntoItsImageAndCanLeaveAStalledOne) {
    Testing::LoopbackServer server([](const Testing::LoopbackServer::Request& request) {
        return Testing::LoopbackServer::Reply{.body = MakeTestVideo(), .held = request.target == "/stalled"};
    });
    const auto screen =
        Spawn("{rect: {}, components: [RawImage, VideoPlayer: {targetImage: ., looping: true}]}");
    // The fixture's handlers stay with the old player, so only the ends of this one are noted.
    player = screen->GetComponent<VideoPlayer>();
    player->EndWasReached.Add([this] { events.push_back("end"); });
    player->SetUrl(server.Url("/stalled"));
    player->Play();
    // Makes sure that the player is really waiting for the held reply before it gets another
    // address.
    ASSERT_TRUE(server.WaitForRequests(1));

    player->SetUrl(server.Url("/clip"));
    player->Play();
    AwaitEvents(2);
    EXPECT_THAT(greys, ElementsAre(250, 150, 50, 250, 150, 50));
    EXPECT_EQ(screen->GetComponent<RawImage>()->GetTexture(), player->GetTexture());
}

TEST_F(VideoPlayerThreadsTest, WhatCannotOrMustNotBePlayedIsAnErrorEvent) {
    // The list and the concat address below point to this file, so they fail for what they are and
    // not because their target is missing.
    const std::string good = WriteFile("good.y4m", MakeTestVideo());
    for (const std::string& url :
         {WriteFile("noise.mp4", "not a video"), WriteFile("blank.mp4", MakeTestVideo({})),
          WriteFile("list.mp4", "ffconcat version 1.0\nfile good.y4m\n"), TemporaryFolder() + "/missing.mp4",
          "concat:" + good}) {
        // AwaitEvents counts from the start of the list, so an old error would end the next wait
        // at once.
        events.clear();
        player->SetUrl(url);
        player->Play();
        AwaitEvents(1);
        EXPECT_THAT(events, ElementsAre("error")) << url;
        EXPECT_FALSE(player->IsPlaying() || player->GetTexture());
    }
}

}  // namespace
}  // namespace Engine
