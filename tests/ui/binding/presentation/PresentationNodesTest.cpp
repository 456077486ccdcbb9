/*
 * Exercises nodes that hand positions, formatted texts, triggers, loaded assets and downloaded
 * pictures to views. The first tests need only simulated frames, because their results arrive
 * during a call or within a few frames. The picture tests use a loopback server, a cache on disk
 * and real time, since work happens on other threads. They share one cache folder between two
 * nodes and wait for the file's lease to be released before looking at textures or counting
 * requests.
 */
#include <thread>

#include "data/files/File.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Sprite.h"
#include "support/engine/LoopbackServer.h"
#include "support/ui/binding/NodeTest.h"
#include "ui/binding/Nodes.h"

namespace Halvix {
namespace {

using PresentationNodesTest = NodeTest;

TEST_F(PresentationNodesTest, ATransformFollowsOneViewOfOneOtherNode) {
    using Mode = UiDataStorageNodeTransform::FollowMode;
    const auto follower = CreateAsset<UiDataStorageNodeTransform>();
    const auto first = CreateAsset<UiDataStorageNodeTransform>(),
               second = CreateAsset<UiDataStorageNodeTransform>();
    EXPECT_THROW(first->FirstInstance(), InvalidOperationError);

    // With no view named, the follower takes the first one registered, even though only b is
    // enabled: (1, 2, 0) plus the offset gives (1, 52, 0).
    follower->FollowOtherElement(first, Mode::Position, {0, 50, 0});
    first->RegisterInstance("a", false, {1, 2, 0}, {}, 0);
    first->RegisterInstance("b", true, {8, 8, 0}, {}, 0);
    EXPECT_EQ(follower->screenPosition.Value(), Vector3(1, 52, 0));
    std::string enabled;
    EXPECT_TRUE(first->TryGetEnabledInstance(enabled));
    EXPECT_EQ(enabled, "b");

    follower->FollowOtherElement(second, Mode::Rectangle, {5, 0, 0}, "b");
    // Following another node must detach from the old one, or its later registrations would still
    // move the follower.
    EXPECT_FALSE(first->registerInstanceEvent.HasHandlers());
    second->RegisterInstance("a", true, {}, {0, 0, 1, 1}, 0);
    // The follower asked for view b, so the registration of a must leave the rectangle unassigned.
    EXPECT_FALSE(follower->screenRectangle.Assigned());
    second->RegisterInstance("b", true, {}, {10, 20, 30, 40}, 0);
    // The offset moves the corner, 10 + 5 = 15, and leaves the size of 30 by 40 alone.
    EXPECT_EQ(follower->screenRectangle.Value(), Rect(15, 20, 30, 40));
}

TEST_F(PresentationNodesTest, APrefabsTextsAreNeverStale) {
    // The sources a and bar are components of the cell and get copied with the row; b and unset
    // stay outside and are shared. The prefab's lists must follow the same split.
    LoadNodes(R"(
        cell: {UiDataStorageNodeCell: {components: [prefab, a, bar]}}
        prefab: {UiDataStorageNodePrefab: {substitutionList: [a, b, unset], progressList: [{id: fill, data: bar}]}}
        a: {UiDataStorageNodeNumberText: {number: 1}}
        b: {UiDataStorageNodeNumberText: {number: 1}}
        unset: {UiDataStorageNodeRawText: {}}
        bar: {UiDataStorageNodeProgress: {}})");
    ReferenceMap map;
    const auto row = nodes->AddNode(map, Node<UiDataStorageNodeCell>("cell"), "row");
    const auto prefab = row->FirstComponent<UiDataStorageNodePrefab>();
    EXPECT_EQ(prefab->progressList[0].data, row->FirstComponent<UiDataStorageNodeProgress>());

    EXPECT_EQ(prefab->Format("{a}/{b}"), "en:1/1");
    // Both numbers change after a first Format, one in the row and one outside. The next Format
    // must show both, so a text kept from the earlier call would fail here.
    row->FirstComponent<UiDataStorageNodeNumberText>()->SetNumber(2);
    Node<UiDataStorageNodeNumberText>("b")->SetNumber(2);
    EXPECT_EQ(prefab->Format("{a}/{b}"), "en:2/2");
    // A brace that opens no known name stays as written, and so do a source without a value and an
    // unknown name. A name used twice is filled in twice.
    EXPECT_EQ(prefab->Format("{\n{a}{a} {unset} {none} {"), "en:{\n22 {unset} {none} {");
    host->language = "fr";
    host->LanguageHasChanged();
    EXPECT_EQ(prefab->Format("{a}/{b}"), "fr:2/2");
}

TEST_F(PresentationNodesTest, TriggersLastThroughTheNextFrame) {
    LoadNodes(R"(
        particles: {UiDataStorageNodeParticlePrefab: {}}
        bounce: {UiDataStorageNodeBounce: {animation: Wiggle}})");
    const auto particles = Node<UiDataStorageNodeParticlePrefab>("particles");
    const auto bounce = Node<UiDataStorageNodeBounce>("bounce");
    // The second round shows that a trigger which has lapsed can be fired again.
    for (int round = 0; round < 2; ++round) {
        particles->Trigger();
        bounce->Trigger();
        EXPECT_TRUE(particles->active.Value() && bounce->Restart());
        RunFrames(2);
        EXPECT_FALSE(particles->active.Assigned() || bounce->Restart());
    }
}

TEST_F(PresentationNodesTest, OnlyTheLatestReferenceLoadsAndAFailureLeavesNothing) {
    AddContent("first.yaml", "name: First");
    AddContent("second.yaml", "name: Second\ncomponents: [SpriteReference: {sprite: ui/icons/coin}]");
    LoadNodes(R"(
        prefab: {UiDataStorageNodePrefabReference: {}}
        image: {UiDataStorageNodeImageReference: {}})");
    const auto prefab = Node<UiDataStorageNodePrefabReference>("prefab");
    const auto image = Node<UiDataStorageNodeImageReference>("image");
    std::vector<std::string> loaded;
    prefab->onLoaded.Add([&](const Ref<SceneObject>& object) { loaded.push_back(object->Name()); });
    // No frame runs between these requests, so second replaces first before it can report, and
    // repeating the same name must not report it twice.
    for (const char* name : {"first", "second", "second"}) prefab->SetReference(name);
    image->SetReference("second");
    RunFrames(5);
    EXPECT_THAT(loaded, testing::ElementsAre("Second"));
    // The image reference gets its sprite from the SpriteReference component inside the loaded
    // content.
    EXPECT_TRUE(image->sprite.Value());

    prefab->SetReference("missing");
    image->SetReference("missing");
    RunFrames(5);
    // A failed load clears what the earlier successful one had assigned instead of leaving the old
    // picture up.
    EXPECT_FALSE(prefab->prefab.Assigned() || image->sprite.Assigned());
}

// Gives two nodes the same cache folder, so that they compete for one file when given the same
// address, and a third node no folder at all.
class ImageUrlThreadsTest : public NodeTest {
protected:
    ImageUrlThreadsTest() : NodeTest(Storage::OnDisk) {
        LoadNodes(R"(
            first: {UiDataStorageNodeImageUrl: {cacheFolder: icons}}
            second: {UiDataStorageNodeImageUrl: {cacheFolder: icons}}
            uncached: {UiDataStorageNodeImageUrl: {}})");
        first = Node<UiDataStorageNodeImageUrl>("first");
        second = Node<UiDataStorageNodeImageUrl>("second");
    }

