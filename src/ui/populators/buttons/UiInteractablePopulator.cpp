/*
 * Keeps a button and the graphics around it in step with whether its node allows pressing. Setup
 * finds the button and calls Initialise, which binds the values and builds a list of looks, and
 * Refresh applies the enabled or disabled side of each look. Clicks take a separate path: the
 * handler stores one, and a derived class collects it through TakeClick.
 */
#include "ui/populators/buttons/UiInteractablePopulator.h"

#include "engine/render/Material.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/Button.h"
#include "ui/manager/text/HalvixRichText.h"

namespace Halvix {

void UiInteractablePopulator::Describe(Engine::Type<UiInteractablePopulator>& type) {
    type.Base<UiFeedbackPopulator>()
        .Field("button", &UiInteractablePopulator::button)
        .Field("legacyImageList", &UiInteractablePopulator::legacyImageList)
        .Field("imageChangeList", &UiInteractablePopulator::imageChangeList)
        .Field("textChangeList", &UiInteractablePopulator::textChangeList)
        .Field("allowImageChanges", &UiInteractablePopulator::allowImageChanges)
        .Field("imageChangeFlags", &UiInteractablePopulator::imageChangeFlags);
}

void UiInteractablePopulator::HandleLoaded() {
    // Flags chosen in content win. The older switch is turned into both flags only when none are
    // set.
    if (allowImageChanges && imageChangeFlags == ImageChangeFlags{}) {
        imageChangeFlags = ImageChangeFlags::Colour | ImageChangeFlags::Material;
    }
}

void UiInteractablePopulator::HandleDisabled() {
    pointerData.reset();
    UiFeedbackPopulator::HandleDisabled();
}

bool UiInteractablePopulator::Setup() {
    // FindWidget comes first because Initialise reads the button, and the node must be an
    // interactable one before its data is bound.
    if (!FindWidget(button) || !InteractableData()) return false;
    Initialise();
    return true;
}

void UiInteractablePopulator::Initialise() {
    interactableValue = Wrap(InteractableData()->pressEnabled, button->Interactable());
    // With no flags the list of looks stays empty, so Refresh only sets whether the button can be
    // pressed.
    if (imageChangeFlags == ImageChangeFlags{}) return;

    AddLook(button->TargetGraphic());
    for (const Ref<Engine::Graphic>& image : imageChangeList) AddLook(image);
    for (const Ref<Engine::Graphic>& image : legacyImageList) AddLook(image);
    for (const Ref<HalvixRichText>& text : textChangeList) AddLook(text, text);
}

void UiInteractablePopulator::AddLook(const Ref<Engine::Graphic>& graphic, const Ref<HalvixRichText>& text) {
    if (!graphic) return;
    UiDataStorageNodeInteractable& data = *InteractableData();
    // Colour and material are read before Refresh first overwrites them, and serve both the
    // enabled and the disabled look.
    const Colour colour = graphic->GetColour();
    const Ref<Engine::Material> material = text ? text->OriginalMaterial() : graphic->GetMaterial();
    // Texts are bound to the node's text materials and other graphics to its plain materials,
    // while the two colours are shared by both kinds.
    looks.push_back({graphic, text, Wrap(data.colour, colour), Wrap(data.disabledColour, colour),
                     Wrap(text ? data.textMaterial : data.material, material),
                     Wrap(text ? data.disabledTextMaterial : data.disabledMaterial, material)});
}

void UiInteractablePopulator::Refresh() {
    const bool pressEnabled = interactableValue.Value();
    // Set on each Refresh, before Feedback in derived classes asks Pressable, which reads the
    // button and not the bound value.
    button->SetInteractable(pressEnabled);

    for (const Look& look : looks) {
        // A graphic may have gone since Initialise, so its look is skipped.
        if (!look.graphic) continue;
        if (HasFlag(imageChangeFlags, ImageChangeFlags::Colour)) {
            look.graphic->SetColour((pressEnabled ? look.colourValue : look.disabledColourValue).Value());
        }
        if (HasFlag(imageChangeFlags, ImageChangeFlags::Material)) {
            const auto& material = (pressEnabled ? look.materialValue : look.disabledMaterialValue).Value();
            // A text gets an override, which matches the original material that AddLook recorded
            // for it.
            look.text ? look.text->SetOverrideMaterial(material) : look.graphic->SetMaterial(material);
        }
    }
}

bool UiInteractablePopulator::Pressable() const {
    const Ref<UiDataStorageNode> node = Node();
    return button && button->IsInteractable() && node && node->GetManager();
}

std::optional<Engine::PointerEvent> UiInteractablePopulator::TakeClick() {
    // The stored click is emptied before the check, so one made while the button is disabled can't
    // fire once it is enabled again.
    std::optional<Engine::PointerEvent> click = std::exchange(pointerData, std::nullopt);
    return click && Pressable() ? click : std::nullopt;
}

}  // namespace Halvix
