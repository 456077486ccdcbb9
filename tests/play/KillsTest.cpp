#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "app/Boot.h"
#include "data/save/PreferencesHelper.h"
#include "engine/object/Clock.h"
#include "engine/object/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/window/Screen.h"
#include "game/IdleGameManager.h"
#include "idle/hud/MainMenuPanel.h"
#include "platform/desktop/LocalFiles.h"
#include "support/engine/TemporaryFolder.h"
#include "support/platform/PlatformTest.h"
#include "support/play/Endurance.h"
#include "template/purchases/TemplateIapManager.h"

namespace Halvix::Bowling {
namespace {

using Engine::Preferences;
using Template::IdleSaveKeys;
using namespace std::chrono_literals;

constexpr int FramesPerSecond = 60;
constexpr const char* FrameKey = "Kills_Frame";
constexpr const char* TickKey = "Kills_Tick";
constexpr const char* OfflineTimeKey = "IdleGameManager_OfflineTime";
constexpr const char* GemsSpentKey = "Kills_GemsSpent";
constexpr IdleUpgrade Tracks[] = {IdleUpgrade::Product, IdleUpgrade::InputRate, IdleUpgrade::ProcessingRate,
                                  IdleUpgrade::ProcessingCapacity1, IdleUpgrade::OutputRate};

/// What a life does with the dialog that pays for the time away.
enum class WelcomeBack { LeftOpen, Collected, DoubledByVideo, PaidInGems };

struct Books {
    int levels = 0;  ///< Of all the tracks together.
    double money = 0;
};

/// What the game under test tells the test, in memory that outlives its process.
struct Witness {
    /// The books just after a frame's purchase, and the money once its income has come in.
    struct Frame {
        Books bought;
        double moneyAtEnd = std::numeric_limits<double>::infinity();
    };

    Frame& At(int number) { return frames[number % frames.size()]; }

    std::array<Frame, 4096> frames;
    std::atomic<int> frame = 0;  ///< Counts on from life to life.
    std::atomic<int> paymentsBegun = 0;

    std::atomic<bool> saveWasRead = false;
    int savedFrame = 0;
    Books savedBooks;

    std::atomic<bool> started = false;
    double packsGranted = 0;
    int packsCharged = 0;
    std::size_t chargesPending = 0;
    bool grantWasOwed = false;

    /// When the game last ran, as of each frame of every life.
    double& RunningAt(int tick) { return running[tick % running.size()]; }

    WelcomeBack welcomeBack = WelcomeBack::LeftOpen;
    double away = 0;                     ///< Between the last life and the next, set before each start.
    double lastRunning = 1'750'000'000;  ///< The clock of the last frame that a set-up scene played.
    std::array<double, 4096> running;
    int tick = 0;  ///< Counts the frames of all lives.
    int savedTick = 0;
    int savedRunning = 0;  ///< The moment that the save says the game was last running.
    bool welcomedBack = false;
};

/// One run of the shipped game in a process of its own. It buys in every frame, in real time, until killed.
class Life {
public:
    Life(const std::string& folder, Witness& witness)
        : runtime({.dataFolder = folder,
                   .contentFolders = {Engine::BuildFolder() + "/content"},
                   .seed = witness.frame}),
          witness(witness) {
        runtime.ErrorWasReported.Add([](const std::exception_ptr& error) {
            std::fprintf(stderr, "The game reported: %s\n", Engine::MessageOf(error).c_str());
            std::_Exit(1);
        });
        // Just before the commit, so that what the save holds can be matched to its frame.
        runtime.AddStep(Engine::FrameStage::Cleanup, [this] { NoteTheFrame(); });
    }

