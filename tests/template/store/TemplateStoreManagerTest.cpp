/*
 * Exercises a store with a small fixed catalogue and a purse of 1000 inside a booted minimal game.
 * A custom initialiser adds the store to the managers, and the fixture registers that initialiser
 * by name before it boots. The tests then buy, award and select through the store and its
 * products, and watch the balance through change notifications. Prices, ownership and order in the
 * catalogue decide the expected numbers, so changing an entry there changes the tests.
 */
#include "support/template/MinimalGameTest.h"
#include "template/store/TemplateStoreManager.h"

namespace Halvix::Template {

namespace {

/// Basic costs 250 and Special 2000, with one selected; each Premium product has its own price.
class Store : public TemplateStoreManager {
public:
    int GetProductClassCost(ProductClass kind) const override {
        // Basic and Special have one price for the whole class. The remaining classes return
        // IndividualCost, which makes the price given to each product count.
        return kind == ProductClass::Basic ? 250 : kind == ProductClass::Special ? 2000 : IndividualCost;
    }
    SelectMode GetProductClassSelectMode(ProductClass kind) const override {
        return kind == ProductClass::Premium ? SelectMode::Multiple : SelectMode::Single;
    }
    std::string GetProductClassTitle(ProductClass) const override { return {}; }
    std::string GetProductClassSubtitle(ProductClass) const override { return {}; }
    std::string CombinedMenuSubtitle() const override { return {}; }
    std::string GetProductClassMenuSubtitle(ProductClass) const override { return {}; }
    PageMode GetProductClassPageMode(ProductClass) const override { return PageMode::Nine; }
    Ref<SceneObject> GetPurchaseEffectObject(ProductClass) const override { return {}; }
    bool ShowPurchaseEffect(ProductClass) const override { return false; }
    int RewardCurrency() const override { return 0; }

protected:
    // Hides the class of "moon", so the store must report no products for it although the
    // catalogue contains one.
    bool IsProductClassAvailable(ProductClass kind) const override {
        return kind != ProductClass::Environment;
    }
    bool UseCombinedButtonForProductClass(ProductClass) const override { return true; }
    int DefaultCurrency() const override { return 1000; }

    std::optional<ProductList> Activate() override {
        using enum ProductClass;
        // The cost may be left out for products priced by class. "plain" is the one product owned
        // from the start, which also makes it the first selection in Basic.
        const auto make = [this](const char* id, ProductClass kind, int cost = 0, bool owned = false) {
            return New<Product>(this, id, id, nullptr, nullptr, kind, owned, cost);
        };
        return ProductList{make("red", Basic),        make("plain", Basic, 0, true), make("blue", Basic),
                           make("hat", Premium, 100), make("cape", Premium, 900),    make("gold", Special),
                           make("moon", Environment)};
    }
};

class StoreInitialiser : public MinimalGameInitialiser {
protected:
    void OnInitialise() override {
        // The base class acquires its managers first, so the store comes after them.
        MinimalGameInitialiser::OnInitialise();
        AcquireManager<Store>();
    }
};

class TemplateStoreManagerTest : public MinimalGameTest {
protected:
    void SetUp() override {
        // The initialiser is chosen by its type name, so the type must be registered before that,
        // and both must happen before the boot.
        Register<StoreInitialiser>();
        UseInitialiser("StoreInitialiser");
        Boot();
    }

    static Store& Shop() { return *Root().GetManager<Store>(); }
    // The index follows the catalogue order within a class: Basic 0 is "red", 1 is "plain" and 2
    // is "blue". A class or index that does not exist throws.
    static StoreProduct& Item(ProductClass kind, int index) {
        return *Shop().ProductMap().at(kind).at(index);
    }
};

TEST_F(TemplateStoreManagerTest, APurchaseIsChargedOnceAndCounted) {
    using enum ProductClass;
    EXPECT_FALSE(Shop().HasProductsOfClass(Environment));
    // Owned products are left out, so Basic counts "red" and "blue" but not "plain".
    EXPECT_EQ(Shop().GetAffordableProductCount(Basic), 2);
    EXPECT_EQ(Shop().GetAffordableProductCount(Premium), 2);

    std::vector<int> balances;
    Shop().Listen<Store::CurrencyChangeNotification>(&Shop(),
                                                     [&](const Store::CurrencyChangeNotification& change) {
                                                         balances.push_back(change.to);
                                                         // Asks for the remaining products in the middle of a
                                                         // purchase. Working them out at that moment must not
                                                         // disturb the charge or the counts checked below.
                                                         Shop().ProductsRemainingMap();
                                                     });
    Item(Premium, 0).Purchase();
    Item(Basic, 0).Purchase();
    // An award of nothing changes no balance and must send no notification.
    Shop().AwardCurrency(0);
    // Both purchases are refused without a charge: "red" is already owned, and the cape costs 900
    // with 1000 - 100 - 250 = 650 left.
    EXPECT_THROW(Item(Basic, 0).Purchase(), InvalidOperationError);
    EXPECT_THROW(Item(Premium, 1).Purchase(), InvalidOperationError);

    EXPECT_THAT(balances, testing::ElementsAre(900, 650));
    EXPECT_EQ(Shop().GetAffordableProductCount(Basic), 1);
    EXPECT_EQ(Shop().GetAffordableProductCount(Premium), 0);
}

TEST_F(TemplateStoreManagerTest, SelectionFollowsTheModeAndTheCombinedButtonThePurse) {
    using enum ProductClass;
    EXPECT_EQ(Shop().GetSelectedProduct(Basic)->Id(), "plain");
    // Basic allows one selection, so choosing "blue" drops "plain". Selecting does not require
    // that the product is owned.
    Item(Basic, 2).SetSelected(true);
    EXPECT_EQ(Shop().GetSelectedProduct(Basic)->Id(), "blue");
    Item(Premium, 0).SetSelected(true);
    Item(Premium, 1).SetSelected(true);
    EXPECT_EQ(Shop().GetSelectedProducts(Premium).size(), 2u);
    // A class with multiple selection has no single answer, so the call throws even though
    // products are selected.
    EXPECT_THROW(Shop().GetSelectedProduct(Premium), ArgumentError);

    EXPECT_EQ(Shop().CombinedProductClass(), Basic);
    // Leaves 100. Basic at 250 is now out of reach and the combined button moves to Special,
    // although the hat at 100 could still be bought.
    Shop().AwardCurrency(-900);
    EXPECT_EQ(Shop().CombinedProductClass(), Special);
}

}  // namespace

}  // namespace Halvix::Template
