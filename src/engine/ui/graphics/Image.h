#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/ImageMesh.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

class Sprite;

/// Draws a sprite into its rectangle: stretched, sliced, tiled or partly filled. Without a sprite it is a
/// flat rectangle, which can be filled too.
class Image : public Graphic, public ILayoutElement {
public:
    static void Describe(Type<Image>& type);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Ref<Sprite>& value) { ChangeSprite(sprite, value); }
    /// Shown in place of the sprite until it is set to none.
    void SetOverrideSprite(const Ref<Sprite>& value) { ChangeSprite(overrideSprite, value); }
    virtual Ref<Sprite> ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }

    /// Until it is set: sliced for a sprite with a border, and otherwise simple.
    ImageType GetImageType() const;
    void SetImageType(ImageType value);
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { Change(preserveAspect, value); }
    bool FillCentre() const { return fillCentre; }
    void SetFillCentre(bool value) { Change(fillCentre, value); }

    const ImageFill& Fill() const { return fill; }
    float FillAmount() const { return fill.amount; }
    void SetFillAmount(float value) { Change(fill.amount, Maths::Clamp01(value)); }

    /// Sprite pixels in one unit of the canvas.
    virtual float PixelsPerUnit() const;
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value) { Change(pixelsPerUnitMultiplier, std::max(0.01f, value)); }

    Ref<Texture> MainTexture() const override;
    void SetNativeSize() override;
    float PreferredSize(Axis axis) const override;

    void HandleLoaded() override { fill.Repair(); }

protected:
    /// What the mesh is built from, as the image is now.
    ImageMesh MeshRecipe() const;
    /// The part of the texture that a single quad shows. Zero without a sprite.
    virtual Area GetUv() const;
    void FillMesh(UiMesh& mesh) override;

private:
    template <class T>
    void Change(T& member, T value) {
        if (Replace(member, value)) SetVerticesDirty();
    }
    void ChangeSprite(Ref<Sprite>& member, const Ref<Sprite>& value);

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;
    std::optional<ImageType> imageType;
    ImageFill fill;
    float pixelsPerUnitMultiplier = 1;  ///< 2 halves borders and tiles.
    bool preserveAspect = false;
    bool fillCentre = true;
};

}  // namespace Engine
