/*
 * Runs binding nodes without views by giving them a simple host in a real scene. NodeTest starts
 * the scene first, since the host exists only once its initialiser has acquired it, and LoadNodes
 * then initialises the nodes with that host.
 */
#include "support/ui/binding/NodeTest.h"

#include "data/assets/AssetManager.h"
#include "data/cache/CacheManager.h"
#include "engine/object/Time.h"
#include "ui/binding/UiBindingTypes.h"

namespace Halvix {

void TestNodeHost::OnInitialise() {
    UiNodeHost::OnInitialise();
    // Only tests with storage on disk have a data folder, so the others run without a cache.
    if (!Engine::Runtime::Current().DataFolder().empty()) GetInitialiser()->AcquireManager<CacheManager>();
}

Ref<ILocalisationConverter> TestNodeHost::LocalisationConverter() const {
    // The host is its own converter, and the cast is needed because the getter is const but the
    // reference is not.
    return const_cast<TestNodeHost*>(this);
}

Ref<AssetManager> TestNodeHost::GetAssetManager() const {
    return GetInitialiser()->GetManager<AssetManager>();
}

Ref<CacheManager> TestNodeHost::GetCacheManager() const {
    return GetInitialiser()->GetManager<CacheManager>();
}

bool TestNodeHost::AcquireSingleTouch() {
    const int frame = Service<Engine::Time>().FrameCount();
    // The first call in frame 7 stores 7 and gets the touch, a second one in that frame is
    // refused, and frame 8 starts afresh.
    return std::exchange(lastTouchFrame, frame) != frame;
}

NodeTest::NodeTest(Storage storage) : FrameworkTest(storage) {
    RegisterUiBindingTypes(Service<Engine::TypeRegistry>());
    StartScene<TestNodeHost>();
    host = Get<TestNodeHost>();
}

void NodeTest::LoadNodes(const std::string& yaml) {
    // The text follows "assets:" directly, so it must begin with its own line break.
    AddContent("test_nodes.yaml", "UiDataStorageAsset: {}\nassets:" + yaml);
    nodes = Service<Engine::Resources>().Load<UiDataStorageAsset>("test_nodes");
    nodes->Initialise(host);
}

}  // namespace Halvix
