/*
 * Takes purchases through the whole path between a manager and a desktop store: asking, answering
 * the store's card, confirming, and getting back after a restart what was left open. The store
 * keeps its charges in a ledger file in the data folder, and the game keeps its own record of
 * receipts, so many tests change one of the two and relaunch. Results of purchases land in one log
 * as product ids or reasons for failure, while receipts that come without a request are collected
 * by the shop. Since replies take frames to arrive, the helpers run some after each step.
 */
#include "services/purchases/IapManager.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/storage/Preferences.h"
#include "engine/storage/ReadTrouble.h"
#include "platform/desktop/LocalFiles.h"
#include "services/purchases/IapListeners.h"
#include "support/services/ServicesTest.h"

namespace Halvix {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Choice = Platform::Card::Choice;

const std::string Gems = "test.gems";
const std::string NoAds = "test.noads";
const std::string Unlisted = "test.unlisted";

// A manager with a fixed list of products, which also keeps the receipts that are handed to it
// outside a purchase.
class Shop : public IapManager {
public:
    using IapManager::GetProduct;
    using IapManager::IsProductConsumable;

    std::vector<Ref<Receipt>> replayed;

    bool Populated() const override { return Activated(); }
    void Populate() override {
        AddProduct(Gems, ProductType::Consumable);
        AddProduct(NoAds, ProductType::NonConsumable);
        AddProduct(Unlisted, ProductType::Consumable);
        // Comes after the products have been added, and Populated counts as true from here on.
        Activate();
    }

protected:
    void ReplayProcessReceipt(const Ref<Receipt>& receipt) override {
        // The base class handles the receipt first; the list only notes that it came.
        IapManager::ReplayProcessReceipt(receipt);
        replayed.push_back(receipt);
    }
};

class IapManagerTest : public ServicesTest {
protected:
    IapManagerTest() : ServicesTest(Storage::OnDisk) {
        // Lists two of the three products that the shop adds. The third, Unlisted, is known to the
        // manager but cannot be bought.
        AddContent("platform/store_catalogue.yaml", R"(
            StoreCatalogue:
              products:
                - {suffix: gems, title: Gems, price: 19.99}
                - {suffix: noads, title: No adverts, price: 3})");
    }

    void Open() {
        StartScene<Shop>();
        shop = Get<Shop>();
        shop->Populate();
        RunFrames(3);
    }
    void Relaunch() {
        // Lets go of the old shop before the restart, so that the test does not hold on to a
        // manager from the run that ends there. What is on disk stays, and the new shop starts
        // with an empty replayed list.
        shop = {};
        Restart();
        Open();
    }
    // Returns whether the purchase was started; how it ended is told by the log. Without confirm
    // the purchase stays open, and the store keeps the charge until somebody confirms it.
    bool Ask(const std::string& id, bool confirm = true) {
        const auto bought = [this](const Ref<IapManager::Receipt>& receipt) {
            log.push_back(receipt->Iap());
        };
        const auto failed = [this](const Product&, PurchaseFailureReason reason) {
            log.push_back(EnumName(reason));
        };
        const bool started = confirm ? shop->PurchaseProductAndConfirm(id, bought, failed)
                                     : shop->PurchaseProduct(id, bought, failed);
        RunFrames(3);
        return started;
    }
    void Answer(Choice choice) {
        // Needs an open card, so a purchase has to have been asked for and not refused.
        Tap(Store().OpenCard(), choice);
        RunFrames(3);
    }
    void Buy(const std::string& id, bool confirm = true) {
        Ask(id, confirm);
        Answer(Choice::Accept);
    }
    static Platform::DesktopStore& Store() { return StandIns().store; }

