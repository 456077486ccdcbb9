/*
 * Runs the bundle manager against a local server that hands out archives packed in the fixture.
 * Setup fetches a manifest with hashes and dependencies and a mapping from asset names to bundles,
 * and only then can assets be asked for. Loading an asset brings in its bundle and the bundles
 * that one depends on. As the downloads run in real time, the tests turn frames until a condition
 * holds.
 */
#include "data/bundles/AssetBundleManager.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "data/assets/AssetManager.h"
#include "engine/content/TextAsset.h"
#include "engine/net/Encoding.h"
#include "support/data/FrameworkTest.h"
#include "support/engine/LoopbackServer.h"

namespace Halvix {
namespace {

using Engine::AssetBundle;
using Engine::TextAsset;
using testing::ElementsAre;
using Testing::LoopbackServer;

// Stands in for the player's error dialog: it keeps the message and the recovery function so that
// a test can choose when to retry. The longer overload is ignored.
struct Dialog : Engine::Object, BaseManager::IErrorHandler {
    void OnError(const Ref<Manager>&, const std::string& text, std::function<void()> recovery) override {
        message = text;
        retry = std::move(recovery);
    }
    void OnError(const Ref<Manager>&, const std::string&, const std::string&, const std::string&,
                 std::function<void()>) override {}

    std::string message;
    std::function<void()> retry;
};

class AssetBundleManagerThreadsTest : public FrameworkTest {
protected:
    AssetBundleManagerThreadsTest() : FrameworkTest(Storage::OnDisk) {
        archives["shared"] = AssetBundle::Pack({{"pin.yaml", "name: Pin"}});
        // The deck takes its template from the shared bundle, so it cannot be built unless that
        // dependency is loaded too.
        archives["lanes"] =
            AssetBundle::Pack({{"deck.yaml", "children: [{template: pin}]"}, {"rules.txt", "ten"}});
        // The two lists run in parallel: each key belongs to the value at the same place. The
        // rules need their extension because they are a text file.
        archives["assetbundle_mapping"] = AssetBundle::Pack({{"data_assetbundle_mapping.yaml", R"(
            AssetBundleMapping:
              keyList: [deck, rules]
              valueList: [{bundleName: lanes}, {bundleName: lanes, extension: txt}])"}});
        std::string manifest = "AssetBundleManifest:\n  bundles:\n";
        for (const auto& [name, archive] : archives) {
            manifest += fmt::format("    {}: {{hash: '{}', dependencies: [{}]}}\n", name,
                                    AssetBundle::HashOf(archive), name == "lanes" ? "shared" : "");
        }
        // Added after the loop, because the manifest holds the hashes of the other archives and
        // cannot contain its own.
        archives[platform] = AssetBundle::Pack({{"AssetBundleManifest.yaml", manifest}});
    }

    void SetUpBundles() {
        bundles = StartScene<AssetBundleManager>()->GetManager<AssetBundleManager>();
        // The checksum is that of the manifest archive, which no manifest entry vouches for.
        bundles->Setup(server.Url(), Engine::Crc32(Engine::AsBytes(archives.at(platform))));
        EXPECT_THROW_SAYING(bundles->ContainsAsset("deck"), InvalidOperationError, "not yet ready");
        Await([&] { return bundles->Ready(); });
    }

    // Gives up after 10,000 frames with a pause of a millisecond each. The fatal assertion leaves
    // this helper and not the test that called it.
    void Await(Engine::FunctionRef<bool()> condition) {
        for (int frame = 0; frame < 10'000 && !condition(); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(condition());
    }

    LoopbackServer::Reply Answer(const LoopbackServer::Request& request) const {
        const std::string name = request.target.substr(1);
        // The swapped answer is a well-formed archive with the wrong contents, so it is the hash
        // that gives it away.
        return {.body = archives.at(tampered && name == "lanes" ? "shared" : name)};
    }

    const std::string platform = AssetBundleManager::ManifestAssetBundleName();
    OrderedMap<std::string, std::string> archives;
    // Atomic because the server may answer on another thread while a test changes it.
    std::atomic<bool> tampered = false;
    // Declared after the archives and the flag that its handler reads, so it is destroyed before
    // them.
    LoopbackServer server{[this](const auto& request) { return Answer(request); }};
    Ref<AssetBundleManager> bundles;
};

TEST_F(AssetBundleManagerThreadsTest, TheAssetManagerLoadsFromBundlesWithTheirDependenciesAndCachesThem) {
    for (int run = 0; run < 2; ++run) {
        Restart();
        SetUpBundles();
        Ref<SceneObject> deck;
        Get<AssetManager>()->LoadAsset<SceneObject>("deck",
                                                    [&](const Ref<SceneObject>& loaded) { deck = loaded; });
        Await([&] { return static_cast<bool>(deck); });
        // Manifest, mapping, lanes and shared make four requests. The count is the same after the
        // second run, which must therefore find everything in the cache on disk.
        EXPECT_EQ(server.Requests().size(), 4u);

        StartScene<>();  // This unloads the bundles, but not what was loaded from them.
        EXPECT_EQ(Clone(deck)->GetTransform()->Child(0)->Name(), "Pin");
    }
}

TEST_F(AssetBundleManagerThreadsTest, CallersOfOneNameShareARequestAndEndSeparately) {
    SetUpBundles();
    std::vector<std::string> notes;
    const auto keep = [&](const Ref<TextAsset>& text) { notes.push_back(text->Text()); };
    DefaultAsynchronousOperation<Ref<SceneObject>> wrongType;
    wrongType.failedAction.Add(
        [&](const IError& error) { notes.push_back(dynamic_cast<const LogError&>(error).Message()); });

    // Three callers ask for one asset: the first throws in its callback, the second withdraws and
    // the third wants another type. None of them may spoil the outcome of the others.
    bundles->LoadAsset<TextAsset>("rules", [] { throw ArgumentError("no"); });
    EXPECT_TRUE(bundles->LoadAsset<TextAsset>("rules", keep)->Cancel());
    bundles->LoadAsset<SceneObject>("rules", wrongType);
    Await([&] { return !notes.empty(); });
    EXPECT_EQ(TakeErrors().size(), 1u);

    // The bundle has arrived by now, so a few frames are enough. The single text in the notes also
    // shows that the cancelled caller was never called.
    bundles->LoadAsset<TextAsset>("rules", keep);
    RunFrames(3);
    EXPECT_THAT(
        notes,
        ElementsAre(
            "Cannot convert requested object type: Requested type: SceneObject: Recieved type: TextAsset",
            "ten"));
}

TEST_F(AssetBundleManagerThreadsTest, ABundleThatDoesNotMatchItsHashIsRefusedUntilThePlayerTriesAgain) {
    SetUpBundles();
    const Ref<Dialog> dialog = New<Dialog>();
    bundles->SetDownloadErrorHandler(dialog);
    tampered = true;
    bool loaded = false;
    bundles->LoadAsset<TextAsset>("rules", [&] { loaded = true; });
    // The load stays open while the dialog waits, and calling the kept function starts the
    // download again.
    Await([&] { return static_cast<bool>(dialog->retry); });
    EXPECT_EQ(dialog->message, "Download of asset bundle failed: lanes");

    tampered = false;
    dialog->retry();
    Await([&] { return loaded; });
    // An archive cut off after 30 bytes is refused when it is opened.
    EXPECT_THROW(New<AssetBundle>(archives.at("lanes").substr(0, 30)), Engine::FormatError);
}

}  // namespace
}  // namespace Halvix
