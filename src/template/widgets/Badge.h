#pragma once

#include "core/Vocabulary.h"
#include "engine/scene/Component.h"

namespace Engine {
class RichText;
}

namespace Halvix::Template {

/// A count on a button or a tab. At 0 it hides its own object.
class Badge : public Engine::Component {
public:
    static void Describe(Engine::Type<Badge>& type);

    int Count() const { return count; }
    void SetCount(int value);
    void Increment() { SetCount(count + 1); }
    void Reset() { SetCount(0); }

private:
    Ref<Engine::RichText> text;
    int count = 0;
};

}  // namespace Halvix::Template
