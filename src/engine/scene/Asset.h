#pragma once

#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace Engine {

/// An object that lives outside any scene: a material, a clip, a sheet's row, a data node. It comes from a
/// content file, from CreateAsset or from Clone.
class Asset : public Object {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// For a file's main asset, those under the file's "assets", in order, each named by its key.
    const std::vector<Ref<Asset>>& EmbeddedAssets() const { return embedded; }
    void Embed(Ref<Asset> asset) { embedded.push_back(std::move(asset)); }

    /// Runs the hooks of a new asset, as CreateAsset, Clone and the loader do.
    void Start(bool loaded);

protected:
    /// The authored fields have been read or copied. An exception from it fails the load or the copy.
    virtual void HandleLoaded() {}
    virtual void HandleCreated() {}
    virtual void HandleEnabled() {}
    /// It is being unloaded or destroyed.
    virtual void HandleDisabled() {}
    virtual void HandleDestroyed() {}

private:
    void Dismantle() final;

    std::string name;
    std::vector<Ref<Asset>> embedded;
    bool started = false;
};

template <class T, class... Args>
Ref<T> CreateAsset(Args&&... args) {
    Ref<T> asset = New<T>(std::forward<Args>(args)...);
    static_cast<Asset&>(*asset).Start(false);
    return asset;
}

}  // namespace Engine
