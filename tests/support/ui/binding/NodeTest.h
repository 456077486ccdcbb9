#pragma once

#include "data/localisation/ILocalisationConverter.h"
#include "support/data/FrameworkTest.h"
#include "ui/binding/UiNodeHost.h"
#include "ui/binding/nodes/UiDataStorageAsset.h"

namespace Halvix {

/// Stands in for the UI manager. It translates a key as the language, a colon and the key.
class TestNodeHost : public UiNodeHost, public ILocalisationConverter {
public:
    Ref<ILocalisationConverter> LocalisationConverter() const override;
    Ref<AssetManager> GetAssetManager() const override;
    Ref<CacheManager> GetCacheManager() const override;
    bool AcquireSingleTouch() override;
    void TriggerSound(ButtonSound sound, const std::string&) override { sounds.push_back(sound); }
    Event<const TouchedObjectInfo&>* ValidTapEvent() override { return &validTap; }

    std::string Language() const override { return language; }
    std::string LanguageCode() const override { return language; }
    std::string ConvertLocalisationText(const std::string& key) const override {
        return language + ":" + key;
    }

    std::string language = "en";
    std::vector<ButtonSound> sounds;
    Event<const TouchedObjectInfo&> validTap;

private:
    void OnInitialise() override;

    int lastTouchFrame = -1;
};

/// A test of nodes without views, in a running scene.
class NodeTest : public FrameworkTest {
protected:
    explicit NodeTest(Storage storage = Storage::InMemory);

    /// Loads and initialises a node asset. The text is what its file has under "assets", indented.
    void LoadNodes(const std::string& yaml);

    template <class T>
    Ref<T> Node(const std::string& name) {
        return Service<Engine::Resources>().Load<T>("test_nodes@" + name);
    }

    Ref<TestNodeHost> host;
    Ref<UiDataStorageAsset> nodes;
};

}  // namespace Halvix
