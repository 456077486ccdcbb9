#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// Shows a texture as it is, such as a video or what a camera has drawn. Each one is a draw call.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    const Ref<Texture>& GetTexture() const { return texture; }
    void SetTexture(const Ref<Texture>& value) { texture = value; }
    const Rect& UvRectangle() const { return uvRectangle; }
    void SetUvRectangle(const Rect& value);

    Ref<Texture> MainTexture() const override { return texture; }
    void SetNativeSize() override;

protected:
    void FillMesh(UiMesh& mesh) override;

private:
    Ref<Texture> texture;
    Rect uvRectangle{0, 0, 1, 1};
};

}  // namespace Engine
