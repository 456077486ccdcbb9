/*
 * Exposes the held sprite to the type description under the field name "sprite".
 */
#include "ui/binding/presentation/SpriteReference.h"

#include "engine/ui/graphics/Sprite.h"

namespace Halvix {

void SpriteReference::Describe(Engine::Type<SpriteReference>& type) {
    type.Base<Component>().Field("sprite", &SpriteReference::sprite);
}

}  // namespace Halvix