    [[noreturn]] void Run(bool usesStore) {
        witness.savedFrame = Service<Preferences>().GetInt(FrameKey);
        witness.savedBooks = StoredBooks();
        witness.savedTick = Service<Preferences>().GetInt(TickKey);
        witness.savedRunning = Service<Preferences>().GetInt(OfflineTimeKey);
        witness.saveWasRead = true;
        Service<Preferences>().DeleteKey(FrameKey);  // Starting may pay out what was parked.
        // A game last played two hours before the first start, which alone may pay for them.
        if (witness.frame == 0)
            Service<Preferences>().SetInt(OfflineTimeKey, static_cast<int>(witness.lastRunning));

        Start();
        for (;;) {
            const auto due = std::chrono::steady_clock::now() + 1'000'000us / FramesPerSecond;
            const int number = witness.frame + 1;
            Service<Preferences>().SetInt(FrameKey, number);
            BuyLevel(Tracks[number % std::size(Tracks)]);
            witness.At(number) = {StoredBooks()};
            witness.frame = number;
            if (usesStore) BuyGems();
            RunFrame(1.0 / FramesPerSecond);
            witness.At(number).moneyAtEnd = game->Currency();
            std::this_thread::sleep_until(due);
        }
    }

private:
    void Start() {
        const double gemsFound = PreferencesHelper::GetDouble("IdleGameManager_HardCurrency", -1);
        Service<Engine::Screen>().SetSize(540, 960);
        Service<Engine::Clock>().Simulate(witness.lastRunning + witness.away);
        Service<Engine::Time>().Restart();
        App::Boot(runtime);
        StandIns().device.country = "NZ";
        for (int frame = 0; frame < 60; ++frame) RunFrame(0.1);
        game = Service<Engine::Scenes>().FindComponent<IdleGameManager>();
        // Saved with the gems, so that gems spent on a bonus still count as granted.
        game->HardCurrencyHasChanged.Add([](double old, double now) {
            if (now < old) Service<Preferences>().SetFloat(GemsSpentKey, SpentGems() + old - now);
        });

        const auto ledger = Platform::ReadLocalFile(runtime.DataFolder() + "/store.json");
        witness.packsCharged = ledger ? nlohmann::json::parse(*ledger)["count"].get<int>() : 0;
        witness.chargesPending = ledger ? nlohmann::json::parse(*ledger)["charges"].size() : 0;
        witness.packsGranted =
            (game->HardCurrency() + SpentGems() - game->Globals()->initialHardCurrency) / Pack()->value;
        witness.grantWasOwed = gemsFound >= 0 && game->HardCurrency() > gemsFound;
        WelcomeBack();
        witness.started = true;
    }

    void WelcomeBack() {
        using enum Template::MenuState;
        witness.welcomedBack = game->CurrentMenuState() == OfflineRewards1;
        if (!witness.welcomedBack) return;
        auto& dialog = game->GetMainMenuPanel()->PanelData()->offlineReward;
        switch (witness.welcomeBack) {
            case WelcomeBack::LeftOpen: return;
            case WelcomeBack::Collected: return dialog.collectButton->pressedAction();
            case WelcomeBack::DoubledByVideo:
                for (int frame = 0; frame < 200 && !game->OfflineEarningsAdvertAvailable(); ++frame)
                    RunFrame(0.1);
                dialog.multiplierButton->pressedAction();
                break;
            case WelcomeBack::PaidInGems:
                if (game->HardCurrency() < game->OfflineHardCurrencyCost())
                    return dialog.collectButton->pressedAction();
                dialog.hardCurrencyButton->pressedAction();
                break;
        }
        // Watches the video to its end, and collects the total.
        for (int frame = 0; frame < 600 && game->CurrentMenuState() != OfflineRewards2; ++frame) {
            const auto card = StandIns().adverts.OpenCard();
            if (card && frame % 60 == 59) card->Choose(Platform::Card::Choice::Accept);
            RunFrame(0.1);
        }
        if (game->CurrentMenuState() == OfflineRewards2) dialog.collectButton->pressedAction();
    }

    void BuyLevel(IdleUpgrade track) {
        if (game->CanUpgrade(track, 0, 0)) return game->Upgrade(track, 0, 0);
        // Back to the start, so that there is always something to buy.
        if (track == IdleUpgrade::ProcessingCapacity1) return;
        game->ForceUpgrade(track, 0, 0, 0);
        game->SetCurrency(100'000);
    }

    void BuyGems() {
        if (const auto card = StandIns().store.OpenCard()) {
            ++witness.paymentsBegun;
            card->Choose(Platform::Card::Choice::Accept);
        } else if (witness.frame % 10 == 0) {
            game->GetIapManager()->PurchaseConsumable(Pack()->id);
        }
    }

    static double SpentGems() { return Service<Preferences>().GetFloat(GemsSpentKey); }

    static Books StoredBooks() {
        const IdleSaveKeys keys;
        Books books{.money = PreferencesHelper::GetDouble(keys.GetCurrencyKey(0))};
        for (const auto track : Tracks)
            books.levels += Service<Preferences>().GetInt(keys.GetUpgradeLevelKey(track, 0, 0));
        return books;
    }

    void RunFrame(double seconds) {
        Service<Engine::Clock>().Advance(seconds);
        runtime.Frame();
    }

    void NoteTheFrame() {
        const Ref<IdleGameManager> found =
            game ? game : Service<Engine::Scenes>().FindComponent<IdleGameManager>();
        if (found && found->OnlineTime() != 0) witness.lastRunning = Service<Engine::Clock>().Utc();
        Service<Preferences>().SetInt(TickKey, ++witness.tick);
        witness.RunningAt(witness.tick) = witness.lastRunning;
    }

    Ref<Template::MetaDataStorageIdleIap> Pack() const { return game->IapList().front(); }
    static Platform::Desktop& StandIns() { return Service<Platform::Desktop>(); }

    Engine::Runtime runtime;
    Witness& witness;
    Ref<IdleGameManager> game;
};

/// The parameter is the seed.
class KillsEndurance : public testing::TestWithParam<int> {
protected:
    enum class Moment { WhilePaying, WhileUpgrading, WhileStarting, WhileShopping };

