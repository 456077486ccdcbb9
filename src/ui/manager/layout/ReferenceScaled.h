#pragma once

#include "core/Vocabulary.h"
#include "engine/ui/RectTransform.h"

namespace Halvix {

/// What the scaled components share: their sizes are authored for one width or height of a reference
/// rectangle, and grow and shrink with it.
class ReferenceScaled {
public:
    enum class ScaleMode { Unscaled, Width, Height };

protected:
    template <class T>
    static Engine::Type<T>& DescribeScale(Engine::Type<T>& type, std::string_view modeName = "mode") {
        return type.Field("referenceTransform", &ReferenceScaled::referenceTransform)
            .Field(modeName, &ReferenceScaled::scaleMode)
            .Field("targetSize", &ReferenceScaled::targetSize);
    }

    float Scale() const {
        if (!referenceTransform || scaleMode == ScaleMode::Unscaled) return 1;
        const Vector2 size = referenceTransform->Size();
        return (scaleMode == ScaleMode::Width ? size.x : size.y) / targetSize;
    }

private:
    Ref<Engine::RectTransform> referenceTransform;
    ScaleMode scaleMode = ScaleMode::Unscaled;
    float targetSize = 0;
};

}  // namespace Halvix
