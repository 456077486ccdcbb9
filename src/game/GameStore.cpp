/*
 * Describes the store asset's fields by name, and holds the one throw that the store manager's
 * unsupported queries share.
 */
#include "game/GameStore.h"

#include "engine/ui/graphics/Sprite.h"

namespace Halvix::Bowling {

void GameStoreAsset::Describe(Engine::Type<GameStoreAsset>& type) {
    type.Base<EngineAsset>()
        .Field("defaultIcon", &GameStoreAsset::defaultIcon)
        .Field("purchaseEffectObject", &GameStoreAsset::purchaseEffectObject);
}

// It never returns, which is why the overrides that call it need no return value.
void GameStoreManager::NotImplemented() {
    throw NotImplementedError("The method or operation is not implemented.");
}

}  // namespace Halvix::Bowling
