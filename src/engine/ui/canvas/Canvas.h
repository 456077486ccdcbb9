#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine {

enum class CanvasMode {
    Overlay,  ///< Over everything. World units are screen pixels.
    Camera,   ///< Fills a camera's view. Without a camera it is an overlay.
    World,    ///< Wherever its transform puts it.
};

/// Draws the graphics under it, parents before children and earlier siblings first. A canvas inside another
/// shares the outermost one's mode, camera and scale, and may have a sorting order of its own.
class Canvas final : public UiBehaviour {
public:
    static void Describe(Type<Canvas>& type);

    /// The nearest canvas on or above an object, whether or not it is enabled. Null when there is none.
    static Canvas* Above(const Ref<Transform>& transform);
    /// Brings the size, layout and meshes of every canvas up to date now, instead of before drawing.
    static void UpdateAll();

    Ref<Canvas> RootCanvas() const { return &Outermost(); }
    bool IsRootCanvas() const { return &Outermost() == this; }

    CanvasMode Mode() const { return Outermost().mode; }
    void SetMode(CanvasMode value);
    const Ref<Camera>& WorldCamera() const { return Outermost().camera; }
    void SetWorldCamera(const Ref<Camera>& value);
    /// The camera through which screen points reach the canvas: none for an overlay, and the main camera for
    /// a world canvas that names none.
    Ref<Camera> EventCamera() const;
    bool IsOverlay() const;

    /// Screen pixels in one unit of the canvas.
    float ScaleFactor() const { return Outermost().scaleFactor; }
    void SetScaleFactor(float value);
    /// A sprite with this many pixels per unit has one pixel to each unit of the canvas.
    float ReferencePixelsPerUnit() const { return Outermost().referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value);
    /// Whether graphics are snapped to whole screen pixels.
    bool PixelPerfect() const { return Outermost().pixelPerfect && IsOverlay(); }
    /// The part of the screen, or of the camera's target, that the canvas covers.
    Rect PixelRectangle() const;

    /// A higher order is drawn later and touched first. A nested canvas uses its own only when it overrides
    /// sorting, which also frees it from the masks above.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    /// Scales a root canvas and makes its rectangle cover its screen.
    void Fit();

    void HandleCreated() override { GetRectTransform().parts.canvas = this; }
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override { GetRectTransform().parts.canvas = nullptr; }

private:
    Canvas& Outermost() const;
    void Cover(Vector3 centre, Quaternion rotation, float pixelSize);

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 100;
    float scaleFactor = 1;
    float referencePixelsPerUnit = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool pixelPerfect = false;
};

}  // namespace Engine
