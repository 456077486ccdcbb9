#include "core/objects/BehaviourSetupHandler.h"

#include "engine/reflection/TypeInfo.h"

namespace Halvix {

void BehaviourSetupHandler::RegisterSetup(const Engine::TypeInfo& setupType) {
    if (type) {
        throw Engine::InvalidOperationError("Cannot call Setup() more than once for " + setupType.FullName() +
                                            ".");
    }
    type = &setupType;
}

void BehaviourSetupHandler::UnregisterSetup() {
    if (!type) throw Engine::InvalidOperationError("Cannot call Shutdown() while not initialised");
    type = nullptr;
}

void BehaviourSetupHandler::Validate(const std::string& objectName) const {
    if (!type)
        throw Engine::InvalidOperationError("Setup() hasn't been called for  with name " + objectName + ".");
}

}  // namespace Halvix
