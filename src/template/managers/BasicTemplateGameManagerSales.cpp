/*
 * Connects the sale calendar to the store. Loading the sale sheet builds the calendar in sales and
 * registers product aliases; UpdateSale then works out which sales run and reports a change
 * through SaleHasChanged. The queries read the calendar's active map and answer with false, null
 * or nothing while no sheet is loaded. Prices and purchases go from a sale identifier through
 * ActiveSaleProduct to the store product, and on to the IAP manager.
 */
#include "data/assets/AssetManager.h"
#include "template/managers/BasicTemplateGameManager.h"
#include "template/managers/SaleCalendar.h"
#include "template/purchases/TemplateIapManager.h"
#include "template/sheets/MetaDataStorageSale.h"

namespace Halvix::Template {

void BasicTemplateGameManager::LoadSaleMetaData(const Ref<IAssetHandle>& parentHandle) {
    const auto onLoaded = [this](const Ref<MetaDataStorageSale>& sheets) {
        // An invalid sheet leaves sales as it was, so after a first load that fails the queries go
        // on answering that there is no sale.
        if (!sheets->Valid()) return;
        sales = std::make_shared<SaleCalendar>(sheets);
        for (const SaleCalendar::Entry& entry : sales->SaleEntrySet()) {
            // The lookup cannot miss: the calendar keeps only entries whose iapId is in its
            // product map.
            const Ref<MetaDataStorageSaleIap>& product = sales->SaleIapMap().at(entry->iapId);
            // Aliases are registered for every offered product at load, whether or not its sale is
            // running yet.
            GetIapManager()->AddIapAlias(product->replaceIap, product->iap);
        }
    };
    GetAssetManager()->LoadAsset<MetaDataStorageSale>("metadata_sale", {this, onLoaded}, parentHandle);
}

Ref<MetaDataStorageSale> BasicTemplateGameManager::SaleMetaData() const {
    return sales ? sales->MetaData() : nullptr;
}

void BasicTemplateGameManager::UpdateSale() {
    saleUpdateTime = Maths::Saturate<int>(Now());
    // Needs a loaded calendar. Both branches return true only when the set of running sales
    // changed, so listeners are not told about an update without effect.
    if (saleDisabled ? sales->EndAll() : sales->Update(RealEpochSeconds())) SaleHasChanged();
}

void BasicTemplateGameManager::SetSaleDisabled(bool value) {
    const bool wasDisabled = std::exchange(saleDisabled, value);
    // Disabling ends running sales at once. Enabling again only clears the flag, and sales come
    // back with the next UpdateSale.
    if (sales && value && !wasDisabled) UpdateSale();
}

bool BasicTemplateGameManager::HasActiveSale() const {
    return sales && !sales->ActiveSaleMap().empty();
}

bool BasicTemplateGameManager::HasActiveSaleWithReductions() const {
    if (!sales) return false;
    for (const auto& [id, product] : sales->SaleIapMap()) {
        // A product with an empty replaceIap stands for no regular product, so it does not count
        // as a reduction.
        if (!product->replaceIap.empty() && SaleActive(id)) return true;
    }
    return false;
}

bool BasicTemplateGameManager::SaleActive(const std::string& id) const {
    return sales && sales->ActiveSaleMap().contains(id);
}

const std::string* BasicTemplateGameManager::ActiveSaleProduct(const std::string& id) const {
    // Points into the calendar's product map, so it must not be kept beyond the life of that
    // calendar.
    return SaleActive(id) ? &sales->SaleIapMap().at(id)->iap : nullptr;
}

std::optional<std::string> BasicTemplateGameManager::FindSale(const std::string& iap) const {
    if (!sales) return std::nullopt;
    // Searches all enabled products, running or not. When several replace the same one, the first
    // in map order is returned; callers that need a running sale must check SaleActive as well.
    for (const auto& [id, product] : sales->SaleIapMap()) {
        if (product->replaceIap == iap) return id;
    }
    return std::nullopt;
}

auto BasicTemplateGameManager::FindSaleSelling(const std::string& saleIap) const
    -> std::optional<SaleReplacement> {
    if (!sales) return std::nullopt;
    for (const auto& [id, product] : sales->SaleIapMap()) {
        if (product->iap == saleIap) return SaleReplacement{id, product->replaceIap};
    }
    return std::nullopt;
}

std::optional<std::string> BasicTemplateGameManager::ActiveSaleCode() const {
    if (!HasActiveSale()) return std::nullopt;
    // The calendar lets only entries of one code run together, so the first speaks for all of
    // them.
    return sales->ActiveSaleMap().begin()->second->code;
}

std::optional<std::string> BasicTemplateGameManager::ActiveSaleCode(const std::string& id) const {
    if (!SaleActive(id)) return std::nullopt;
    return sales->ActiveSaleMap().at(id)->code;
}

std::optional<double> BasicTemplateGameManager::ActiveSaleEndTime() const {
    return sales ? sales->EndTime(RealEpochSeconds()) : std::nullopt;
}

std::optional<std::string> BasicTemplateGameManager::ActiveSalePrice(const std::string& id) const {
    const std::string* iap = ActiveSaleProduct(id);
    if (!iap) return std::nullopt;
    return GetIapManager()->GetProductCost(*iap);
}

std::optional<std::string> BasicTemplateGameManager::SaleSpecialEventActive() const {
    if (!sales) return std::nullopt;
    for (const auto& [id, entry] : sales->ActiveSaleMap()) {
        // A special event whose product the player already owns is passed over, and a later one in
        // the map can be returned instead.
        if (id.starts_with("sale_special_") && !SaleNonConsumablePurchased(id)) return id;
    }
    return std::nullopt;
}

std::string BasicTemplateGameManager::SaleSpecialEventPrice() const {
    const std::optional<std::string> id = SaleSpecialEventActive();
    return id ? *ActiveSalePrice(*id) : std::string();
}

bool BasicTemplateGameManager::PurchaseSaleConsumable(const std::string& id, std::string& purchasedIap,
                                                      Action finishedAction) {
    const std::string* iap = ActiveSaleProduct(id);
    // Written before the purchase starts, and emptied when the sale is not running, so the caller
    // never reads a leftover value.
    purchasedIap = iap ? *iap : std::string();
    return iap && GetIapManager()->PurchaseConsumable(*iap, std::move(finishedAction));
}

bool BasicTemplateGameManager::PurchaseSaleNonConsumable(const std::string& id, Action finishedAction) {
    const std::string* iap = ActiveSaleProduct(id);
    // The kind of product is checked first: a sale on a consumable returns false here without
    // starting a purchase.
    return iap && GetIapManager()->IsNonConsumable(*iap) &&
           GetIapManager()->PurchaseNonConsumable(*iap, std::move(finishedAction));
}

bool BasicTemplateGameManager::SaleNonConsumablePurchased(const std::string& id) const {
    // Looks at the product map rather than the active one, so a purchase is still recognised after
    // its sale has ended.
    return sales && sales->SaleIapMap().contains(id) &&
           GetIapManager()->HasPurchasedNonConsumable(sales->SaleIapMap().at(id)->iap);
}

}  // namespace Halvix::Template
