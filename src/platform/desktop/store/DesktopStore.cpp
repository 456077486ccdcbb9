/*
 * Stands in for an application store on the desktop: it answers a StoreListener through queued
 * replies, shows a card where a payment screen would be, and keeps its charges in a StoreLedger.
 * Initialise comes first, as it sets the listener, without which replies are dropped, and fills
 * the products. A purchase then runs from InitiatePurchase through Ask and Charge to Deliver. It
 * ends in ConfirmPendingPurchase, at once when the listener returns Complete, or later when the
 * game calls it. A charge left unconfirmed is delivered again when the ledger is next read into
 * the products.
 */
#include "platform/desktop/store/DesktopStore.h"

#include <algorithm>
#include <chrono>
#include <utility>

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
    // The catalogue is copied into the reply, as the caller's reference may be gone by the time it
    // runs.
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
    // A listener that has already been replaced cannot disconnect its successor.
    if (listener.Get() != &oldListener) return;
    listener = {};
    ++connection;
    if (card) card->Close();
    card = {};
}

void DesktopStore::InitiatePurchase(const std::string& id) {
    // What the ledger holds decides what may be bought, so one that could not be read is tried again.
    Reply([this, id] {
        WithLedger([this, id] {
            // An open card blocks the purchase of any product, not only its own. A receipt blocks
            // a product that is already owned, whereas a consumable loses its receipt on
            // confirmation and can be bought again.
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
    });
}

void DesktopStore::ConfirmPendingPurchase(const std::string& id) {
    Product* product = Find(id);
    if (!product || !ledger.Unconfirmed(id)) return;
    ledger.Confirm(id);
    if (!Consumable(*product)) return;
    // With no receipt the consumable can be bought again even before the deferred Consume, because
    // the ledger's Charge saves the preferences before it replaces the old charge.
    product->receipt.clear();
    // Not now: the goods are granted after this call, and must be saved with the confirmation.
    Engine::Runtime::Current().Defer([this, id] { ledger.Consume(id); });
}

void DesktopStore::RestoreTransactions(std::function<void(bool success)> onComplete) {
    WithLedger([this, onComplete = std::move(onComplete)] {
        // Until the ledger is read, what it would restore is unknown.
        const bool success = !replies.failing && ledger.Loaded();
        for (const Product& product : products) {
            // This covers permanent products and consumables still unconfirmed, as confirming a
            // consumable clears its receipt.
            if (success && product.HasReceipt()) Reply([this, id = product.definition.id] { Deliver(id); });
        }
        Reply([onComplete, success] { onComplete(success); });
    });
}

void DesktopStore::Reply(std::function<void()> reply) {
    // The connection is noted when the reply is queued and compared when it runs: one queued under
    // 3 does nothing once Disconnect has made it 4, even if a new listener is in place.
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
        // With no catalogue, or no listing in it, the product stays in the collection but is not
        // marked as available.
        if (const auto metadata = prices ? prices->Find(definition.id) : std::nullopt) {
            product.metadata = *metadata;
            product.availableToPurchase = true;
        }
    }
    ReadLedger();
}

void DesktopStore::ReadLedger() {
    // A read on its way would otherwise put an older record in the place of this one.
    if (reading.valid()) {
        // This blocks until the read ends. Counting the read releases an AfterRead that waits for
        // it, which would otherwise go on polling for a result already taken.
        reading.wait();
        ledger = reading.get();
        ++readsEnded;
    }
    if (ledger.Load()) GiveProductsTheLedger();
}

void DesktopStore::WithLedger(std::function<void()> then) {
    if (ledger.Loaded() && !reading.valid()) return then();
    // Nothing changes the ledger while it cannot be read, so the copy that is read takes its place.
    if (!reading.valid())
        reading = std::async(std::launch::async, [unread = ledger]() mutable {
            unread.Load();
            return unread;
        });
    // A read under way is the next to end, so calls made meanwhile share it: with readsEnded at 2,
    // each waits for 3.
    AfterRead(readsEnded + 1, std::move(then));
}

void DesktopStore::AfterRead(int read, std::function<void()> then) {
    // Polls without blocking. Taking the result leaves the future invalid, so one waiter collects
    // it and the others go by the count. A failed read counts too, so `then` must check Loaded for
    // itself.
    if (reading.valid() && reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        ledger = reading.get();
        ++readsEnded;
        if (ledger.Loaded()) GiveProductsTheLedger();
    }
    if (readsEnded >= read) return then();
    Reply([this, read, then = std::move(then)] { AfterRead(read, then); });
}

void DesktopStore::GiveProductsTheLedger() {
    for (Product& product : products) {
        const std::string& id = product.definition.id;
        // A permanent product takes its receipt whether or not it is confirmed, and an empty one
        // where there is no charge.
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
    // The ledger writes the charge before the receipt is set, so a charge that could not be
    // written leaves the product as it was.
    if (replies.failing || !ledger.Charge(id)) {
        Reply([this, id] { Fail(id, PurchaseFailureReason::PaymentDeclined); });
        return;
    }
    Find(id)->receipt = ledger.Receipt(id);
    Reply([this, id] { Deliver(id); });
}

void DesktopStore::Deliver(const std::string& id) {
    // A copy, so that the listener's product keeps its receipt even if the listener confirms the
    // purchase during the call. A consumable confirmed since this delivery was queued has no
    // receipt left, and is not delivered twice.
    const Product product = *Find(id);
    if (!product.HasReceipt()) return;
    if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(id);
}

void DesktopStore::Fail(const std::string& id, PurchaseFailureReason reason) {
    Product product;
    // An id that the store does not know still reaches the listener, in a product that carries
    // only that id.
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
