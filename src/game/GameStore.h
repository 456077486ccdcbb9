#pragma once

#include "core/objects/EngineAsset.h"
#include "template/store/TemplateStoreManager.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Halvix::Bowling {

/// The pictures and effects of a store of unlockable items, which this game does not have.
class GameStoreAsset : public EngineAsset {
public:
    static void Describe(Engine::Type<GameStoreAsset>& type);

    Ref<Engine::Sprite> defaultIcon;
    Ref<SceneObject> purchaseEffectObject;
};

/// The game's place in the template's store of unlockable items. It has no products and is never acquired.
class GameStoreManager : public Template::TemplateStoreManager {
public:
    int GetProductClassCost(ProductClass) const override { NotImplemented(); }
    std::string GetProductClassTitle(ProductClass) const override { NotImplemented(); }
    std::string GetProductClassSubtitle(ProductClass) const override { NotImplemented(); }
    std::string CombinedMenuSubtitle() const override { NotImplemented(); }
    std::string GetProductClassMenuSubtitle(ProductClass) const override { NotImplemented(); }
    SelectMode GetProductClassSelectMode(ProductClass) const override { NotImplemented(); }
    PageMode GetProductClassPageMode(ProductClass) const override { NotImplemented(); }
    Ref<SceneObject> GetPurchaseEffectObject(ProductClass) const override { NotImplemented(); }
    bool ShowPurchaseEffect(ProductClass) const override { NotImplemented(); }
    int RewardCurrency() const override { NotImplemented(); }
    bool IsProductClassAvailable(ProductClass) const override { NotImplemented(); }
    bool UseCombinedButtonForProductClass(ProductClass) const override { NotImplemented(); }
    int DefaultCurrency() const override { NotImplemented(); }

protected:
    std::optional<ProductList> Activate() override { return std::nullopt; }

private:
    [[noreturn]] static void NotImplemented();
};

}  // namespace Halvix::Bowling
