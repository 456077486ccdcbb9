/*
 * Decides whether two successive draw calls can become one. Absorb makes all its tests before it
 * changes anything, so a refusal leaves the call as it was.
 */
#include "engine/render/DrawCalls.h"

#include "engine/render/Material.h"

namespace Engine {
namespace {

bool CanShare(const Texture* a, const Texture* b) {
    // An empty slot can take the other call's texture.
    return !a || !b || a == b;
}

bool WouldBeSlowedBy(const DrawCall& call, const DrawCall& other) {
    return call.large && ((other.picture && !call.picture) || (other.glyphs && !call.glyphs));
}

bool LookAlike(const Material* a, const Material* b) {
    return a == b || (a && b && a->InstancesWith(*b));
}

}  // namespace

bool DrawCall::Absorb(const DrawCall& next) {
    if (mesh != next.mesh) return false;
    if (mesh) {
        if (mirrored != next.mirrored || !LookAlike(material, next.material)) return false;
    } else {
        if (clip != next.clip || stencil != next.stencil || depthTest != next.depthTest) return false;
        if (!CanShare(picture, next.picture) || !CanShare(glyphs, next.glyphs)) return false;
        if (WouldBeSlowedBy(*this, next) || WouldBeSlowedBy(next, *this)) return false;
        large |= next.large;
        if (!picture) picture = next.picture;
        if (!glyphs) glyphs = next.glyphs;
        desaturated |= next.desaturated;
    }
    // Only the count grows, so the next call's instances or indices must directly follow this
    // one's.
    count += next.count;
    return true;
}

}  // namespace Engine
