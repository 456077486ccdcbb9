#pragma once

#include <optional>
#include "engine/ui/events/Handlers.h"
#include "ui/binding/controls/ButtonNodes.h"
#include "ui/populators/UiFeedbackPopulator.h"

namespace Engine {
class Button;
class Graphic;
}  // namespace Engine

namespace Halvix {

class HalvixRichText;

/// What follows whether a control can be pressed.
enum class ImageChangeFlags { Colour = 1, Material = 2 };
constexpr bool IsFlagSet(ImageChangeFlags) {
    return true;
}

/// The base of the views that sit beside a button. It makes the button pressable or not, colours its graphics
/// to match, and remembers the last click until Feedback.
class UiInteractablePopulator : public UiFeedbackPopulator, public Engine::IClickHandler {
public:
    static void Describe(Engine::Type<UiInteractablePopulator>& type);

    Ref<UiDataStorageNodeInteractable> InteractableData() const {
        return Node().As<UiDataStorageNodeInteractable>();
    }

    void OnPointerClick(const Engine::PointerEvent& event) override { pointerData = event; }
    void HandleLoaded() override;
    void HandleDisabled() override;

protected:
    bool Setup() override;
    void Refresh() override;
    virtual void Initialise();

    /// False as well under a canvas group that forbids it, and once the node has been shut down.
    bool Pressable() const;
    /// The click of this frame, if the button can be pressed. Either way it is forgotten.
    std::optional<Engine::PointerEvent> TakeClick();

    Ref<Engine::Button> button;
    std::optional<Engine::PointerEvent> pointerData;

private:
    /// A graphic with its two looks.
    struct Look {
        Ref<Engine::Graphic> graphic;
        Ref<HalvixRichText> text;  ///< Set when the material goes in as a text's override.
        ColourValue colourValue;
        ColourValue disabledColourValue;
        MaterialValue materialValue;
        MaterialValue disabledMaterialValue;
    };

    void AddLook(const Ref<Engine::Graphic>& graphic, const Ref<HalvixRichText>& text = {});

    std::vector<Ref<Engine::Graphic>> legacyImageList;
    std::vector<Ref<Engine::Graphic>> imageChangeList;
    std::vector<Ref<HalvixRichText>> textChangeList;
    bool allowImageChanges = false;  ///< The older way to ask for both kinds of change.
    ImageChangeFlags imageChangeFlags{};

    BooleanValue interactableValue;
    std::vector<Look> looks;
};

}  // namespace Halvix
