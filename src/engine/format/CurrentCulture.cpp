#include "engine/format/CurrentCulture.h"

#include "engine/object/Runtime.h"

namespace Engine {

const Culture& CurrentCulture() {
    static const Culture invariant;
    return Runtime::Exists() ? Service<Culture>() : invariant;
}

void SetCurrentCulture(Culture culture) {
    Service<Culture>() = std::move(culture);
}

}  // namespace Engine
