#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Geometry.h"

namespace Engine {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask;

enum class RectEdge { Left, Right, Top, Bottom };

/// The transform of a UI object: a rectangle that hangs from two anchors in its parent's rectangle. Anchors
/// and pivot are shares of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
class RectTransform final : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    /// Null for a plain transform, and for none.
    static RectTransform* From(const Ref<Transform>& transform);
    RectTransform* ParentRect() const { return From(Parent()); }

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { Change(pivot, value); }

    /// How much larger the rectangle is than the space between its anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }
    /// Where the pivot is, from the matching point between the anchors.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { Change(anchoredPosition, value); }
    void SetLocalPosition(Vector3 value) override;

    /// Where a corner is from its anchor. Setting one leaves the other where it is.
    Vector2 OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    Vector2 OffsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// In local space, whose origin is the pivot.
    const Rect& Rectangle() const { return rectangle; }
    Vector2 Size() const { return rectangle.Size(); }
    /// Keeps the anchors.
    void SetSize(Axis axis, float size);
    /// Anchors one axis to an edge of the parent, `inset` inside it.
    void SetInsetAndSize(RectEdge edge, float inset, float size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright box around this rectangle in another transform's local space.
    Rect RectangleIn(const Transform& space) const;

    /// Where a screen point falls on the rectangle's plane. With no camera, world units are screen pixels.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Ref<Camera>& camera = {}) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Ref<Camera>& camera = {}) const;
    static Vector2 WorldToScreen(Vector3 worldPoint, const Ref<Camera>& camera = {});

    void HandleLoaded() override { Resolve(); }
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleParentChanged() override { Resolve(); }

    /// The canvas here, and the enabled components that drawing needs. They enter themselves, so that a
    /// canvas can be walked every frame without a search.
    struct Parts {
        std::vector<Graphic*> graphics;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        RectMask* rectMask = nullptr;
        bool layoutMarked = false;
    };
    Parts parts;

private:
    void Change(Vector2& member, Vector2 value);
    Rect ParentRectangle() const;
    Vector2 AnchorPoint(const Rect& parentRectangle) const;
    /// Works out the rectangle and the local position, and passes a change on.
    void Resolve();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition;
    Rect rectangle{-50, -50, 100, 100};
};

}  // namespace Engine
