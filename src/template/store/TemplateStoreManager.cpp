/*
 * Keeps the coins, the catalogue and the selection rules of the store, with the save game as the
 * lasting record. Products() obtains the catalogue from the subclass's Activate, and the map, the
 * counts and the selections are derived from it. A purchase enters through StoreProduct::Purchase,
 * which makes the checks, and ends in OnPurchase. Awards and purchases both change the coins
 * through SetCurrency, which saves before it notifies.
 */
#include "template/store/TemplateStoreManager.h"

#include <algorithm>

#include "data/save/SaveGameManager.h"
#include "data/scenes/DebugManager.h"
#include "data/scenes/SceneInitialiser.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Halvix::Template {

void TemplateStoreManager::OnInitialise() {
    Manager::OnInitialise();
    debugManager = GetInitialiser()->AcquireManager<DebugManager>();
}

void TemplateStoreManager::OnShutdown() {
    // Released before the base shuts down, the reverse of the order in OnInitialise.
    debugManager = nullptr;
    Manager::OnShutdown();
}

Ref<SaveGameManager> TemplateStoreManager::SaveGame() const {
    return GetInitialiser().Cast<SceneInitialiser>()->GetSaveGameManager();
}

int TemplateStoreManager::Currency() const {
    // A player with nothing saved reads the default, which is not written until the amount first
    // changes.
    return SaveGame()->GetInt(CurrencyKey, DefaultCurrency());
}

void TemplateStoreManager::AwardCurrency(int amount) {
    // Adding as double keeps the sum from overflowing int before it is limited: 2147483000 plus
    // 10000 becomes 2147483647.
    SetCurrency(Maths::Saturate<int>(static_cast<double>(Currency()) + amount));
}

void TemplateStoreManager::SetCurrency(int value) {
    const int previous = Currency();
    if (value == previous) return;
    SaveGame()->SetInt(CurrencyKey, value);
    SaveGame()->Save();
    Trigger(CurrencyChangeNotification(this, previous, value));
}

const TemplateStoreManager::ProductList& TemplateStoreManager::Products() {
    if (catalogueKnown) return cachedProductList;
    std::optional<ProductList> products = Activate();
    if (!products) return cachedProductList;

    std::erase_if(*products, [](const Ref<Product>& product) { return !product->Available(); });
    cachedProductList = std::move(*products);
    // This must be set before the loop: EnsureSelection comes back into Products(), which would
    // otherwise call Activate again without end.
    catalogueKnown = true;
    for (const ProductClass productClass : Engine::EnumValues<ProductClass>()) {
        // Only classes with one shared price get a default selection, and the Single test also
        // keeps GetSelectedProduct from throwing.
        if (IsProductClassAvailable(productClass) && !ProductClassHasIndividualCost(productClass) &&
            GetProductClassSelectMode(productClass) == SelectMode::Single)
            EnsureSelection(productClass);
    }
    return cachedProductList;
}

TemplateStoreManager::ProductList TemplateStoreManager::ProductsOf(ProductClass productClass) {
    ProductList products = Products();
    std::erase_if(products, [=](const Ref<Product>& product) { return product->Class() != productClass; });
    return products;
}

const OrderedMap<ProductClass, TemplateStoreManager::ProductList>& TemplateStoreManager::ProductMap() {
    if (cachedProductMap.empty()) {
        // Classes without products get an empty list too, so at() in HasProductsOfClass finds an
        // entry for them.
        for (const ProductClass productClass : Engine::EnumValues<ProductClass>())
            cachedProductMap[productClass] = ProductsOf(productClass);
    }
    return cachedProductMap;
}

bool TemplateStoreManager::ShowProductClass(ProductClass productClass) {
    return HasProductsOfClass(productClass) && !UseCombinedButtonForProductClass(productClass);
}

bool TemplateStoreManager::ShowCombined() {
    bool any = false;
    ForEachCombined([&](ProductClass) { any = true; });
    return any;
}

void TemplateStoreManager::ForEachCombined(Engine::FunctionRef<void(ProductClass)> action) {
    for (const auto& [productClass, products] : ProductMap()) {
        if (!products.empty() && UseCombinedButtonForProductClass(productClass)) action(productClass);
    }
}

