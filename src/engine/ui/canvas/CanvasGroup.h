#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine {

/// Fades, disables or lets touches through everything on and under its object.
class CanvasGroup final : public UiBehaviour {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// What the groups on and above an object say together.
    static bool AllowInteraction(const Ref<Transform>& transform);
    static bool AllowRaycasts(const Ref<Transform>& transform);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Maths::Clamp01(value); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { Change(interactable, value); }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { Change(blocksRaycasts, value); }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { Change(ignoreParentGroups, value); }

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    static bool AllSay(const Ref<Transform>& transform, bool CanvasGroup::*flag);
    void Change(bool& flag, bool value);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace Engine
