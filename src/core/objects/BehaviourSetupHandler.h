#pragma once

#include <string>

namespace Engine {
class TypeInfo;
}

namespace Halvix {

/// Checks that a component's set-up runs exactly once before it is used.
class BehaviourSetupHandler {
public:
    void RegisterSetup(const Engine::TypeInfo& setupType);
    void UnregisterSetup();
    void Validate(const std::string& objectName) const;

private:
    const Engine::TypeInfo* type = nullptr;  ///< Null unless set up.
};

}  // namespace Halvix
