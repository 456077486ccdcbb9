#pragma once

#include "core/Vocabulary.h"
#include "core/logging/IDebugLogType.h"
#include "core/objects/Updatable.h"

namespace Halvix {

/// The base of the framework's and the game's components. An override of a hook calls the base.
class EngineBehaviour : public Engine::Component, public Updatable, public IDebugLogType {
public:
    static void Describe(Engine::Type<EngineBehaviour>& type);

    bool IsQuittingApplication() const { return isQuittingApplication; }

    void HandleDestroyed() override { EndUpdates(); }
    void HandleApplicationQuit() override { isQuittingApplication = true; }

private:
    bool IgnoresUnregistering() const final { return isQuittingApplication; }

    bool isQuittingApplication = false;
};

}  // namespace Halvix
