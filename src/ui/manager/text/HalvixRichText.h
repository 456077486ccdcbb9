#pragma once

#include "core/Vocabulary.h"
#include "engine/text/widgets/RichText.h"

namespace Halvix {

/// The framework's rich text. Data binding can lay a material over its own, and it can copy another's text.
class HalvixRichText : public Engine::RichText {
public:
    static void Describe(Engine::Type<HalvixRichText>& type);

    Event<> OnLayoutDirty;  ///< Every change of the text raises it.

    void SetOverrideMaterial(const Ref<Engine::Material>& material) { overrideMaterial = material; }
    Ref<Engine::Material> OriginalMaterial() const { return RichText::MaterialForRendering(); }
    Ref<Engine::Material> MaterialForRendering() const override {
        return overrideMaterial ? overrideMaterial : OriginalMaterial();
    }

    /// The width includes the margins.
    float GetPreferredHeight(float marginWidth) const { return PreferredHeightAt(marginWidth); }
    void Mirror() { SetText(mirrorText->Text()); }

    void SetLayoutDirty() override;
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    Ref<HalvixRichText> mirrorText;
    Ref<Engine::Material> overrideMaterial;
};

}  // namespace Halvix
