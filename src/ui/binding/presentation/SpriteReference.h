#pragma once

#include "core/Vocabulary.h"

namespace Engine {
class Sprite;
}

namespace Halvix {

/// Holds one sprite in an object template, so that it can be loaded by the template's name.
class SpriteReference : public Engine::Component {
public:
    static void Describe(Engine::Type<SpriteReference>& type);

    Ref<Engine::Sprite> sprite;
};

}  // namespace Halvix
