#pragma once

#include "core/managers/Manager.h"
#include "template/store/StoreProduct.h"

namespace Halvix {
class DebugManager;
class SaveGameManager;
}  // namespace Halvix

namespace Halvix::Template {

/// For a game to say on the bus that its store has changed.
struct NotificationStoreChange : BaseNotification {};

/// An in-game store with coins of its own. It has the rules of buying and selecting; a game's subclass has
/// the products, and says how each class is priced and shown.
class TemplateStoreManager : public Manager {
public:
    using Product = StoreProduct;
    using ProductClass = Template::ProductClass;
    using ProductList = std::vector<Ref<Product>>;

    enum class SelectMode { None, Single, Multiple };
    enum class PageMode { Nine, Four };

    struct CurrencyChangeNotification : BaseNotification {
        CurrencyChangeNotification(Ref<TemplateStoreManager> manager, int from, int to)
            : manager(std::move(manager)), from(from), to(to) {}

        Ref<TemplateStoreManager> manager;
        int from, to;
    };

    /// The cost of a class whose products each have their own.
    static constexpr int IndividualCost = 0;
    static constexpr const char* CurrencyKey = "StoreManager_Currency";

    virtual int GetProductClassCost(ProductClass productClass) const = 0;
    virtual std::string GetProductClassTitle(ProductClass productClass) const = 0;
    virtual std::string GetProductClassSubtitle(ProductClass productClass) const = 0;
    virtual std::string CombinedMenuSubtitle() const = 0;
    virtual std::string GetProductClassMenuSubtitle(ProductClass productClass) const = 0;
    virtual SelectMode GetProductClassSelectMode(ProductClass productClass) const = 0;
    virtual PageMode GetProductClassPageMode(ProductClass productClass) const = 0;
    virtual Ref<SceneObject> GetPurchaseEffectObject(ProductClass productClass) const = 0;
    virtual bool ShowPurchaseEffect(ProductClass productClass) const = 0;
    virtual int RewardCurrency() const = 0;

    int Currency() const;
    void AwardCurrency(int amount);

    bool Available() { return !Products().empty(); }
    /// A list for every class, in catalogue order.
    const OrderedMap<ProductClass, ProductList>& ProductMap();
    bool HasProductsOfClass(ProductClass productClass) { return !ProductMap().at(productClass).empty(); }
    /// The class has a button of its own.
    bool ShowProductClass(ProductClass productClass);
    bool ShowCombined();
    void ForEachCombined(Engine::FunctionRef<void(ProductClass)> action);
    /// The dearest combined class that the player can afford, or else the dearest.
    ProductClass CombinedProductClass();

    bool ProductClassHasIndividualCost(ProductClass productClass) const {
        return GetProductClassCost(productClass) == IndividualCost;
    }
    bool IsProductClassAffordable(ProductClass productClass) const {
        return Currency() >= GetProductClassCost(productClass);
    }
    /// How many are left to buy, for each class that has products.
    const OrderedMap<ProductClass, int>& ProductsRemainingMap();
    int GetAffordableProductCount(ProductClass productClass);

    /// An ArgumentError for a class whose select mode does not fit.
    Ref<Product> GetSelectedProduct(ProductClass productClass);
    ProductList GetSelectedProducts(ProductClass productClass);

protected:
    virtual bool IsProductClassAvailable(ProductClass productClass) const = 0;
    virtual bool UseCombinedButtonForProductClass(ProductClass productClass) const = 0;
    virtual int DefaultCurrency() const = 0;
    /// The game's products. While it gives none, it is asked again.
    virtual std::optional<ProductList> Activate() = 0;

    void OnInitialise() override;
    void OnShutdown() override;
    const Ref<DebugManager>& GetDebugManager() const { return debugManager; }
    void DebugAddCurrency() { AwardCurrency(10000); }

private:
    friend class StoreProduct;

    Ref<SaveGameManager> SaveGame() const;
    void SetCurrency(int value);
    const ProductList& Products();
    ProductList ProductsOf(ProductClass productClass);
    void EnsureSelection(ProductClass productClass);
    void OnProductSelected(const Product& product);
    void OnPurchase(Product& product, int cost);

    Ref<DebugManager> debugManager;
    ProductList cachedProductList;
    bool catalogueKnown = false;
    OrderedMap<ProductClass, ProductList> cachedProductMap;
    std::optional<OrderedMap<ProductClass, int>> cachedProductsRemainingMap;
};

}  // namespace Halvix::Template
