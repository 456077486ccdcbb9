#pragma once

#include "core/Vocabulary.h"
#include "core/logging/IDebugLogType.h"
#include "core/objects/Updatable.h"

namespace Halvix {

/// The base of the framework's and the game's assets: rows, nodes, caches, handles. Make one with
/// CreateAsset.
class EngineAsset : public Engine::Asset, public Updatable, public IDebugLogType {
public:
    static void Describe(Engine::Type<EngineAsset>& type);

    /// Ends its registrations and executors. It does not destroy the asset.
    virtual void Dispose() { EndUpdates(); }
    virtual std::string ToString() const;

protected:
    EngineAsset() = default;

    void HandleEnabled() override { BeginUpdates(); }
    void HandleDisabled() override { EndUpdates(); }
};

}  // namespace Halvix
