/*
 * Supplies the concrete adjusters, which are mostly a getter and a setter for one value.
 * UiAdjustGeneric calls CacheUiComponent and records the authored value at creation, then puts
 * that value back before it looks for a correction. Those built on UiAdjustRect add the correction
 * to the value; the other two replace it.
 */
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "ui/manager/adjust/UiAdjustComponent.h"

namespace Engine {
class ClipPlayer;
}

namespace Halvix {

class IUiAnimatePopulator;

/// The offsets of a rectangle's four edges from its anchors.
struct AnchorInfo {
    static void Describe(Engine::Type<AnchorInfo>& type);

    // Positive numbers move an edge right or up. Adding left 44 and right -44 to offsets of 10 and
    // -10 gives 54 and -54, which narrows the rectangle by 88.
    AnchorInfo operator+(const AnchorInfo& other) const {
        return {left + other.left, right + other.right, top + other.top, bottom + other.bottom};
    }

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// An adjuster that adds its corrections to a value of its object's rectangle.
template <class T>
class UiAdjustRect : public UiAdjustGeneric<T> {
protected:
    void CacheUiComponent() override { rect = this->GetTransform().template Cast<Engine::RectTransform>(); }
    // AdjustUi has just restored the authored value, so the sum starts from there. A height of 100
    // with a delta of -20 gives 80 at each refresh, not 60 at the second.
    void ApplyAdjustDelta(const T& delta) override { this->SetUiValue(this->CurrentUiValue() + delta); }

    // Set by CacheUiComponent, which has to run before the getters and setters use it.
    Ref<Engine::RectTransform> rect;
};

class UiAdjustAnchoredPosition : public UiAdjustRect<Vector3> {
    Vector3 CurrentUiValue() const override { return Vector3(rect->AnchoredPosition()); }
    // The anchored position is flat, so the z of a correction has no effect.
    void SetUiValue(const Vector3& value) override { rect->SetAnchoredPosition({value.x, value.y}); }
};

class UiAdjustLocalPosition : public UiAdjustRect<Vector3> {
    Vector3 CurrentUiValue() const override { return rect->LocalPosition(); }
    void SetUiValue(const Vector3& value) override { rect->SetLocalPosition(value); }
};

class UiAdjustRectHeight : public UiAdjustRect<float> {
    float CurrentUiValue() const override { return rect->SizeDelta().y; }
    // The width is read back and written again unchanged.
    void SetUiValue(const float& value) override { rect->SetSizeDelta({rect->SizeDelta().x, value}); }
};

class UiAdjustUiAnchor : public UiAdjustRect<AnchorInfo> {
    AnchorInfo CurrentUiValue() const override;
    void SetUiValue(const AnchorInfo& value) override;
};

/// Replaces the match of the canvas scaler beside it.
class UiAdjustCanvasScalerWidthHeightMatch : public UiAdjustGeneric<float> {
    void CacheUiComponent() override { cachedCanvasScaler = GetComponent<Engine::CanvasScaler>(); }
    float CurrentUiValue() const override { return cachedCanvasScaler->match; }
    void SetUiValue(const float& value) override { cachedCanvasScaler->match = value; }

    Ref<Engine::CanvasScaler> cachedCanvasScaler;
};

/// Replaces the clip of the player beside it, posed at the progress of its animate node.
class UiAdjustAnimation : public UiAdjustGeneric<Ref<Engine::AnimationClip>> {
    void CacheUiComponent() override;
    Ref<Engine::AnimationClip> CurrentUiValue() const override;
    // Runs for the authored clip and once more if a correction matches, so the last call decides
    // the clip and its pose.
    void SetUiValue(const Ref<Engine::AnimationClip>& clip) override;

    Ref<Engine::ClipPlayer> animationComponent;
    Ref<IUiAnimatePopulator> uiAnimatePopulator;
};

}  // namespace Halvix
