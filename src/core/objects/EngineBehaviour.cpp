#include "core/objects/EngineBehaviour.h"

namespace Halvix {

void EngineBehaviour::Describe(Engine::Type<EngineBehaviour>& type) {
    type.Base<Engine::Component>().Base<IDebugLogType>();
}

}  // namespace Halvix
