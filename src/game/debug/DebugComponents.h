#pragma once

#include "core/objects/EngineBehaviour.h"
#include "engine/scene/Layers.h"

namespace Engine {
class RichText;
}  // namespace Engine

namespace Halvix::Bowling {

/// Marks an object that must never show in a running game.
class DebugObject : public Engine::Component {
public:
    void HandleCreated() override { Destroy(GetSceneObject()); }
};

/// Casts a ray through each new touch, for a developer to inspect.
class TapManager : public Engine::Component {
public:
    static void Describe(Engine::Type<TapManager>& type);

    void HandleFrame() override;

private:
    Engine::LayerMask everything;
};

/// Shows a running total beside what it should average.
class ShotValueCalculator : public Engine::Component {
public:
    static void Describe(Engine::Type<ShotValueCalculator>& type);

    int GetValue() const { return 0; }
    void HandleFrame() override;

    int targetValue = 0;
    float variance = 0;
    int poolSize = 0;
    Ref<Engine::RichText> displayText;

private:
    std::int64_t averageTotal = 0;
    std::int64_t randomisedTotal = 0;
};

}  // namespace Halvix::Bowling
