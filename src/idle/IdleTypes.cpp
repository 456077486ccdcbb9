#include "idle/IdleTypes.h"

#include "idle/schemas/IdleNodes.h"

namespace Halvix::Template {

void RegisterIdleTypes(Engine::TypeRegistry& types) {
    RegisterIdleNodeTypes(types);
}

}  // namespace Halvix::Template
