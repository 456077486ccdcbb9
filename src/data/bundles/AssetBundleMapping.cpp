/*
 * Converts the map of assets to bundles into two lists that can be serialised, and back; index i
 * in both lists belongs to the same asset.
 */
#include "data/bundles/AssetBundleMapping.h"

namespace Halvix {

void AssetBundleMapping::Value::Describe(Engine::Type<Value>& type) {
    type.Field("bundleName", &Value::bundleName).Field("extension", &Value::extension);
}

void AssetBundleMapping::Describe(Engine::Type<AssetBundleMapping>& type) {
    type.Base<EngineAsset>()
        .Field("keyList", &AssetBundleMapping::keyList)
        .Field("valueList", &AssetBundleMapping::valueList);
}

void AssetBundleMapping::OnBeforeSerialize() {
    // Emptied first, or a second save would append every entry again.
    keyList.clear();
    valueList.clear();
    for (const auto& [key, value] : assetBundleMapping) {
        keyList.push_back(key);
        valueList.push_back(value);
    }
}

void AssetBundleMapping::OnAfterDeserialize() {
    // Checked before the map is cleared, so lists of 3 keys and 2 values throw and leave the old
    // map intact.
    if (keyList.size() != valueList.size())
        throw InvalidOperationError("Key and value lists do not match length");
    assetBundleMapping.clear();
    for (std::size_t i = 0; i < keyList.size(); ++i) assetBundleMapping.Add(keyList[i], valueList[i]);
}

}  // namespace Halvix