ProductClass TemplateStoreManager::CombinedProductClass() {
    std::optional<ProductClass> choice;
    // The first pass has no limit and finds the dearest class; the second replaces it only if
    // something is affordable. With costs of 100, 300 and 500, 350 coins give the 300 class and 50
    // coins the 500 one. A cost of 0 never beats highest, so individually priced classes are
    // passed over, and the first of two equal costs wins.
    for (const int budget : {std::numeric_limits<int>::max(), Currency()}) {
        int highest = 0;
        ForEachCombined([&](ProductClass productClass) {
            const int cost = GetProductClassCost(productClass);
            if (cost <= highest || cost > budget) return;
            highest = cost;
            choice = productClass;
        });
    }
    if (!choice) throw InvalidOperationError("No combined product class has a cost");
    return *choice;
}

const OrderedMap<ProductClass, int>& TemplateStoreManager::ProductsRemainingMap() {
    if (!cachedProductsRemainingMap) {
        OrderedMap<ProductClass, int> remaining;
        // Adding 0 for a bought product still creates the entry, so a sold-out class reads 0
        // instead of being absent.
        for (const Ref<Product>& product : Products())
            remaining[product->Class()] += product->Purchased() ? 0 : 1;
        cachedProductsRemainingMap = std::move(remaining);
    }
    return *cachedProductsRemainingMap;
}

// At a shared price of 100, 250 coins with five products left give 2. Individually priced products
// are each tested against the full amount, so 100 coins count both a 60 and a 70, though they
// cannot pay for the two together.
int TemplateStoreManager::GetAffordableProductCount(ProductClass productClass) {
    if (const int cost = GetProductClassCost(productClass); cost > 0)
        return std::min(Currency() / cost, ProductsRemainingMap().at(productClass));
    const auto canBuy = [](const Ref<Product>& product) {
        return !product->Purchased() && product->Affordable();
    };
    return static_cast<int>(std::ranges::count_if(ProductsOf(productClass), canBuy));
}

Ref<StoreProduct> TemplateStoreManager::GetSelectedProduct(ProductClass productClass) {
    if (const SelectMode mode = GetProductClassSelectMode(productClass); mode != SelectMode::Single) {
        throw ArgumentError("Product class: " + EnumName(productClass) + ": mode: " + EnumName(mode) +
                            ": does not have a single selected product");
    }
    const ProductList selected = GetSelectedProducts(productClass);
    return selected.empty() ? nullptr : selected.front();
}

TemplateStoreManager::ProductList TemplateStoreManager::GetSelectedProducts(ProductClass productClass) {
    if (GetProductClassSelectMode(productClass) == SelectMode::None) {
        throw ArgumentError("Product class: " + EnumName(productClass) +
                            ": mode: None: cannot have selected items");
    }
    ProductList products = ProductsOf(productClass);
    std::erase_if(products, [](const Ref<Product>& product) { return !product->Selected(); });
    return products;
}

void TemplateStoreManager::EnsureSelection(ProductClass productClass) {
    // A selection from the save is kept; otherwise the first bought product in catalogue order is
    // taken, and with none bought the class stays unselected.
    if (GetSelectedProduct(productClass)) return;
    for (const Ref<Product>& product : ProductsOf(productClass)) {
        if (product->Purchased()) return product->SetSelected(true);
    }
}

void TemplateStoreManager::OnProductSelected(const Product& product) {
    if (GetProductClassSelectMode(product.Class()) != SelectMode::Single) return;
    for (const Ref<Product>& other : GetSelectedProducts(product.Class())) {
        if (other != &product) other->SetSelected(false);
    }
}

void TemplateStoreManager::OnPurchase(Product& product, int cost) {
    // Payment comes before the log, which therefore reports the coins left over. A cost of 0 sends
    // no currency notification.
    SetCurrency(Currency() - cost);
    product.SetPurchased(true);
    // Only now: a listener to the currency may have counted while the product was still unbought.
    cachedProductsRemainingMap.reset();
    GetInitialiser()->GetManager<TemplateAnalyticsManager>()->LogPurchase(product, Currency(),
                                                                          ProductsRemainingMap());
}

}  // namespace Halvix::Template
