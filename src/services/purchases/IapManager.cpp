/*
 * Takes in-app purchases from the list of products to the record in the save game. Products are
 * added to the catalogue, Activate hands it to the store, and the listener brings back the
 * controller and later the purchases. StartPurchase files an operation under the product id, and
 * the listener takes it out to report a receipt or a failure. Purchases that no operation waits
 * for collect in replayedPurchaseSet until they are confirmed or skipped.
 */
#include "services/purchases/IapManager.h"

#include <fmt/format.h>

#include "data/application/ApplicationHelper.h"
#include "data/save/SaveGameManager.h"
#include "data/scenes/SceneInitialiser.h"
#include "engine/format/Strings.h"
#include "services/purchases/IapListeners.h"

namespace Halvix {

namespace Strings = Engine::Strings;

// Holds its own copy of the product, and remembers whether a restore was running when the purchase
// arrived.
IapManager::Receipt::Receipt(Ref<IapManager> manager, Product product, std::string payload, bool restoring)
    : manager(std::move(manager)),
      product(std::move(product)),
      payload(std::move(payload)),
      restoring(restoring) {}

void IapManager::Receipt::Store() const {
    const Ref<SaveGameManager> saveGame = manager->GetSaveGameManager();
    // The set merges the saved ids with this receipt's, so storing a receipt twice adds nothing. A
    // saved "a;b" and a list of b and c give "a;b;c". An id must not contain a semicolon, or it
    // would be split on the next read.
    OrderedSet<std::string> ids;
    for (const auto& id :
         Strings::Split(saveGame->GetString(TransactionListKey), ';', Strings::EmptyParts::Remove)) {
        ids.insert(id);
    }
    for (const std::string& id : transactionList) ids.insert(id);
    saveGame->SetString(TransactionListKey, Strings::Join(";", ids));
}

void IapManager::OnInitialise() {
    Manager::OnInitialise();
    CreateListener();
}

void IapManager::OnShutdown() {
    // A purchase that arrived now could not be granted. Unconfirmed, it comes again to the next manager.
    Service<Platform::Purchasing>().Disconnect(*listener);
    StopAllRoutines();
    // Operations still waiting are dropped without a call to either of their actions.
    purchaseOperationMap.clear();
    Manager::OnShutdown();
}

void IapManager::CreateListener() {
    const bool alternative =
        ApplicationHelper::CurrentPlatform() == ApplicationConfiguration::Platform::Amazon;
    storeFront = alternative ? Platform::StoreFront::Alternative : Platform::StoreFront::Standard;
    // Both store fronts use this kind of listener and differ only in the storeFront value. A new
    // listener starts out busy.
    listener = New<AndroidListener>(Ref<IapManager>(this));
    catalogue.emplace();
}

void IapManager::Reactivate() {
    if (initialised) return;
    // Activate gives up the catalogue, and AddProduct throws without one, so a new attempt needs a
    // new catalogue as well as a new listener.
    CreateListener();
    Populate();
}

void IapManager::AddProduct(const std::string& id, ProductType type) {
    if (!catalogue) throw InvalidOperationError("Products must be added before the store is activated");
    catalogue->push_back({id, type});
}

void IapManager::Activate() {
    if (!catalogue) throw InvalidOperationError("The store has already been activated");
    Service<Platform::Purchasing>().Initialise(storeFront, *catalogue, listener);
    // Having no catalogue marks the store as activated, and further calls to AddProduct or
    // Activate throw. If Initialise throws, this line is not reached and the catalogue is kept.
    catalogue.reset();
}

bool IapManager::Ready() const {
    // Purchases left over from earlier must be confirmed or skipped before the store counts as
    // ready.
    return storeController && !listener->Busy() && replayedPurchaseSet.empty();
}

Ref<SaveGameManager> IapManager::GetSaveGameManager() const {
    return GetInitialiser().Cast<SceneInitialiser>()->GetSaveGameManager();
}

const Platform::ProductCollection& IapManager::ProductCollection() const {
    if (!storeController) throw InvalidOperationError("Not initialised");
    return storeController->Products();
}

std::vector<std::string> IapManager::ProductIdList() const {
    std::vector<std::string> ids;
    for (const Product& product : ProductCollection()) ids.push_back(product.definition.id);
    return ids;
}

// Returns a pointer into the store's own collection, or null for an unknown id. Throws when there
// is no store controller yet.
const Product* IapManager::FindProduct(const std::string& id) const {
    for (const Product& product : ProductCollection()) {
        if (product.definition.id == id) return &product;
    }
    return nullptr;
}

const Product& IapManager::GetProduct(const std::string& id) const {
    if (const Product* product = FindProduct(id)) return *product;
    throw KeyNotFoundError("Product: " + id + ": is not in the catalogue");
}

std::string IapManager::GetProductCost(const std::string& id) const {
    // Empty until the store has answered; after that an unknown id throws.
    return storeController ? GetProduct(id).metadata.priceText : "";
}

bool IapManager::IsProductAvailable(const std::string& id) const {
    const Product* product = initialised ? FindProduct(id) : nullptr;
    return product && product->availableToPurchase;
}

bool IapManager::IsProductConsumable(const std::string& id) const {
    return GetProduct(id).definition.type == ProductType::Consumable;
}

// Answers from the save game and does not need the store to be initialised.
bool IapManager::HasPurchasedNonConsumable(const std::string& id) const {
    // This is asked in every frame, so the key stays off the heap.
    fmt::memory_buffer key;
    fmt::format_to(fmt::appender(key), "{}{}", NonConsumableKeyPrefix, id);
    // The buffer has no terminating zero, so its length is passed along.
    return GetSaveGameManager()->GetBoolean({key.data(), key.size()});
}

bool IapManager::PurchaseProduct(const std::string& id, CompletionAction completionAction,
                                 FailureAction failureAction) {
    if (!completionAction || !failureAction)
        throw ArgumentError("Actions must be supplied when purchaing products");
    // The receipt is not confirmed here: the caller has to pass it to ConfirmPurchase() later.
    return StartPurchase(id, {std::move(completionAction), std::move(failureAction)});
}

bool IapManager::PurchaseProduct(const std::string& id, std::shared_ptr<PurchaseOperation> operation) {
    if (!operation) throw ArgumentError("An operation must be supplied when purchaing products");
    // Both lambdas share the operation, which keeps it alive until the store has answered.
    const auto onSuccess = [operation](const Ref<Receipt>& receipt) { operation->OnComplete(receipt); };
    const auto onFailed = [this, operation](const Product&, PurchaseFailureReason reason) {
        operation->OnFailed(Error(*listener, EnumName(reason)));
    };
    return StartPurchase(id, {onSuccess, onFailed});
}

bool IapManager::PurchaseProductAndConfirm(const std::string& id, CompletionAction completionAction,
                                           FailureAction failureAction) {
    if (!completionAction || !failureAction)
        throw ArgumentError("Actions must be supplied when purchasing products");
    const auto onSuccess = [this, completionAction](const Ref<Receipt>& receipt) {
        // Runs before the confirmation, so if it throws, the purchase is neither confirmed nor
        // recorded.
        completionAction(receipt);
        ConfirmPurchase(receipt);
    };
    return StartPurchase(id, {onSuccess, std::move(failureAction)});
}

// Returns false when the store is not initialised or the product is not for sale, and then calls
// neither action. An unknown id, or one whose purchase is still running, throws.
bool IapManager::StartPurchase(const std::string& id, Operation operation) {
    if (!initialised) return false;
    const Product& product = GetProduct(id);
    if (purchaseOperationMap.contains(id))
        throw ArgumentError("Product: " + id + ": is already being purchased");
    if (!product.availableToPurchase) return false;
    // Filed before the store is asked, so that its answer finds the operation.
    purchaseOperationMap.emplace(id, std::move(operation));
    BeginRoutine(InitiatePurchase(id));
    return true;
}

// Takes the id by value, because the routine runs on after the caller's string may be gone.
// Waiting a frame lets StartPurchase return before the store can answer.
Routine IapManager::InitiatePurchase(std::string id) {
    co_await NextFrame();
    storeController->InitiatePurchase(id);
}

void IapManager::ConfirmPurchase(const Ref<Receipt>& receipt) {
    // First, so that a manager that has shut down and can save nothing confirms nothing.
    const Ref<SaveGameManager> saveGame = GetSaveGameManager();
    Service<Platform::Purchasing>().ConfirmPendingPurchase(receipt->Iap());
    // Does nothing for a receipt that went straight to a waiting operation.
    replayedPurchaseSet.erase(receipt);
    // Only a non-consumable gets a lasting flag; the transaction list is written for the other
    // types too.
    if (receipt->product.definition.type == ProductType::NonConsumable) {
        saveGame->SetBoolean(NonConsumableKeyPrefix + receipt->Iap(), true);
    }
    receipt->Store();
}

void IapManager::ReplayProcessReceipt(const Ref<Receipt>& receipt) {
    // Nothing is granted here. The receipt waits, and holds Ready() at false, until
    // ConfirmPurchase or SkipPurchase removes it.
    replayedPurchaseSet.insert(receipt);
}

void IapManager::SkipPurchase(const Ref<Receipt>& receipt) {
    // The store is not told, so the purchase remains unconfirmed there.
    replayedPurchaseSet.erase(receipt);
}

// When this returns false, onComplete is not called.
bool IapManager::RestorePurchases(std::function<void(bool)> onComplete) {
    if (!initialised) return false;
    BeginRoutine(Restore(std::move(onComplete)));
    return true;
}

Routine IapManager::Restore(std::function<void(bool)> onComplete) {
    co_await NextFrame();
    // Receipts made while this is set are marked as restored.
    restoring = true;
    // Shared with the callback, which may answer at once, frames later, or after this routine has
    // been stopped.
    const auto answer = std::make_shared<std::optional<bool>>();
    listener->RestorePurchases([answer](bool success) { *answer = success; });
    while (!answer->has_value()) co_await NextFrame();
    // Cleared before onComplete, which therefore already sees the restore as over.
    restoring = false;
    if (onComplete) onComplete(**answer);
}

std::string IapManager::DebugProductString(const Product& product) {
    return "id: " + product.definition.id + ": type: " + EnumName(product.definition.type) +
           ": title: " + product.metadata.title + ": description: " + product.metadata.description +
           ": price: " + product.metadata.priceText;
}

// Describes the product alone and leaves out the payload and the transaction ids.
std::string IapManager::DebugReceiptString(const Receipt& receipt) {
    return "product: " + DebugProductString(receipt.product);
}

}  // namespace Halvix
