#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/execution/AsynchronousOperation.h"
#include "core/managers/Manager.h"
#include "platform/purchasing/Purchasing.h"

namespace Halvix {

class SaveGameManager;

using Platform::Product;
using Platform::ProductType;
using Platform::PurchaseFailureReason;

/// In-app purchases. A subclass declares the products. Each delivered purchase goes, as a receipt, to the
/// caller that asked for it, or else to ReplayProcessReceipt, and stays open at the store until it is
/// confirmed.
class IapManager : public Manager {
public:
    class Listener;

    static constexpr const char* NonConsumableKeyPrefix = "IapManager_NonConsumable_";
    static constexpr const char* TransactionListKey = "IapManager_Receipt_TransactionList";

    /// One delivered purchase.
    struct Receipt : Engine::Object {
        Receipt(Ref<IapManager> manager, Product product, std::string payload, bool restoring);

        const std::string& Iap() const { return product.definition.id; }
        bool Consumable() const { return product.definition.type == ProductType::Consumable; }
        /// Adds the transaction ids to the saved set.
        void Store() const;

        const Ref<IapManager> manager;
        const Product product;
        const std::string payload;
        const bool restoring;
        std::vector<std::string> transactionList;
    };

    /// A failed purchase, as an asynchronous operation hears of it. Its text is the name of the reason.
    class Error : public LogError {
    public:
        using LogError::LogError;

        const std::string& ToString() const { return Message(); }
    };

    using CompletionAction = std::function<void(const Ref<Receipt>&)>;
    using FailureAction = std::function<void(const Product&, PurchaseFailureReason)>;
    using PurchaseOperation = IAsynchronousOperation<Ref<Receipt>>;

    /// Adds the products with AddProduct, and then calls Activate.
    virtual void Populate() = 0;
    virtual bool Populated() const = 0;
    /// Starts again, if the store has not been initialised.
    void Reactivate();

    bool Initialised() const { return initialised; }
    bool Unavailable() const { return unavailable; }
    /// The store has answered, and no replayed purchase waits to be confirmed or skipped.
    bool Ready() const;

    /// These two need the store to be initialised.
    Platform::ProductCollection ProductList() const { return ProductCollection(); }
    std::vector<std::string> ProductIdList() const;
    /// The local price text; empty until the store is initialised.
    std::string GetProductCost(const std::string& id) const;
    bool IsProductAvailable(const std::string& id) const;
    virtual bool HasPurchasedNonConsumable(const std::string& id) const;

    /// False, with no callback, before initialisation and for a product that cannot be bought. A second
    /// purchase of a product while the first is unanswered is an ArgumentError.
    virtual bool PurchaseProduct(const std::string& id, CompletionAction completionAction,
                                 FailureAction failureAction);
    virtual bool PurchaseProduct(const std::string& id, std::shared_ptr<PurchaseOperation> operation);
    virtual bool PurchaseProductAndConfirm(const std::string& id, CompletionAction completionAction,
                                           FailureAction failureAction);
    virtual void ConfirmPurchase(const Ref<Receipt>& receipt);
    /// Leaves the purchase open, for the store to deliver again at the next start.
    virtual void SkipPurchase(const Ref<Receipt>& receipt);
    virtual bool RestorePurchases(std::function<void(bool)> onComplete);

    static std::string DebugProductString(const Product& product);
    static std::string DebugReceiptString(const Receipt& receipt);

protected:
    void OnInitialise() override;
    void OnShutdown() override;

    void AddProduct(const std::string& id, ProductType type);
    /// Hands the catalogue to the store.
    void Activate();
    bool Activated() const { return Ready() || !catalogue; }

    /// A purchase has arrived that nobody is waiting for. An override goes on to confirm or skip it.
    virtual void ReplayProcessReceipt(const Ref<Receipt>& receipt);
    virtual void OnInitialisationSuccessful() { initialised = true; }
    virtual void OnInitialisationFailure() { unavailable = true; }

    const Platform::ProductCollection& ProductCollection() const;
    /// An id that is not in the catalogue is a KeyNotFoundError.
    const Product& GetProduct(const std::string& id) const;
    bool IsProductConsumable(const std::string& id) const;
    Ref<SaveGameManager> GetSaveGameManager() const;

private:
    /// The callbacks of one purchase.
    struct Operation {
        CompletionAction onSuccess;
        FailureAction onFailed;
    };

    void CreateListener();
    const Product* FindProduct(const std::string& id) const;
    bool StartPurchase(const std::string& id, Operation operation);
    Routine InitiatePurchase(std::string id);
    Routine Restore(std::function<void(bool)> onComplete);

    Ref<Listener> listener;
    Platform::StoreFront storeFront = Platform::StoreFront::Standard;
    std::optional<std::vector<Platform::ProductDefinition>> catalogue;  ///< Until the store is given it.
    Platform::Purchasing* storeController = nullptr;                    ///< Once the store is initialised.
    std::map<std::string, Operation> purchaseOperationMap;
    OrderedSet<Ref<Receipt>> replayedPurchaseSet;
    bool restoring = false;
    bool initialised = false;
    bool unavailable = false;
};

}  // namespace Halvix