    Ref<Shop> shop;
    std::vector<std::string> log;
};

TEST_F(IapManagerTest, KnowsNothingUntilTheStoreAnswers) {
    Store().replies.Stall();
    Open();
    EXPECT_EQ(shop->GetProductCost(Gems), "");
    EXPECT_FALSE(Ask(Gems));
    EXPECT_FALSE(shop->RestorePurchases({}));
    // The flags and texts above answer quietly before the store is ready, whereas this question
    // throws.
    EXPECT_THROW_SAYING(shop->IsProductConsumable(Gems), InvalidOperationError, "Not initialised");

    Store().replies.Resume();
    RunFrames(1);
    EXPECT_TRUE(shop->Ready());
    // Every added product is listed, even the one that the store does not offer and that cannot be
    // bought below.
    EXPECT_THAT(shop->ProductIdList(), ElementsAre(Gems, NoAds, Unlisted));
    EXPECT_EQ(shop->GetProductCost(NoAds), "$3.00");
    EXPECT_FALSE(shop->IsProductAvailable("unknown"));
    EXPECT_FALSE(Ask(Unlisted));
}

TEST_F(IapManagerTest, AnUnavailableStoreCanBeTriedAgain) {
    Store().replies.failing = true;
    Open();
    EXPECT_TRUE(shop->Unavailable());
    EXPECT_FALSE(shop->Ready());
    Store().replies.failing = false;
    // The store works again by now, but the manager stays unavailable until it is told to try once
    // more.
    shop->Reactivate();
    RunFrames(2);
    EXPECT_TRUE(shop->Ready());
}

TEST_F(IapManagerTest, AConsumableIsBoughtAgainAndANonConsumableIsKept) {
    Open();
    Buy(Gems);
    Buy(Gems);
    Buy(NoAds);
    // Asked for without an answer, because a product that is already owned is refused before any
    // card opens.
    Ask(NoAds);
    EXPECT_THAT(log, ElementsAre(Gems, Gems, NoAds, "DuplicateTransaction"));

    Relaunch();
    EXPECT_THAT(shop->replayed, IsEmpty());
    EXPECT_TRUE(shop->HasPurchasedNonConsumable(NoAds));
    EXPECT_FALSE(shop->HasPurchasedNonConsumable(Gems));
    EXPECT_TRUE(nlohmann::json::parse(shop->GetProduct(NoAds).receipt).at("signature").is_string());
    EXPECT_FALSE(shop->GetProduct(Gems).HasReceipt());

    // Wipes the game's own record but not the store's ledger, which is what a new game on the same
    // account looks like.
    Service<Engine::Preferences>().DeleteAll();
    Relaunch();
    ASSERT_EQ(shop->replayed.size(), 1u) << "A new game gets back what is owned, but not what was used up";
    EXPECT_EQ(shop->replayed[0]->Iap(), NoAds);
}

TEST_F(IapManagerTest, CancellingAndFailingChargeNothing) {
    Open();
    Ask(Gems);
    // The card of the first request is still open, so a second one for the same product throws and
    // leaves the first to be declined below.
    EXPECT_THROW_SAYING(Ask(Gems), ArgumentError, "Product: test.gems: is already being purchased");
    Answer(Choice::Decline);

    const auto operation = std::make_shared<DefaultAsynchronousOperation<Ref<IapManager::Receipt>>>();
    operation->failedAction.Add([&](const IError& error) {
        log.push_back(dynamic_cast<const IapManager::Error&>(error).ToString());
    });
    shop->PurchaseProduct(Gems, operation);
    RunFrames(3);
    // Set once the card is open, so the customer's acceptance itself is what fails.
    Store().replies.failing = true;
    Answer(Choice::Accept);
    EXPECT_THAT(log, ElementsAre("UserCancelled", "PaymentDeclined"));
    EXPECT_THROW(shop->PurchaseProduct(Gems, nullptr), ArgumentError);
    EXPECT_THROW(shop->PurchaseProduct(Gems, nullptr, nullptr), ArgumentError);

    Relaunch();
    EXPECT_THAT(shop->replayed, IsEmpty());
}

TEST_F(IapManagerTest, AChargeThatCannotBeRecordedIsDeclined) {
    Open();
    // A folder that comes in the ledger's place once it has been read, which no new record can replace.
    std::filesystem::create_directories(GetRuntime().DataFolder() + "/store.json/in-the-way");
    Buy(Gems);
    EXPECT_THAT(log, ElementsAre("PaymentDeclined"));
}

TEST_F(IapManagerTest, ALedgerThatCannotBeReadDeclinesEveryChargeUnaskedAndRestoresNothingUntilItReads) {
    namespace fs = std::filesystem;
    // The first byte of the process's memory, which is never mapped: each read of it fails with an I/O
    // error, as a failing disk's do, which says nothing of the ledger.
    const std::string failing = "/proc/self/mem";
    std::error_code error;
    Platform::ReadLocalFile(failing, error);
    // The test depends on this particular error, so it is skipped on systems where reading that
    // file fails in another way or not at all.
    if (error != std::errc::io_error) GTEST_SKIP() << "Reads of " << failing << " do not fail here";
    Open();
    // Left unconfirmed, so that the ledger holds a charge which must not be lost while it cannot
    // be read.
    Buy(Gems, false);
    // Reached through a link in the ledger's place, while the ledger waits beside it.
    const std::string path = GetRuntime().DataFolder() + "/store.json";
    fs::rename(path, path + ".waiting");
    fs::create_symlink(failing, path);
    Relaunch();
    EXPECT_THAT(shop->replayed, IsEmpty());
    // The store reads the ledger again at each purchase and restore, off the frame, as its tries pause
    // between them: no frame waits for them.
    auto longest = std::chrono::steady_clock::duration::zero();
    // Runs the action, then single frames until the log has the given number of entries or five
    // seconds have passed. It keeps the longest time that the action or any one frame took.
    const auto played = [&](const std::function<void()>& act, std::size_t told) {
        const auto began = std::chrono::steady_clock::now();
        act();
        longest = std::max(longest, std::chrono::steady_clock::now() - began);
        while (log.size() < told && std::chrono::steady_clock::now() - began < 5s) {
            const auto frame = std::chrono::steady_clock::now();
            RunFrames(1);
            longest = std::max(longest, std::chrono::steady_clock::now() - frame);
        }
    };
    played([&] { Ask(Gems); }, 2);
    // Declined without a card: the customer is not asked about a charge that could not be
    // recorded.
    EXPECT_FALSE(Store().OpenCard());
    // The manager answers a restore itself, as this store tells what is owned at each start: asked directly.
    played(
        [&] {
            Store().RestoreTransactions(
                [&](bool success) { log.push_back(success ? "restored" : "failed"); });
        },
        3);
    EXPECT_THAT(log, ElementsAre(Gems, "PaymentDeclined", "failed"));
    // Anything that waited through even one pause between two tries would take at least this long.
    EXPECT_LT(longest, Engine::ReadTrouble::Pause);
    // The link still stands, so the store has not written a new ledger over the one that it could
    // not read.
    EXPECT_EQ(fs::read_symlink(path), failing);

    fs::remove(path);
    fs::rename(path + ".waiting", path);
    // With the ledger readable again, the old charge is found: the new request is refused as
    // pending, and the receipt is replayed.
    played([&] { Ask(Gems); }, 4);
    RunFrames(3);
    EXPECT_THAT(log, ElementsAre(Gems, "PaymentDeclined", "failed", "ExistingPurchasePending"));
    ASSERT_EQ(shop->replayed.size(), 1u);
    EXPECT_EQ(shop->replayed[0]->Iap(), Gems);
}

TEST_F(IapManagerTest, AnUnconfirmedPurchaseComesBackUntilItIsConfirmed) {
    Open();
    Buy(Gems, false);
    Ask(Gems);
    EXPECT_THAT(log, ElementsAre(Gems, "ExistingPurchasePending"));

    // The first round skips the receipt, so it comes back at the next launch; the second confirms
    // it, and the launch after that brings nothing.
    for (const bool confirm : {false, true}) {
        Relaunch();
        ASSERT_EQ(shop->replayed.size(), 1u);
        // The manager is not ready while a replayed receipt waits for a decision. Skipping it is
        // enough to make it ready.
        EXPECT_FALSE(shop->Ready());
        confirm ? shop->ConfirmPurchase(shop->replayed[0]) : shop->SkipPurchase(shop->replayed[0]);
        EXPECT_TRUE(shop->Ready());
    }
    Relaunch();
    EXPECT_THAT(shop->replayed, IsEmpty());
}

TEST_F(IapManagerTest, AChargeConfirmedJustBeforeTheGameEndedIsForgottenAndNotGrantedAgain) {
    const auto pending = [this] {
        const auto ledger = Platform::ReadLocalFile(GetRuntime().DataFolder() + "/store.json");
        // Counts the charges that the store still holds, or 0 when there is no ledger to read.
        return ledger ? nlohmann::json::parse(*ledger).at("charges").size() : 0;
    };
    Open();
    // The frames are driven by hand after this, because Answer would run three and let the ledger
    // forget the charge.
    Ask(Gems);
    Tap(Store().OpenCard(), Choice::Accept);
    ASSERT_TRUE(RunUntil([&] { return !log.empty(); }, 1));
    // The ledger forgets the charge on the next frame, which this run does not reach.
    ASSERT_EQ(pending(), 1u);

    Relaunch();
    // The charge was still in the ledger at the start, but the game had recorded it as confirmed,
    // so it is cleared away without being granted twice.
    EXPECT_THAT(shop->replayed, IsEmpty());
    EXPECT_EQ(pending(), 0u);
    Buy(Gems);
    EXPECT_THAT(log, ElementsAre(Gems, Gems));
}

TEST_F(IapManagerTest, ALateDeliveryGoesToTheNextManagerAndNotToOneThatHasShutDown) {
    Open();
    Ask(Gems);
    // Stalled before the card is accepted, so that the delivery is still on its way when the scene
    // changes.
    Store().replies.Stall();
    Answer(Choice::Accept);
    StartScene<>();
    Store().replies.Resume();
    RunFrames(3);
    // The callbacks belong to the shop that has gone, and the late delivery must not call them.
    EXPECT_THAT(log, IsEmpty());

    Open();
    EXPECT_EQ(shop->replayed.size(), 1u);
}

TEST_F(IapManagerTest, AStrayFailureLeavesTheStoreWorking) {
    Open();
    // Goes past the manager, which therefore hears of a failed purchase that it did not start.
    Store().InitiatePurchase(Unlisted);
    RunFrames(2);
    EXPECT_FALSE(shop->Unavailable());
    EXPECT_TRUE(shop->Ready());
}

TEST_F(IapManagerTest, RestoresOnTheNextFrameAndMergesTransactionIds) {
    Open();
    shop->RestorePurchases([&](bool success) { log.push_back(success ? "restored" : "failed"); });
    // The answer does not come inside the call, so a caller can finish its own work first.
    EXPECT_THAT(log, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(log, ElementsAre("restored"));

    for (const auto& ids : {std::vector<std::string>{"a", "b"}, std::vector<std::string>{"b", "c"}}) {
        const auto receipt = New<IapManager::Receipt>(shop, Product(), "", false);
        receipt->transactionList = ids;
        receipt->Store();
    }
    // The second list is merged into the stored one: "a;b" and "b;c" give "a;b;c", with the shared
    // id kept once.
    EXPECT_EQ(Get<SaveGameManager>()->GetString("IapManager_Receipt_TransactionList"), "a;b;c");
}

TEST_F(IapManagerTest, AWrappedReceiptWithoutAPayloadIsDropped) {
    Open();
    const auto listener = New<AppleListener>(shop);
    Product product = shop->GetProduct(Gems);
    product.receipt = "{}";
    // Complete tells the store that it is done with the purchase, and nothing is replayed. With a
    // payload the answer is Pending, and the receipt goes to the shop with the unwrapped "proof".
    EXPECT_EQ(listener->ProcessPurchase(product), Platform::PurchaseProcessingResult::Complete);
    product.receipt = R"({"payload":"proof"})";
    EXPECT_EQ(listener->ProcessPurchase(product), Platform::PurchaseProcessingResult::Pending);
    ASSERT_EQ(shop->replayed.size(), 1u);
    EXPECT_EQ(shop->replayed[0]->payload, "proof");
}

}  // namespace
}  // namespace Halvix
