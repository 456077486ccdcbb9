#pragma once

#include "core/execution/IHandle.h"

namespace Halvix {

/// A request to the asset manager, which knows it as AssetManager::IHandle. It can be the parent of others.
class IAssetHandle : public IHandle {
public:
    /// It has given its outcome, and every request under it is finalised too.
    virtual bool Finalised() const = 0;
};

}  // namespace Halvix
