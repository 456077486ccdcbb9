#pragma once

#include "core/Vocabulary.h"
#include "engine/object/Object.h"
#include "template/analytics/AnalyticsVocabulary.h"

namespace Engine {
class Sprite;
}

namespace Halvix::Template {

class TemplateStoreManager;

/// Something that the in-game store sells for its coins. Once bought, it stays bought.
class StoreProduct : public Engine::Object {
public:
    StoreProduct(const Ref<TemplateStoreManager>& owner, std::string id, std::string name,
                 Ref<Engine::Sprite> icon, Ref<Engine::Sprite> previewIcon, ProductClass productClass,
                 bool prePurchased, int cost);

    Ref<TemplateStoreManager> GetManager() const { return manager.Lock(); }
    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const Ref<Engine::Sprite>& Icon() const { return icon; }
    const Ref<Engine::Sprite>& PreviewIcon() const { return previewIcon; }
    ProductClass Class() const { return productClass; }
    /// Its price, when its class has none.
    int IndividualCost() const { return individualCost; }

    bool Purchased() const;
    /// False is an InvalidOperationError.
    void SetPurchased(bool value);
    bool Selectable() const;
    bool Selected() const;
    void SetSelected(bool value);
    bool Available() const;
    bool Affordable() const;
    /// Throws InvalidOperationError, and changes nothing, when it cannot be bought.
    void Purchase();

private:
    int Cost() const;

    Engine::WeakRef<TemplateStoreManager> manager;
    std::string id;
    std::string name;
    Ref<Engine::Sprite> icon;
    Ref<Engine::Sprite> previewIcon;
    ProductClass productClass;
    int individualCost;
};

}  // namespace Halvix::Template
