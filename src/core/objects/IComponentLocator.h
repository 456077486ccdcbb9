#pragma once

#include "core/Vocabulary.h"

namespace Halvix {

/// Stands for a scene object of which a caller needs only a component.
class IComponentLocator {
public:
    virtual ~IComponentLocator() = default;

    template <class T>
    Ref<T> AcquireComponent() {
        return AcquireComponentOfType(Engine::TypeOf<T>()).template Cast<T>();
    }

protected:
    virtual Ref<Engine::Component> AcquireComponentOfType(const Engine::TypeInfo& type) = 0;
};

}  // namespace Halvix
