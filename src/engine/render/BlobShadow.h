#pragma once

#include "engine/maths/Colour.h"
#include "engine/maths/Vector2.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A soft, dark patch on the level ground under its object. It stays flat however the object tumbles, grows
/// with its scale and fades as it leaves the ground. All of them share one draw call.
class BlobShadow final : public Renderer {
public:
    static void Describe(Type<BlobShadow>& type);

    BlobShadow();

    Vector2 size{1, 1};  ///< Along the world's x and z, at scale 1.
    Colour colour{0.12f, 0.06f, 0.2f, 0.4f};
    float groundHeight = 0;
    float fadeHeight = 3;  ///< It is gone when the object is this far above the ground, at scale 1.

private:
    void Render(DrawList& list) override;
};

}  // namespace Engine
