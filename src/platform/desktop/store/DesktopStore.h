#pragma once

#include <functional>
#include <future>
#include <string>

#include "platform/desktop/Replies.h"
#include "platform/desktop/store/StoreLedger.h"
#include "platform/purchasing/Purchasing.h"

namespace Platform {

class Card;

/// A store that charges nothing. It sells what its catalogue lists, after asking on a card. Failing, it
/// refuses to initialise and declines payments.
class DesktopStore : public Purchasing {
public:
    explicit DesktopStore(std::string ledgerPath) : ledger(std::move(ledgerPath)) {}

    Replies replies;

    void Initialise(StoreFront front, const std::vector<ProductDefinition>& catalogue,
                    Engine::Ref<StoreListener> newListener) override;
    void Disconnect(const StoreListener& oldListener) override;
    const ProductCollection& Products() const override { return products; }
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const std::string& id) override;
    void RestoreTransactions(std::function<void(bool success)> onComplete) override;

    /// The card on which the player is being asked, if any.
    Engine::Ref<Card> OpenCard() const { return card; }

private:
    void Reply(std::function<void()> reply);
    void Stock(const std::vector<ProductDefinition>& catalogue);
    /// Reads the ledger at once, and gives the products what it holds once it can be read.
    void ReadLedger();
    /// Calls `then` once the ledger has been read. One that could not be read is read again first, on another
    /// thread, as its tries pause between them; until then, `then` waits for a later frame.
    void WithLedger(std::function<void()> then);
    /// Calls `then` once that many reads on another thread have ended.
    void AfterRead(int read, std::function<void()> then);
    /// Gives the products what the ledger holds, and delivers its unconfirmed charges.
    void GiveProductsTheLedger();
    void Ask(const std::string& id);
    void Charge(const std::string& id);
    void Deliver(const std::string& id);
    void Fail(const std::string& id, PurchaseFailureReason reason);
    Product* Find(const std::string& id);

    StoreLedger ledger;
    std::future<StoreLedger> reading;  ///< The ledger, read again on another thread.
    int readsEnded = 0;
    ProductCollection products;
    Engine::Ref<StoreListener> listener;
    int connection = 0;  ///< Changes with the listener, which silences the replies meant for the last one.
    Engine::Ref<Card> card;
};

}  // namespace Platform