    static Testing::LoopbackServer::Reply Answer(const Testing::LoopbackServer::Request& request) {
        Testing::LoopbackServer::Reply reply;
        // The 404 reply carries the same valid picture, so only the status can make that download
        // fail.
        reply.body = Engine::AsText(Engine::Bitmap(3, 2).EncodePng());
        reply.status = request.target == "/missing" ? 404 : 200;
        return reply;
    }

    /// The frames take real time, for the other threads' sake.
    bool Await(Engine::FunctionRef<bool()> condition) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return condition();
            },
            600);
    }

    /// True once the file's lease has been ended by all who were waiting for it.
    bool AwaitRelease(const std::string& url) {
        // The flag is shared with the callback because the wait may give up and return before the
        // callback has run.
        const auto released = std::make_shared<bool>(false);
        // Asking for the same file queues behind the nodes that asked earlier, so this callback
        // runs only after they have let go. Call it after SetUrl, or there is nothing to wait
        // behind.
        host->GetCacheManager()->GetPath("icons", url, [released](const Ref<CacheManager::IFilePath>& file) {
            // The lease must be ended here too, or the next request for this file would keep
            // waiting.
            file->Dispose();
            *released = true;
        });
        return Await([&] { return *released; });
    }

    Testing::LoopbackServer server{Answer};
    Ref<UiDataStorageNodeImageUrl> first;
    Ref<UiDataStorageNodeImageUrl> second;
};

