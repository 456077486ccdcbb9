/*
 * Adds the desktop card and store catalogue types to the type registry that the caller passes in.
 */
#include "platform/PlatformTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "platform/desktop/cards/Card.h"
#include "platform/desktop/store/StoreCatalogue.h"

namespace Platform {

void RegisterPlatformTypes(Engine::TypeRegistry& registry) {
    registry.Add<Card, StoreCatalogue>();
}

}  // namespace Platform
