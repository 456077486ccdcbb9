/*
 * Announces each layout change through an event, and follows that event on another text to copy
 * its string.
 */
#include "ui/manager/text/HalvixRichText.h"

namespace Halvix {

void HalvixRichText::Describe(Engine::Type<HalvixRichText>& type) {
    type.Base<RichText>().Field("mirrorText", &HalvixRichText::mirrorText);
}

void HalvixRichText::SetLayoutDirty() {
    RichText::SetLayoutDirty();
    OnLayoutDirty();
}

void HalvixRichText::HandleCreated() {
    RichText::HandleCreated();
    if (!mirrorText) return;
    // The event tells only of later changes, so the present text is copied first.
    Mirror();
    mirrorText->OnLayoutDirty.Add(this, &HalvixRichText::Mirror);
}

void HalvixRichText::HandleDestroyed() {
    // The other text may have been freed first.
    if (mirrorText.Readable()) mirrorText->OnLayoutDirty.Remove(this, &HalvixRichText::Mirror);
    RichText::HandleDestroyed();
}

}  // namespace Halvix