TEST_F(ImageUrlThreadsTest, DownloadsOnceAndThenReadsTheCache) {
    const std::string url = server.Url("/icon");
    first->SetUrl(url);
    // Setting the same address again must not start a second download; all three calls together
    // cost one request.
    first->SetUrl(url);
    second->SetUrl(url);
    ASSERT_TRUE(AwaitRelease(url));
    EXPECT_EQ(first->texture.Value()->Width(), 3);
    EXPECT_EQ(second->texture.Value()->Width(), 3);
    EXPECT_EQ(server.Requests().size(), 1u);

    const auto uncached = Node<UiDataStorageNodeImageUrl>("uncached");
    uncached->SetUrl(url);
    // Without a cache folder there is no lease to wait for, so the texture itself is awaited, and
    // the server is asked a second time.
    ASSERT_TRUE(Await([&] { return uncached->texture.Assigned(); }));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ImageUrlThreadsTest, ACachedFileThatIsNoPictureIsReplaced) {
    const std::string url = server.Url("/icon");
    // Plants bytes that are no picture under the address before either node asks for it.
    host->GetCacheManager()->GetPath("icons", url, [](const Ref<CacheManager::IFilePath>& file) {
        file->WriteAndDispose(Engine::ToBytes("<html>"));
    });
    first->SetUrl(url);
    second->SetUrl(url);
    ASSERT_TRUE(AwaitRelease(url));
    EXPECT_TRUE(first->texture.Assigned() && second->texture.Assigned());
    // One node's download repairs the file and the other reads the repaired copy, so a single
    // request serves both.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ImageUrlThreadsTest, AFailedOrStoppedDownloadChangesNothingAndReleasesTheFile) {
    const auto before = CreateAsset<Engine::Texture>(1, 1);
    first->texture.SetValue(before);
    first->SetUrl(server.Url("/missing"));
    ASSERT_TRUE(AwaitRelease(server.Url("/missing")));
    EXPECT_EQ(first->texture.Value(), before);
    // A failed download must leave no file behind, as a later request would take it for a cached
    // picture.
    EXPECT_FALSE(File::Exists(CacheManager::GetPath("icons", server.Url("/missing"))));

    first->SetUrl(server.Url("/icon"));
    second->SetUrl(server.Url("/icon"));
    // Stops both nodes before a frame has run. Unset also clears the texture that first still held
    // from the failed download.
    first->Unset();
    second->Unset();
    ASSERT_TRUE(AwaitRelease(server.Url("/icon")));
    // Extra frames give a late result the chance to arrive and be noticed.
    RunFrames(2);
    EXPECT_FALSE(first->texture.Assigned() || second->texture.Assigned());
}

}  // namespace
}  // namespace Halvix
