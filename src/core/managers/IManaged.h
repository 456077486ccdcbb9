#pragma once

#include "engine/object/Ref.h"

namespace Halvix {

class Initialiser;

/// Anything that a manager owns.
class IManaged {
public:
    virtual ~IManaged() = default;

    virtual const Engine::Ref<Initialiser>& GetInitialiser() const = 0;
    /// Ends the object's life. Only the first call does anything.
    virtual void Dispose() = 0;
};

}  // namespace Halvix
