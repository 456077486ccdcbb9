#include "platform/desktop/store/DesktopStore.h"

#include <algorithm>

#include "engine/object/Runtime.h"
#include "platform/desktop/cards/Card.h"
#include "platform/desktop/store/StoreCatalogue.h"

namespace Platform {
namespace {

bool Consumable(const Product& product) {
    return product.definition.type == ProductType::Consumable;
}

}  // namespace

void DesktopStore::Initialise(StoreFront, const std::vector<ProductDefinition>& catalogue,
                              Engine::Ref<StoreListener> newListener) {
    if (listener) Disconnect(*listener);
    listener = newListener;
    Reply([this, catalogue] {
        if (replies.failing) {
            listener->OnInitializeFailed(InitialisationFailureReason::PurchasingUnavailable);
            return;
        }
        Stock(catalogue);
        listener->OnInitialized();
    });
}

void DesktopStore::Disconnect(const StoreListener& oldListener) {
    if (listener.Get() != &oldListener) return;
    listener = {};
    ++connection;
    if (card) card->Close();
    card = {};
}

void DesktopStore::InitiatePurchase(const std::string& id) {
    Reply([this, id] {
        // What the ledger holds decides what may be bought, so one that could not be read is tried again.
        if (!ledger.Loaded()) ReadLedger();
        const Product* product = Find(id);
        if (!product || !product->availableToPurchase) {
            Fail(id, PurchaseFailureReason::ProductUnavailable);
        } else if (card || ledger.Unconfirmed(id)) {
            Fail(id, PurchaseFailureReason::ExistingPurchasePending);
        } else if (product->HasReceipt()) {
            Fail(id, PurchaseFailureReason::DuplicateTransaction);
        } else if (!ledger.Loaded()) {
            // Its charge would be declined, so the player is not asked to accept it.
            Fail(id, PurchaseFailureReason::PaymentDeclined);
        } else {
            Ask(id);
        }
    });
}

void DesktopStore::ConfirmPendingPurchase(const std::string& id) {
    Product* product = Find(id);
    if (!product || !ledger.Unconfirmed(id)) return;
    ledger.Confirm(id);
    if (!Consumable(*product)) return;
    product->receipt.clear();
    // Not now: the goods are granted after this call, and must be saved with the confirmation.
    Engine::Runtime::Current().Defer([this, id] { ledger.Consume(id); });
}

void DesktopStore::RestoreTransactions(std::function<void(bool success)> onComplete) {
    if (!ledger.Loaded()) ReadLedger();
    // Until the ledger is read, what it would restore is unknown.
    const bool success = !replies.failing && ledger.Loaded();
    for (const Product& product : products) {
        if (success && product.HasReceipt()) Reply([this, id = product.definition.id] { Deliver(id); });
    }
    Reply([onComplete = std::move(onComplete), success] { onComplete(success); });
}

void DesktopStore::Reply(std::function<void()> reply) {
    replies.Send([this, intended = connection, reply = std::move(reply)] {
        if (intended == connection && listener) reply();
    });
}

void DesktopStore::Stock(const std::vector<ProductDefinition>& catalogue) {
    const Engine::Ref<StoreCatalogue> prices = StoreCatalogue::Load();
    products.clear();
    for (const ProductDefinition& definition : catalogue) {
        Product& product = products.emplace_back();
        product.definition = definition;
        if (const auto metadata = prices ? prices->Find(definition.id) : std::nullopt) {
            product.metadata = *metadata;
            product.availableToPurchase = true;
        }
    }
    ReadLedger();
}

void DesktopStore::ReadLedger() {
    if (!ledger.Load()) return;
    for (Product& product : products) {
        const std::string& id = product.definition.id;
        if (!Consumable(product) || ledger.Unconfirmed(id)) {
            product.receipt = ledger.Receipt(id);
        } else {
            // Confirmed in the run that ended before it could be forgotten: its goods were granted then.
            ledger.Consume(id);
        }
        if (ledger.Unconfirmed(id)) Reply([this, id] { Deliver(id); });
    }
}

void DesktopStore::Ask(const std::string& id) {
    card = Card::Open("platform/store_card", [this, id](Card::Choice choice) {
        card->Close();
        card = {};
        if (choice == Card::Choice::Accept) {
            Charge(id);
        } else {
            Reply([this, id] { Fail(id, PurchaseFailureReason::UserCancelled); });
        }
    });
    const ProductMetadata& metadata = Find(id)->metadata;
    card->SetTitle(metadata.title);
    card->SetMessage(metadata.description);
    card->SetFigure(metadata.priceText);
}

void DesktopStore::Charge(const std::string& id) {
    if (replies.failing || !ledger.Charge(id)) {
        Reply([this, id] { Fail(id, PurchaseFailureReason::PaymentDeclined); });
        return;
    }
    Find(id)->receipt = ledger.Receipt(id);
    Reply([this, id] { Deliver(id); });
}

void DesktopStore::Deliver(const std::string& id) {
    const Product product = *Find(id);
    if (!product.HasReceipt()) return;
    if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(id);
}

void DesktopStore::Fail(const std::string& id, PurchaseFailureReason reason) {
    Product product;
    product.definition.id = id;
    if (const Product* known = Find(id)) product = *known;
    listener->OnPurchaseFailed(product, reason);
}

Product* DesktopStore::Find(const std::string& id) {
    const auto found =
        std::ranges::find(products, id, [](const Product& product) { return product.definition.id; });
    return found == products.end() ? nullptr : &*found;
}

}  // namespace Platform
