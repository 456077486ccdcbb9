#pragma once

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

class Material;
class Texture;

/// Something that a canvas draws and that can be touched. By itself it is a flat rectangle; a subclass fills
/// the mesh differently. The mesh is kept until it is marked dirty, while the material, texture and tint are
/// asked for at every drawing. Masks apply to every graphic.
class Graphic : public UiBehaviour {
public:
    using Submit = FunctionRef<void(const TriangleBatch&)>;

    static void Describe(Type<Graphic>& type);

    virtual Colour GetColour() const { return colour; }
    virtual void SetColour(Colour value);
    /// Without one of its own, the default material.
    virtual Ref<Material> GetMaterial() const;
    virtual void SetMaterial(const Ref<Material>& value);
    virtual Ref<Material> MaterialForRendering() const { return GetMaterial(); }
    /// Empty for the material's texture, or else plain white.
    virtual Ref<Texture> MainTexture() const;

    /// Multiplies the colour at drawing, so a change rebuilds nothing. Buttons and fades use it.
    Colour Tint() const { return tint; }
    void SetTint(Colour value) { tint = value; }

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    /// Whether a screen point hits: it is inside the rectangle, no mask or canvas group above keeps it out,
    /// and IsRaycastLocationValid agrees.
    virtual bool Raycast(Vector2 screenPoint, const Ref<Camera>& camera) const;
    virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Ref<Camera>& /*camera*/) const {
        return true;
    }

    /// The nearest canvas; empty when there is none.
    Ref<Canvas> GetCanvas() const;
    /// The rectangle, snapped to screen pixels on a pixel-perfect canvas.
    Rect PixelAdjustedRectangle() const;
    /// Makes the rectangle as large as the picture is.
    virtual void SetNativeSize() {}

    virtual void SetLayoutDirty() { RequestLayout(); }
    virtual void SetVerticesDirty() { verticesDirty = true; }
    void SetAllDirty();

    /// The mesh, filled again first if it is dirty.
    const UiMesh& CurrentMesh();
    /// On a pixel-perfect canvas: marks the mesh dirty if the graphic has moved since the last call.
    void FollowPixels();
    /// The box around the mesh as it was last filled.
    const Area& MeshExtent() const { return meshExtent; }
    /// Whether every vertex is transparent, as in a graphic that is only there to be touched.
    bool MeshIsClear() const { return meshIsClear; }
    /// Called every frame with a batch that holds the mesh, placed and tinted. A graphic with several
    /// textures or glyph styles submits altered copies of it, each with some of its indices.
    virtual void Draw(const TriangleBatch& batch, Submit submit) const { submit(batch); }

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleRectangleChanged() override;
    void HandleCanvasChanged() override;

protected:
    /// Unless it is overridden, the plain material that all graphics share.
    virtual Ref<Material> DefaultMaterial() const;
    /// `mesh` comes empty.
    virtual void FillMesh(UiMesh& mesh);

private:
    bool IsMaskedAt(Vector2 screenPoint, const Ref<Camera>& camera) const;

    Colour colour = Colour::White();
    Colour tint = Colour::White();
    Ref<Material> material;
    Edges raycastPadding;  ///< Negative to be touchable beyond the rectangle.
    UiMesh builtMesh;
    Area meshExtent = Area::Nowhere();
    std::uint32_t snappedPose = 0;
    bool meshIsClear = true;
    bool raycastTarget = true;
    bool verticesDirty = true;
};

}  // namespace Engine
