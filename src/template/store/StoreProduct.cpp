/*
 * Represents one item of the store, whose purchased and selected states live in the save game and
 * not in the object. The manager supplies the class rules, the shared prices and the coins; it is
 * held weakly, so these queries need it to be alive. Purchase makes the checks and leaves payment
 * and record to the manager's OnPurchase, which calls back into SetPurchased.
 */
#include "template/store/StoreProduct.h"

#include "data/save/SaveGameManager.h"
#include "template/store/TemplateStoreManager.h"

namespace Halvix::Template {

namespace {

// The id completes the key, so "hat" is stored under "StoreManager_Purchased_hat". A changed id
// loses the player's purchase, and two equal ids share one.
constexpr const char* PurchasedPrefix = "StoreManager_Purchased_";
constexpr const char* SelectedPrefix = "StoreManager_Selected_";

}  // namespace

StoreProduct::StoreProduct(const Ref<TemplateStoreManager>& owner, std::string id, std::string name,
                           Ref<Engine::Sprite> icon, Ref<Engine::Sprite> previewIcon,
                           ProductClass productClass, bool prePurchased, int cost)
    : manager(owner),
      id(std::move(id)),
      name(std::move(name)),
      icon(std::move(icon)),
      previewIcon(std::move(previewIcon)),
      productClass(productClass),
      individualCost(cost) {
    // This writes to the save at once, so the manager must already be able to reach its save game
    // when the product is made.
    if (prePurchased) SetPurchased(true);
}

bool StoreProduct::Purchased() const {
    return GetManager()->SaveGame()->GetBoolean(PurchasedPrefix + id);
}

void StoreProduct::SetPurchased(bool value) {
    if (!value) throw InvalidOperationError("Cannot unpurchase products");
    GetManager()->SaveGame()->SetBoolean(PurchasedPrefix + id, true);
    GetManager()->SaveGame()->Save();
}

bool StoreProduct::Selectable() const {
    return GetManager()->GetProductClassSelectMode(productClass) != TemplateStoreManager::SelectMode::None;
}

bool StoreProduct::Selected() const {
    return Selectable() && GetManager()->SaveGame()->GetBoolean(SelectedPrefix + id);
}

void StoreProduct::SetSelected(bool value) {
    const auto owner = GetManager();
    // Clearing is allowed in every select mode, while setting is ignored for a class that cannot
    // be selected.
    if (!value || Selectable()) {
        owner->SaveGame()->SetBoolean(SelectedPrefix + id, value);
        // The flag is written first; the manager then clears the others through
        // SetSelected(false), which does not notify it again.
        if (value) owner->OnProductSelected(*this);
    }
    owner->SaveGame()->Save();
}

bool StoreProduct::Available() const {
    return GetManager()->IsProductClassAvailable(productClass);
}

int StoreProduct::Cost() const {
    return GetManager()->ProductClassHasIndividualCost(productClass)
               ? individualCost
               : GetManager()->GetProductClassCost(productClass);
}

bool StoreProduct::Affordable() const {
    return GetManager()->Currency() >= Cost();
}

void StoreProduct::Purchase() {
    if (Purchased()) throw InvalidOperationError("Already purchased");
    if (!Available()) throw InvalidOperationError("Product is not available");
    if (!Affordable()) throw InvalidOperationError("Cannot afford product");
    GetManager()->OnPurchase(*this, Cost());
}

}  // namespace Halvix::Template
