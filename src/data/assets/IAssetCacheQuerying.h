#pragma once

#include "core/Vocabulary.h"

namespace Halvix {

/// Hands out assets that are loaded already. One of the wrong type is an InvalidCastError.
class IAssetCacheQuerying {
public:
    virtual ~IAssetCacheQuerying() = default;

    bool Contains(const std::string& assetName) const { return !FindAsset(assetName).Empty(); }

    /// An unknown name is a KeyNotFoundError.
    template <class T>
    Ref<T> GetAsset(const std::string& assetName) const {
        if (!Contains(assetName)) Engine::ThrowMissingKey();
        return FindAsset(assetName).template Cast<T>();
    }
    template <class T>
    bool TryGetAsset(const std::string& assetName, Ref<T>& asset) const {
        asset = FindAsset(assetName).template Cast<T>();
        return !asset.Empty();
    }

    /// These take the name of an object template. The component is empty when the template lacks it.
    template <class T>
    Ref<T> GetComponent(const std::string& assetName) const {
        return GetAsset<SceneObject>(assetName)->template GetComponent<T>();
    }
    template <class T>
    bool TryGetComponent(const std::string& assetName, Ref<T>& component) const {
        const bool found = Contains(assetName);
        component = found ? GetComponent<T>(assetName) : nullptr;
        return found;
    }

protected:
    virtual Ref<Engine::Object> FindAsset(const std::string& assetName) const = 0;
};

}  // namespace Halvix
