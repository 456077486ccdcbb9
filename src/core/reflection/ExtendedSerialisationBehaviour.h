#pragma once

#include "core/objects/EngineBehaviour.h"

namespace Halvix {

/// A component whose fields can carry notes for authoring tools. It adds nothing at run time.
class ExtendedSerialisationBehaviour : public EngineBehaviour {
public:
    struct ExtendedAttribute : Engine::Attribute {};
    struct IgnorePrefabSerialisationAttribute : ExtendedAttribute {};
    struct NullPrefabSerialisationAttribute : ExtendedAttribute {};

    /// Tells authoring tools whether object templates may refer to this object.
    class ISerialisationControl {
    public:
        virtual ~ISerialisationControl() = default;

        virtual bool AllowPrefabReferences() const = 0;
    };
};

}  // namespace Halvix
