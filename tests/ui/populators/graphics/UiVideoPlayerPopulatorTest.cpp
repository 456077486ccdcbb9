/*
 * Plays videos through a node from a local server, a cached download, a stream or a clip asset,
 * using real threads. The fixture starts the server, shows the player and counts the ready and
 * ended events; each test sets a source and then waits with Await until the other threads have
 * caught up. Request counts show when a download has started or whether the cache was used.
 */
#include <filesystem>
#include <fstream>
#include <thread>
#include "engine/video/VideoPlayer.h"
#include "support/engine/LoopbackServer.h"
#include "support/engine/Pictures.h"
#include "support/engine/TestVideo.h"
#include "support/ui/populators/WidgetViewTest.h"
#include "ui/populators/graphics/UiVideoPlayerPopulator.h"

namespace Halvix {
namespace {

using namespace Engine;
using Testing::LoopbackServer;

class VideoPopulatorThreadsTest : public WidgetViewTest {
protected:
    VideoPopulatorThreadsTest() {
        node->VideoClipIsReady.Add([this] { ++ready; });
        node->VideoClipHasReachedEnd.Add([this] { ++ended; });
    }

    // Runs frames with a short sleep between them, so that downloading and decoding get real time
    // while events still arrive on this thread. The frame limit turns a hang into a failure. The
    // condition is read once more at the end, so success on the last frame counts.
    bool Await(FunctionRef<bool()> condition, int frames = 20000) {
        for (int frame = 0; frame < frames && !condition(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
        return condition();
    }

    // Order matters among these members: the server's replies use the video, the node exists only
    // once the view is shown, and the player is looked up in that view.
    const std::string video = MakeTestVideo({128, 128});
    LoopbackServer server{[this](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        if (request.target == "/missing.mp4") return {.status = 404, .body = "Not found"};
        // A held reply stays open until the test releases it, which freezes a download midway.
        return {.body = request.target == "/broken.mp4" ? "Not a video" : video,
                .held = request.target == "/slow.mp4"};
    }};
    Ref<UiDataStorageNodeVideoPlayer> node = Show<UiDataStorageNodeVideoPlayer>(
        "rect: {size: [340, 160]}, components: [RawImage, VideoPlayer: {targetImage: .}, "
        "UiVideoPlayerPopulator: data]");
    Ref<VideoPlayer> player = Widget<VideoPlayer>();
    int ready = 0;
    int ended = 0;
};

TEST_F(VideoPopulatorThreadsTest, ADownloadIsCachedDecodedAndShown) {
    const CacheUrl entry(server.Url("/advert.mp4"));
    node->cacheUrl.SetValue(entry);
    ASSERT_TRUE(Await([&] { return ended == 1; }));
    EXPECT_TRUE(entry.Complete() && !entry.Incomplete());
    const Bitmap picture = TakePicture();
    SavePicture("video_populator", picture);
    EXPECT_THAT(Probe(picture, CentreOf("View") + Vector2(0, 40)), IsColour({0.5f, 0.5f, 0.5f, 1}, 8));
    EXPECT_THAT(Probe(picture, CentreOf("View") - Vector2(0, 40)), IsColour(Colour::Black(), 8));

    node->cacheUrl.SetValue(entry);
    ASSERT_TRUE(Await([&] { return ready == 2; }));
    // The second play became ready without another request, so it came from the cached file.
    EXPECT_EQ(server.Requests().size(), 1u);
    node->cacheUrl.SetEmpty();
    EXPECT_FALSE(player->IsPrepared());
}

TEST_F(VideoPopulatorThreadsTest, AnHttpErrorCachesNothingAndTheNextAttemptClearsThePartialFile) {
    const CacheUrl entry(server.Url("/missing.mp4"));
    node->cacheUrl.SetValue(entry);
    ASSERT_TRUE(server.WaitForRequests(1));
    // This wait is meant to run out: within 100 frames the failed reply must neither complete the
    // entry nor reach the player.
    EXPECT_FALSE(Await([&] { return entry.Complete() || !player->Url().empty(); }, 100));

    const std::filesystem::path partial = entry.DownloadPath().Text();
    std::filesystem::create_directories(partial.parent_path());
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // next check.
    std::ofstream(partial) << "Half a video";
    ASSERT_TRUE(entry.Incomplete());
    node->cacheUrl.SetValue(entry);
    ASSERT_TRUE(server.WaitForRequests(2));
    // The old partial file is already gone when the second request arrives, so it is cleared
    // before the download starts again.
    EXPECT_FALSE(entry.Incomplete());
}

TEST_F(VideoPopulatorThreadsTest, ANewSourceAbortsTheDownload) {
    const CacheUrl slow(server.Url("/slow.mp4"));
    node->cacheUrl.SetValue(slow);
    ASSERT_TRUE(server.WaitForRequests(1));
    node->videoClip.SetValue(CreateAsset<VideoClip>(video));
    // The reply is released only after the clip has replaced the download, so late data has every
    // chance to interfere and must not.
    server.ReleaseHeldReplies();
    ASSERT_TRUE(Await([&] { return ended == 1; }));
    EXPECT_FALSE(slow.Complete());
    EXPECT_EQ(player->Url(), "");

    node->url.SetValue(server.Url("/stream.mp4"));
    EXPECT_TRUE(Await([&] { return ended == 2; }));
}

TEST_F(VideoPopulatorThreadsTest, AFirstClipOfNoneStopsTheStream) {
    node->url.SetValue(server.Url("/stream.mp4"));
    ASSERT_TRUE(Await([&] { return ready == 1; }));
    // The node had no clip before, yet setting null still counts as a new source and has to stop
    // the stream.
    node->videoClip.SetValue(nullptr);
    RunFrames(3);
    EXPECT_FALSE(player->IsPrepared());
}

TEST_F(VideoPopulatorThreadsTest, AnUndecodableClipPlaysNothing) {
    bool failed = false;
    player->ErrorWasReceived.Add([&] { failed = true; });
    node->cacheUrl.SetValue(CacheUrl(server.Url("/broken.mp4")));
    ASSERT_TRUE(Await([&] { return failed; }));
    // The download itself succeeds here and only decoding fails, so neither event may fire.
    EXPECT_EQ(ready + ended, 0);
    EXPECT_FALSE(player->GetTexture());
}

}  // namespace
}  // namespace Halvix
