#pragma once

#include "core/objects/EngineBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace Halvix {

/// Marks the framework's own UI components.
class ICustomUiComponent {
public:
    virtual ~ICustomUiComponent() = default;
};

/// Turns its object about its forward axis.
class UiSpinner : public Engine::Component {
public:
    static void Describe(Engine::Type<UiSpinner>& type);

    void HandleFrame() override;

private:
    float speed = 1;  ///< Degrees a second, anticlockwise.
};

/// Grows its rectangle from one edge of its parent as `progress` goes from 0 to 1.
class ProgressBarScaler : public EngineBehaviour, public ICustomUiComponent {
public:
    static void Describe(Engine::Type<ProgressBarScaler>& type);

    float progress = 0;

    void HandleFirstFrame() override;
    void HandleFrame() override;

private:
    float Inset() const;

    Engine::RectEdge edge = Engine::RectEdge::Left;
    float minimumScale = 0;
    float maximumScale = 1;
    Engine::Edges insets;
    Ref<Engine::RectTransform> localTransform;
    Ref<Engine::RectTransform> parentTransform;
};

}  // namespace Halvix
