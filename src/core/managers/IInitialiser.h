#pragma once

#include <typeindex>

#include "core/managers/BaseManager.h"

namespace Halvix {

/// Finds managers by the exact type under which they were acquired.
class IInitialiser {
public:
    virtual ~IInitialiser() = default;

    /// Empty when there is none.
    template <class TManager>
    Ref<TManager> GetManager() const {
        return FindManager(typeid(TManager)).template As<TManager>();
    }
    template <class TManager>
    bool TryGetManager(Ref<TManager>& manager) const {
        manager = GetManager<TManager>();
        return !manager.Empty();
    }

protected:
    virtual Ref<BaseManager> FindManager(std::type_index type) const = 0;
};

}  // namespace Halvix
