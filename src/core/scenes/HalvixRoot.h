#pragma once

#include "core/objects/EngineBehaviour.h"

namespace Halvix {

/// The component of the one object, "Halvix", that survives every scene change and holds the dispatcher.
class HalvixRoot final : public EngineBehaviour {
public:
    /// Empty until HierarchyHelper::GetHalvixRoot has made it.
    static Ref<HalvixRoot> Instance();

    void HandleCreated() override;
};

}  // namespace Halvix
