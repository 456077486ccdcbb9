#pragma once

#include "core/objects/EngineAsset.h"

namespace Halvix {

/// Says which bundle holds each asset. It is stored as two parallel lists.
class AssetBundleMapping : public EngineAsset {
public:
    struct Value {
        static void Describe(Engine::Type<Value>& type);

        std::string bundleName;
        std::string extension;  ///< Of the asset's file in the bundle. It may be empty.
    };

    static void Describe(Engine::Type<AssetBundleMapping>& type);

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    OrderedMap<std::string, Value> assetBundleMapping;

private:
    void HandleLoaded() override { OnAfterDeserialize(); }

    std::vector<std::string> keyList;
    std::vector<Value> valueList;
};

}  // namespace Halvix
