#pragma once

#include "core/Vocabulary.h"
#include "engine/ui/UiBehaviour.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}  // namespace Engine

namespace Halvix {

/// Tells the UI manager that an image hides what is behind it, for as long as it is fully opaque.
class Occluder : public Engine::UiBehaviour {
public:
    static void Describe(Engine::Type<Occluder>& type);

    /// Grows `total` to take in `area`.
    static void Merge(std::optional<Rect>& total, const std::optional<Rect>& area);

    /// That of the canvas groups on and above its object together.
    float Alpha() const;
    /// In screen pixels.
    std::optional<Rect> GetOccludedArea() const;

    void HandleEnabled() override { HandleCanvasGroupChanged(); }
    void HandleCanvasGroupChanged() override;

private:
    Ref<Engine::Graphic> image;
    std::string imageAlphaShaderProperty;
    std::vector<Ref<Engine::CanvasGroup>> canvasGroupList;
};

}  // namespace Halvix