    ~KillsEndurance() override {
        Kill();
        munmap(&witness, sizeof witness);
    }

    void Launch(bool usesStore) {
        witness.saveWasRead = witness.started = false;
        child = fork();
        ASSERT_GE(child, 0);
        if (child > 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        [&]() noexcept { Life(folder.Path(), witness).Run(usesStore); }();
    }

    void Kill() {
        if (child <= 0) return;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(std::exchange(child, 0), &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game had ended: " << status;
    }

    /// False when the game ends first.
    bool Await(Engine::FunctionRef<bool()> condition) {
        while (!condition()) {
            if (waitpid(child, nullptr, WNOHANG) != 0) return (child = 0);
            std::this_thread::sleep_for(200us);
        }
        return true;
    }

    void ExpectTheBooksOfARecentFrame(int lastFrame) {
        if (witness.savedFrame == 0 || witness.savedFrame > lastFrame) return;
        const Witness::Frame& frame = witness.At(witness.savedFrame);
        EXPECT_EQ(witness.savedBooks.levels, frame.bought.levels);
        EXPECT_GE(witness.savedBooks.money, frame.bought.money);
        EXPECT_LE(witness.savedBooks.money, frame.moneyAtEnd);
        mostFramesLost = std::max(mostFramesLost, lastFrame - witness.savedFrame);
    }

    void Linger(std::chrono::microseconds most) {
        std::this_thread::sleep_for(1us * (random() % most.count()));
    }

    Testing::TemporaryFolder folder;
    Witness& witness = *new (
        mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Witness;
    std::mt19937 random{static_cast<unsigned>(GetParam())};
    pid_t child = 0;
    int mostFramesLost = 0;
};

TEST_P(KillsEndurance, EveryNextStartFindsWholeBooksAndEachChargeGrantedOnce) {
    const int kills = Testing::LongForm() ? 100 : 4;
    int grantsOwed = 0;
    int framesPlayed = 0;
    int welcomes = 0;
    double mostAbsenceGained = 0;
    double mostAbsenceLost = 0;
    for (int life = 0; life <= kills; ++life) {
        SCOPED_TRACE(fmt::format("after {} kills", life));
        const auto moment = static_cast<Moment>(life % 4);
        const int lastFrame = witness.frame;
        const int payments = witness.paymentsBegun;
        witness.welcomeBack = static_cast<WelcomeBack>((life + 1) % 4);
        witness.away = life == 0 ? 7200 : 120 + random() % 7200;
        // Paying waits for the disk, which would hide a game that saves too seldom.
        Launch(moment != Moment::WhileUpgrading);
        ASSERT_TRUE(Await([&] { return witness.saveWasRead.load(); }));
        if (witness.savedFrame == 0) mostFramesLost = std::max(mostFramesLost, framesPlayed);
        ExpectTheBooksOfARecentFrame(lastFrame);
        if (witness.savedTick > 0) {
            // What is paid for at this start beyond the real absence, or left out of it. Frames whose commit
            // the kill lost are not part of it: their time is paid as time away, and their earnings are gone.
            const double running = witness.RunningAt(witness.savedTick);
            mostAbsenceGained = std::max(mostAbsenceGained, running - witness.savedRunning);
            mostAbsenceLost = std::max(mostAbsenceLost, witness.savedRunning - running);
        }

        if (moment == Moment::WhileStarting) {
            Linger(200ms);
        } else {
            ASSERT_TRUE(Await([&] { return witness.started.load(); }));
            ASSERT_EQ(witness.packsGranted, witness.packsCharged);
            EXPECT_EQ(witness.chargesPending, 0u) << "A charge that was granted stays unconfirmed";
            grantsOwed += witness.grantWasOwed;
            welcomes += witness.welcomedBack;
            const int end =
                lastFrame + (moment == Moment::WhileUpgrading ? FramesPerSecond : 0) + random() % 30;
            ASSERT_TRUE(Await([&] {
                return moment == Moment::WhilePaying ? witness.paymentsBegun > payments : witness.frame > end;
            }));
            Linger(40ms);
        }
        Kill();
        framesPlayed = witness.frame - lastFrame;
    }
    EXPECT_LE(mostFramesLost, FramesPerSecond);
    EXPECT_LE(mostAbsenceGained, 1);
    EXPECT_LE(mostAbsenceLost, 1);
    std::printf("%d kills: at most %d frames lost; %d packs charged, %d of them granted at the next start.\n",
                kills, mostFramesLost, witness.packsCharged, grantsOwed);
    std::printf("%d welcomed back; at most %.2f s of absence paid twice, and %.2f s left unpaid.\n", welcomes,
                mostAbsenceGained, mostAbsenceLost);
}

INSTANTIATE_TEST_SUITE_P(, KillsEndurance, testing::Values(1, 2));

}  // namespace
}  // namespace Halvix::Bowling
