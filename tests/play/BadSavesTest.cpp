#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/format/CurrentCulture.h"
#include "engine/format/DateTime.h"
#include "engine/object/Clock.h"
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "platform/desktop/LocalFiles.h"
#include "support/engine/Mounts.h"
#include "support/engine/Pictures.h"
#include "support/game/GameTest.h"
#include "support/play/Endurance.h"
#include "template/purchases/TemplateIapManager.h"

namespace Halvix::Bowling {
namespace {

using Engine::Preferences;
using Engine::PreferenceValue;
using testing::HasSubstr;
using testing::IsEmpty;

using Save = std::map<std::string, PreferenceValue>;
using namespace std::chrono_literals;

const bool ownMounts = Testing::TakeMountsOfItsOwn();

constexpr const char* GemPack = "com.halvix.lanes.gems_small";
constexpr const char* GemsKey = "IdleGameManager_HardCurrency";
constexpr const char* LanesKey = "IdleGameManager_ProcessingCapacity1_0_0";

/// The shipped game, played briskly so that a test can afford many starts.
class BadSavesTest : public GameTest {
protected:
    std::string PathOf(const std::string& file) { return TemporaryFolder() + "/" + file; }

    /// Runs long frames, and sits through any advert, until the condition holds or the time is up.
    bool Hurry(double seconds, Engine::FunctionRef<bool()> done) {
        constexpr double frameSeconds = 0.25;
        for (; seconds > 0 && !done(); seconds -= frameSeconds) {
            if (const auto card = StandIns().adverts.OpenCard()) {
                PassSeconds(StandIns().adverts.videoSeconds + 1);
                if (StandIns().adverts.OpenCard()) card->Choose(Platform::Card::Choice::Decline);
            }
            RunFrames(1, frameSeconds);
        }
        return done();
    }

    void Hurry(double seconds) {
        Hurry(seconds, [] { return false; });
    }

    bool Start() {
        Launch();
        return Hurry(30, [] { return Started(); });
    }

    void BuyInStore(Engine::FunctionRef<void()> ask) {
        ask();
        ASSERT_TRUE(Hurry(2, [] { return !StandIns().store.OpenCard().Empty(); }));
        StandIns().store.OpenCard()->Choose(Platform::Card::Choice::Accept);
        Hurry(1);
    }

    /// Does a little of everything that reads or writes the save.
    void Play() {
        bool earned = false;
        const auto token = Game()->ProductHasProcessed.Add([&](const auto&...) { earned = true; });
        EXPECT_TRUE(Hurry(60, [&] { return earned; })) << "Nobody bowls";
        Game()->ProductHasProcessed.Remove(token);

        for (const IdleUpgrade track : Tracks) {
            if (Game()->CanUpgrade(track, 0, 0)) Game()->Upgrade(track, 0, 0);
        }
        if (Game()->LevelUpAvailable())
            Game()->LevelUpAdvert([](bool, const auto& prize) { prize->Release(); });
        Hurry(1);
        if (Offers()->HasMultiplier() && !Offers()->MultiplierAccepted()) Offers()->AcceptMultiplier();
        Hurry(1);
        BuyInStore([] { Game()->GetIapManager()->PurchaseConsumable(GemPack); });
        GoAway(600);
        Hurry(1);
    }

    /// What a player has stored after two sittings with upgrades, videos, purchases and changed settings.
    Save PlayedSave() {
        SaveMoney(1e6);
        SavePlayerLevel(1, 1'000'000);
        EXPECT_TRUE(Start());
        Play();
        for (int wait = 0; wait < 20; ++wait) {
            PassSeconds(20);
            if (Offers()->HasBoost() && !Offers()->HasActiveBoost()) Offers()->AcceptBoost();
            Hurry(0.5);
        }
        BuyInStore([] { Game()->PurchaseManager(); });
        Game()->SetSoundEnabled(false);
        Game()->SetHapticEnabled(false);

        GetRuntime().Quit();
        Restart(2 * 86'400);
        EXPECT_TRUE(Start());
        Play();
        Game()->SetXp(Game()->LevelUpXp());
        GetRuntime().Quit();
        Restart(600);
        return StoredSave();
    }

    Save StoredSave() {
        Engine::Database file(PathOf("preferences.db"), Engine::Database::Access::Inspect);
        Save save;
        for (Engine::Statement rows(file, "SELECT key, value FROM preferences"); rows.Step();) {
            save[rows.Text(0)] = rows.Value(1);
        }
        return save;
    }

    static void ExpectSoundBooks() {
        for (const double amount : {Game()->Currency(), Game()->HardCurrency(), Game()->DeferredCurrency()}) {
            EXPECT_TRUE(std::isfinite(amount) && amount >= 0) << "A balance is " << amount;
        }
        EXPECT_GE(Game()->Xp(), 0);
    }
};

struct BadValue {
    const char* name;
    PreferenceValue value;
    bool forEveryType = false;  ///< One value of each type also goes into the keys of the other types.

    friend void PrintTo(const BadValue& bad, std::ostream* stream) { *stream << bad.name; }
};

class BadValuesEndurance : public BadSavesTest, public testing::WithParamInterface<BadValue> {
protected:
    void PlayWith(const Save& played, const std::vector<std::string>& spoiltKeys) {
        Save save = played;
        for (const std::string& key : spoiltKeys) save[key] = GetParam().value;
        Restart();
        Service<Engine::Clock>().SetUtc(savedAt);
        Store(save);

        ASSERT_TRUE(Start()) << testing::PrintToString(TakeErrors());
        ExpectSoundBooks();
        for (const std::string key : {GemsKey, LanesKey}) {
            if (save.at(key) == played.at(key)) ExpectKept(key, played.at(key));
        }
        Play();
        ExpectSoundBooks();
        GetRuntime().Quit();
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }

    double savedAt = 0;

private:
    static void Store(const Save& save) {
        auto& preferences = Service<Preferences>();
        preferences.DeleteAll();
        for (const auto& [key, value] : save) {
            if (const auto* number = std::get_if<int>(&value)) preferences.SetInt(key, *number);
            if (const auto* number = std::get_if<float>(&value)) preferences.SetFloat(key, *number);
            if (const auto* text = std::get_if<std::string>(&value)) preferences.SetString(key, *text);
        }
    }

    static void ExpectKept(const std::string& key, const PreferenceValue& value) {
        const auto& preferences = Service<Preferences>();
        const bool integer = std::holds_alternative<int>(value);
        EXPECT_EQ(integer ? PreferenceValue(preferences.GetInt(key)) : preferences.GetString(key), value)
            << key;
    }
};

TEST_P(BadValuesEndurance, TheGameStartsAndPlaysWhicheverKeyHoldsIt) {
    const Save played = PlayedSave();
    savedAt = Service<Engine::Clock>().Utc();
    std::vector<std::string> keys;
    for (const auto& [key, value] : played) {
        if (GetParam().forEveryType || value.index() == GetParam().value.index()) keys.push_back(key);
    }
    ASSERT_GT(keys.size(), 10u);
    PlayWith(played, keys);

    // One bad key can hide another, so they also take turns.
    if (!Testing::LongForm()) {
        std::ranges::shuffle(keys, std::mt19937(std::hash<std::string>()(GetParam().name)));
        keys.resize(1);
    }
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        PlayWith(played, {key});
    }
    std::printf("Spoilt %zu of %zu keys in turn.\n", keys.size(), played.size());
}

const BadValue badValues[] = {
    {"MinusOne", -1, true},
    {"LowestInteger", std::numeric_limits<int>::min()},
    {"HighestInteger", std::numeric_limits<int>::max()},
    {"FloatNaN", std::numeric_limits<float>::quiet_NaN(), true},
    {"BrokenJson", "[{\"a\":\xff", true},
    {"OddJson", R"([null, {}, -1])"},
    {"AbsurdJson", R"([{"EpochHour": -2147483648, "RewardedCount": 2147483647}])"},
    {"Empty", ""},
    {"NaN", "NaN"},
    {"Negative", "-1.7e308"},
    {"Huge", "1.7976931348623157e308"},
};

INSTANTIATE_TEST_SUITE_P(, BadValuesEndurance, testing::ValuesIn(badValues),
                         testing::PrintToStringParamName());

/// No file can grow while it lasts.
class FullDisk {
public:
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit before{};
};

/// While it lasts nobody may write to the folder, and a test that runs as root runs as nobody.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : folder(std::move(folder)) {
        Permit(0555, 0444);
        if (root && seteuid(nobody) != 0) ADD_FAILURE() << "Cannot give up root";
    }
    ~ReadOnlyFolder() {
        if (root && seteuid(0) != 0) ADD_FAILURE() << "Cannot become root again";
        Permit(0700, 0644);
    }

    /// Root plays as nobody, who must still be able to read the game's content.
    static bool PlayerCanReadTheContent() {
        if (geteuid() != 0) return true;
        if (seteuid(nobody) != 0) return false;
        std::error_code error;
        std::filesystem::directory_iterator(Engine::BuildFolder() + "/content", error);
        if (seteuid(0) != 0) ADD_FAILURE() << "Cannot become root again";
        return !error;
    }

private:
    void Permit(int toFolder, int toFiles) const {
        namespace fs = std::filesystem;
        fs::permissions(folder, fs::perms(toFolder));
        for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms(toFiles));
    }

    static constexpr uid_t nobody = 65534;
    const bool root = geteuid() == 0;
    std::string folder;
};

/// While it lasts the save may only be read, and a test that runs as root runs as nobody, who owns the folder
/// and what it holds.
class ReadOnlySave {
public:
    explicit ReadOnlySave(std::string folder) : folder(std::move(folder)) {
        namespace fs = std::filesystem;
        if (root) {
            for (const auto& file : fs::directory_iterator(this->folder)) Own(file.path(), nobody);
            Own(this->folder, nobody);
        }
        fs::permissions(this->folder + "/preferences.db", fs::perms(0444));
        if (root && seteuid(nobody) != 0) ADD_FAILURE() << "Cannot give up root";
    }
    ~ReadOnlySave() {
        if (root && seteuid(0) != 0) ADD_FAILURE() << "Cannot become root again";
    }

    /// As the player who owns it would.
    void MakeWritable() const {
        std::filesystem::permissions(folder + "/preferences.db", std::filesystem::perms(0644));
    }

private:
    static void Own(const std::filesystem::path& path, uid_t user) {
        if (lchown(path.c_str(), user, user) != 0) ADD_FAILURE() << "Cannot give away " << path;
    }

    static constexpr uid_t nobody = 65534;
    const bool root = geteuid() == 0;
    std::string folder;
};

/// A small disk over the folder where the test may mount one, and otherwise a limit on the size of files.
class DiskThatFills {
public:
    explicit DiskThatFills(const std::string& folder) : disk(Testing::Mount::SmallDisk(folder, 4 << 20)) {}

    const char* Kind() const { return disk ? "on a small disk" : "with a limit on the size of files"; }
    void Fill() { disk ? disk->Fill() : (void)limit.emplace(); }
    void Free() { disk ? disk->Free() : limit.reset(); }
    /// On a small disk a failed write closes the save, which may remove its log. That room is taken too,
    /// before the save's next try could land in it and begin a hold while the disk is full for all else.
    void TakeFreedRoom() const {
        if (disk) disk->Fill();
    }

private:
    std::optional<Testing::Mount> disk;
    std::optional<FullDisk> limit;
};

class BadFilesEndurance : public BadSavesTest {
protected:
    /// Leaves a game with three lanes on the disk, which has been started once since.
    BadFilesEndurance() {
        SaveLanes(3);
        EXPECT_TRUE(Start());
        BuyInStore([] { Game()->GetIapManager()->PurchaseConsumable(GemPack); });
        gems = Game()->HardCurrency();
        Restart();
    }

    void ExpectTheGameAsItWas() {
        ASSERT_TRUE(Start());
        EXPECT_EQ(Game()->ProcessingCapacity1(), 3);
        EXPECT_EQ(Game()->HardCurrency(), gems);
    }

    ~BadFilesEndurance() override {
        for (const auto& [name, picture] : pictures) Engine::SavePicture(name, picture);
    }

    /// Waits for the dialog that tells of the save, pictures it and closes it. It gives "title: body", or
    /// nothing when no such dialog shows. The pictures are written at the end, when the disk has room.
    std::string Notice(const std::string& picture) {
        if (!Hurry(3, [] { return Shown("PurchaseError/Dialog") != nullptr; })) return {};
        RunSeconds(0.5);
        pictures.emplace_back(picture, Engine::TakePicture());
        const std::string said = Said();
        Touch("PurchaseError/Dialog/Content/Accept");
        Hurry(1);
        return said;
    }

    /// What the open dialog says, as "title: body", or nothing.
    static std::string Said() {
        if (!Shown("PurchaseError/Dialog")) return {};
        return TextOf("PurchaseError/Dialog/Ribbon/Title") + ": " +
               TextOf("PurchaseError/Dialog/Content/Body");
    }

    /// Plays at about the pace of the wall clock, which is the one that the save's own timing follows, until
    /// the condition holds or the time is up.
    bool PlayInRealTime(std::chrono::milliseconds limit, Engine::FunctionRef<bool()> done) {
        for (const auto end = std::chrono::steady_clock::now() + limit;
             !done() && std::chrono::steady_clock::now() < end;) {
            Hurry(0.1);
            std::this_thread::sleep_for(40ms);
        }
        return done();
    }

    /// Waits for the notice that saving works again, which comes once saves have held for ten seconds since
    /// the storage was mended.
    std::string SavingAgainNotice(const std::string& picture, std::chrono::steady_clock::time_point mended) {
        if (!PlayInRealTime(25s, [] { return Said().starts_with("Saving again"); })) return Said();
        EXPECT_GE(std::chrono::steady_clock::now() - mended, 10s);
        return Notice(picture);
    }

    void ExpectAPurchaseToBeRefused() {
        BuyInStore([] { Game()->GetIapManager()->PurchaseConsumable(GemPack); });
        EXPECT_EQ(Game()->HardCurrency(), gems);
    }

    /// Puts these bytes in the file's place, where the running game will not write over them as it ends.
    void RestartWith(const std::string& file, const std::string& bytes) {
        Service<Preferences>().Save();
        std::filesystem::remove(PathOf(file));
        std::ofstream(PathOf(file), std::ios::binary) << bytes;
        Restart();
    }

    /// Fills the disk during play and waits for "Not saving", which the next write's failure tells at once,
    /// on the save's own thread, in the wall clock's time and not the frames'.
    bool FillAndSeeNotSaving(DiskThatFills& disk) {
        disk.Fill();
        const auto filled = std::chrono::steady_clock::now();
        const bool shown = PlayInRealTime(5s, [] { return Said().starts_with("Not saving"); });
        EXPECT_LT(std::chrono::steady_clock::now() - filled, 3s);
        disk.TakeFreedRoom();
        return shown;
    }

    static constexpr const char* NotSavingOnAFullDisk =
        "Not saving: Your progress can't be saved right now: this device's storage is full. "
        "Free some space, or anything you do may be lost when the game closes.";
    static constexpr const char* SavingAgain =
        "Saving again: All is well: your progress is being saved again.";

    double gems = 0;
    std::vector<std::pair<std::string, Engine::Bitmap>> pictures;
};

TEST_F(BadFilesEndurance, ADamagedSaveIsSetAsideAndTheLastGoodCopyIsPlayed) {
    const std::string sound = *Platform::ReadLocalFile(PathOf("preferences.db.last-good"));
    std::mt19937 random(1);
    const int rounds = Testing::LongForm() ? 100 : 4;
    for (int round = 1; round <= rounds; ++round) {
        std::string damaged = sound.substr(0, 1 + random() % (sound.size() / 2));
        if (round % 2 == 0) std::ranges::generate(damaged, [&] { return static_cast<char>(random()); });
        SCOPED_TRACE(fmt::format("{} bytes in round {}", damaged.size(), round));

        testing::internal::CaptureStderr();
        RestartWith("preferences.db", damaged);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("goes on from the last good copy"));
        ExpectTheGameAsItWas();
        EXPECT_TRUE(Platform::ReadLocalFile(PathOf(fmt::format("preferences.db.unreadable-{}", round))) ==
                    damaged);
        Restart();
    }
}

TEST_F(BadFilesEndurance, ThePlayerIsToldOnceThatTheSaveWasRestoredFromItsCopy) {
    const double utc =
        std::chrono::duration<double>(std::chrono::file_clock::to_sys(std::filesystem::last_write_time(
                                                                          PathOf("preferences.db.last-good")))
                                          .time_since_epoch())
            .count();
    testing::internal::CaptureStderr();
    RestartWith("preferences.db", "not a save at all");
    ExpectTheGameAsItWas();
    // In the player's time zone and culture, which the game has only now learnt.
    const std::string copyMade =
        Engine::DateTime::FromEpochSeconds(utc + Service<Engine::Clock>().ZoneOffsetAt(utc))
            .ToString("g", Engine::CurrentCulture());
    EXPECT_EQ(Notice("save_restored"),
              "Save restored: Your saved game couldn't be read, so you carry on from its backup of " +
                  copyMade + ".");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("goes on from the last good copy"));
    Restart();
    ExpectTheGameAsItWas();
    EXPECT_EQ(Notice("no_notice"), "");
}

TEST_F(BadFilesEndurance, ASaveThatCannotBeOpenedIsSetAsideAndItsCopyPlayed) {
    namespace fs = std::filesystem;
    Service<Preferences>().Save();
    fs::remove(PathOf("preferences.db"));
    fs::create_symlink(PathOf("gone"), PathOf("preferences.db"));
    testing::internal::CaptureStderr();
    Restart();
    ExpectTheGameAsItWas();
    EXPECT_THAT(Notice("save_link_restored"), HasSubstr("Save restored: "));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fs::read_symlink(PathOf("preferences.db.unreadable-1")), PathOf("gone"));
}

TEST_F(BadFilesEndurance, WithNoCopyToPlayTheGameStartsAnewAndSaysSoEvenPastAFailedPurchase) {
    namespace fs = std::filesystem;
    std::ofstream(PathOf("preferences.db.last-good")) << "not a copy either";
    testing::internal::CaptureStderr();
    RestartWith("preferences.db", "not a save at all");
    ASSERT_TRUE(Start());
    EXPECT_LT(Game()->ProcessingCapacity1(), 3);
    EXPECT_LT(Game()->HardCurrency(), gems);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("goes on from nothing"));

    // A purchase that fails while the notice shows takes its place, and the notice comes back after.
    ASSERT_TRUE(Hurry(3, [] { return Shown("PurchaseError/Dialog") != nullptr; }));
    Game()->PurchaseNoAds();
    ASSERT_TRUE(Hurry(2, [] { return !StandIns().store.OpenCard().Empty(); }));
    StandIns().store.OpenCard()->Choose(Platform::Card::Choice::Decline);
    EXPECT_THAT(Notice("save_anew_purchase_failed"), testing::StartsWith("No purchase: "));
    const std::string anew =
        "A fresh start: Your saved game couldn't be read, and there was no backup of it, so a "
        "new game has begun.";
    EXPECT_EQ(Notice("save_anew"), anew);
    EXPECT_EQ(Notice("no_notice"), "");

    // The unreadable copy is kept as it was, and the new game's own copies start beside it.
    EXPECT_EQ(Platform::ReadLocalFile(PathOf("preferences.db.last-good.unreadable-1")), "not a copy either");
    Game()->SetHardCurrency(123);
    Restart();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Game()->HardCurrency(), 123);
    EXPECT_EQ(Notice("no_notice"), "");
    EXPECT_TRUE(fs::exists(PathOf("preferences.db.last-good")));
}

TEST_F(BadFilesEndurance, WhenAFileStandsInPlaceOfTheDataFolderThePlayerIsToldUntilItGoes) {
    namespace fs = std::filesystem;
    Service<Preferences>().Save();
    const std::string folder = TemporaryFolder() + ".moved";
    fs::rename(TemporaryFolder(), folder);
    std::ofstream(TemporaryFolder()) << "in the way";
    Restart();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Notice("save_folder_is_file"),
              "Not saving: Your progress can't be saved right now: something else is in the place where the "
              "game keeps its save. Anything you do may be lost when the game closes.");
    EXPECT_FALSE(Service<Preferences>().Save());

    fs::remove(TemporaryFolder());
    fs::create_directory(TemporaryFolder());
    const auto mended = std::chrono::steady_clock::now();
    EXPECT_TRUE(Service<Preferences>().Save());
    EXPECT_EQ(SavingAgainNotice("save_working_again_folder", mended),
              "Saving again: All is well: your progress is being saved again.");
    fs::remove_all(folder);
    TakeErrors();
}

TEST_F(BadFilesEndurance, ADamagedLedgerIsSetAsideAndTheStoreStillSells) {
    const std::string damaged[] = {R"({"count": 1, "char)", "\xff\xfe",
                                   R"({"count": "many", "charges": [1]})"};
    for (int round = 0; round < 3; ++round) {
        RestartWith("store.json", damaged[round]);
        ExpectTheGameAsItWas();
        BuyInStore([] { Game()->GetIapManager()->PurchaseConsumable(GemPack); });
        EXPECT_GT(Game()->HardCurrency(), gems);
        gems = Game()->HardCurrency();
        // Each under a name of its own.
        for (int kept = 0; kept <= round; ++kept) {
            EXPECT_EQ(Platform::ReadLocalFile(PathOf(fmt::format("store.json.unreadable-{}", kept + 1))),
                      damaged[kept]);
        }
    }
}

TEST_F(BadFilesEndurance, OnAFullDiskTheGamePlaysChargesNothingAndSavesOnceThereIsRoom) {
    {
        const FullDisk full;
        Restart();
        ExpectTheGameAsItWas();
        EXPECT_EQ(
            Notice("save_disk_full"),
            "Not saving: Your progress can't be saved right now: this device's storage is full. Free some "
            "space, or anything you do may be lost when the game closes.");
        ExpectAPurchaseToBeRefused();
        Game()->SetHardCurrency(++gems);
        EXPECT_FALSE(Service<Preferences>().Save());
    }
    const auto mended = std::chrono::steady_clock::now();
    EXPECT_TRUE(Service<Preferences>().Save());
    EXPECT_EQ(SavingAgainNotice("save_working_again", mended),
              "Saving again: All is well: your progress is being saved again.");
    Restart();
    ExpectTheGameAsItWas();
}

TEST_F(BadFilesEndurance, InAReadOnlyFolderTheGamePlaysAndChargesNothing) {
    if (!ReadOnlyFolder::PlayerCanReadTheContent())
        GTEST_SKIP()
            << "Only root can reach the build folder, so the game cannot be played as an ordinary user";
    std::filesystem::remove_all(PathOf("Data"));  // As before the first start.
    const ReadOnlyFolder readOnly(TemporaryFolder());
    Restart();
    ExpectTheGameAsItWas();
    EXPECT_THAT(
        Notice("save_read_only"),
        HasSubstr("Not saving: Your progress can't be saved right now: this device won't let the game"));
    ExpectAPurchaseToBeRefused();
    EXPECT_FALSE(Service<Preferences>().Save());
}

TEST_F(BadFilesEndurance, WhenTheDiskFillsAgainSavingAgainGivesWayToNotSavingAtOnce) {
    Service<Preferences>().Save();
    DiskThatFills disk(TemporaryFolder());
    SCOPED_TRACE(disk.Kind());
    Restart();
    ExpectTheGameAsItWas();

    ASSERT_TRUE(FillAndSeeNotSaving(disk)) << Said();
    EXPECT_EQ(Notice("save_full_first"), NotSavingOnAFullDisk);
    disk.Free();
    ASSERT_EQ(SavingAgainNotice("save_again_first", std::chrono::steady_clock::now()), SavingAgain);

    // Once more, and this time the disk fills while the player still reads that all is well, which must hold
    // for longer after a relapse.
    Game()->SetHardCurrency(++gems);
    ASSERT_TRUE(FillAndSeeNotSaving(disk)) << Said();
    EXPECT_EQ(Notice("save_full_second"), NotSavingOnAFullDisk);
    disk.Free();
    ASSERT_TRUE(PlayInRealTime(30s, [] { return Said().starts_with("Saving again"); })) << Said();
    RunSeconds(0.5);
    pictures.emplace_back("save_again_open", Engine::TakePicture());
    ASSERT_TRUE(FillAndSeeNotSaving(disk)) << Said();
    EXPECT_EQ(Notice("save_full_over_saving_again"), NotSavingOnAFullDisk);
    // Nor is it told again while saving still fails.
    EXPECT_FALSE(PlayInRealTime(2s, [] { return !Said().empty(); })) << Said();

    disk.Free();
    Game()->SetHardCurrency(++gems);
    EXPECT_TRUE(Service<Preferences>().Save());
    Restart();
    ExpectTheGameAsItWas();
    TakeErrors();
}

TEST_F(BadFilesEndurance, OnceTheDiskHasRoomSavingAgainTakesThePlaceOfAnOpenNotSaving) {
    Service<Preferences>().Save();
    DiskThatFills disk(TemporaryFolder());
    SCOPED_TRACE(disk.Kind());
    Restart();
    ExpectTheGameAsItWas();
    ASSERT_TRUE(FillAndSeeNotSaving(disk)) << Said();
    EXPECT_EQ(Said(), NotSavingOnAFullDisk);
    Game()->SetHardCurrency(++gems);

    // The player leaves it open, and its words change once saves have held.
    disk.Free();
    const auto freed = std::chrono::steady_clock::now();
    bool stayedOpen = true;
    ASSERT_TRUE(PlayInRealTime(30s, [&] {
        const std::string said = Said();
        stayedOpen = stayedOpen && !said.empty();
        return said == SavingAgain;
    })) << Said();
    EXPECT_GE(std::chrono::steady_clock::now() - freed, 10s);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Notice("save_again_in_place"), SavingAgain);
    EXPECT_FALSE(PlayInRealTime(2s, [] { return !Said().empty(); })) << Said();

    Restart();
    ExpectTheGameAsItWas();
    TakeErrors();
}

/// Storage that lets nothing be written while the object that it gives lives, or nothing where it cannot be
/// made.
struct Refusal {
    const char* name;
    std::function<std::shared_ptr<void>(const std::string& folder)> impose;

    friend void PrintTo(const Refusal& refusal, std::ostream* stream) { *stream << refusal.name; }
};

class UnwritableEndurance : public BadFilesEndurance, public testing::WithParamInterface<Refusal> {};

TEST_P(UnwritableEndurance, AnUnreadableSaveIsPlayedFromItsCopyAndSetAsideOnceTheFolderCanBeWritten) {
    if (!ReadOnlyFolder::PlayerCanReadTheContent())
        GTEST_SKIP()
            << "Only root can reach the build folder, so the game cannot be played as an ordinary user";
    const double utc =
        std::chrono::duration<double>(std::chrono::file_clock::to_sys(std::filesystem::last_write_time(
                                                                          PathOf("preferences.db.last-good")))
                                          .time_since_epoch())
            .count();
    Service<Preferences>().Save();
    std::filesystem::remove(PathOf("preferences.db"));
    std::ofstream(PathOf("preferences.db")) << "not a save at all";
    std::filesystem::remove_all(PathOf("Data"));  // As before the first start.
    {
        const std::shared_ptr<void> refused = GetParam().impose(TemporaryFolder());
        if (!refused) GTEST_SKIP() << "No mount can be made here: " << Testing::WhyNoMount();
        testing::internal::CaptureStderr();
        const std::string garbage = *Platform::ReadLocalFile(PathOf("preferences.db"));
        const std::string copy = *Platform::ReadLocalFile(PathOf("preferences.db.last-good"));
        Restart();
        ExpectTheGameAsItWas();
        const std::string copyMade =
            Engine::DateTime::FromEpochSeconds(utc + Service<Engine::Clock>().ZoneOffsetAt(utc))
                .ToString("g", Engine::CurrentCulture());
        EXPECT_EQ(Notice("save_restored_unwritable"),
                  "Save restored: Your saved game couldn't be read, so you carry on from its backup of " +
                      copyMade + ".");
        EXPECT_THAT(
            Notice("save_unwritable_restored"),
            HasSubstr("Not saving: Your progress can't be saved right now: this device won't let the game"));
        ExpectAPurchaseToBeRefused();
        EXPECT_EQ(Platform::ReadLocalFile(PathOf("preferences.db")), garbage);
        EXPECT_EQ(Platform::ReadLocalFile(PathOf("preferences.db.last-good")), copy);
        EXPECT_FALSE(std::filesystem::exists(PathOf("preferences.db.unreadable-1")));
        Game()->SetHardCurrency(++gems);
    }
    EXPECT_EQ(SavingAgainNotice("save_again_unwritable", std::chrono::steady_clock::now()),
              "Saving again: All is well: your progress is being saved again.");
    EXPECT_EQ(Platform::ReadLocalFile(PathOf("preferences.db.unreadable-1")), "not a save at all");
    Restart();
    ExpectTheGameAsItWas();
    EXPECT_EQ(Notice("no_notice"), "");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("nor move it aside yet"));
    TakeErrors();
}

TEST_P(UnwritableEndurance, ANotSavingThatWaitsBehindSaveRestoredIsDroppedOnceSavingWorks) {
    if (!ReadOnlyFolder::PlayerCanReadTheContent())
        GTEST_SKIP()
            << "Only root can reach the build folder, so the game cannot be played as an ordinary user";
    Service<Preferences>().Save();
    std::filesystem::remove(PathOf("preferences.db"));
    std::ofstream(PathOf("preferences.db")) << "not a save at all";
    std::filesystem::remove_all(PathOf("Data"));
    {
        const std::shared_ptr<void> refused = GetParam().impose(TemporaryFolder());
        if (!refused) GTEST_SKIP() << "No mount can be made here: " << Testing::WhyNoMount();
        testing::internal::CaptureStderr();
        Restart();
        ExpectTheGameAsItWas();
        ASSERT_TRUE(Hurry(3, [] { return Said().starts_with("Save restored"); })) << Said();
    }
    // Saving works from here on, and its hold ends within ten seconds of this save. Nothing shows when the
    // word that it works is told, so the player reads on for long enough that it surely has been.
    ASSERT_TRUE(Service<Preferences>().Save());
    PlayInRealTime(20s, [] { return !Said().starts_with("Save restored"); });
    EXPECT_THAT(Notice("save_restored_mended"), testing::StartsWith("Save restored: "));
    EXPECT_FALSE(PlayInRealTime(2s, [] { return !Said().empty(); })) << Said();
    testing::internal::GetCapturedStderr();
    TakeErrors();
}

const Refusal refusals[] = {
    {"ReadOnlyMount",
     [](const std::string& folder) -> std::shared_ptr<void> {
         auto mount = Testing::Mount::ReadOnly(folder);
         return mount ? std::make_shared<Testing::Mount>(std::move(*mount)) : nullptr;
     }},
    {"FolderThePlayerMayNotWrite",
     [](const std::string& folder) -> std::shared_ptr<void> {
         return std::make_shared<ReadOnlyFolder>(folder);
     }},
};

INSTANTIATE_TEST_SUITE_P(, UnwritableEndurance, testing::ValuesIn(refusals),
                         testing::PrintToStringParamName());

TEST_F(BadFilesEndurance, OnceTheReadOnlySaveCanBeWrittenAgainSavingResumesWithNothingLost) {
    if (!ReadOnlyFolder::PlayerCanReadTheContent())
        GTEST_SKIP()
            << "Only root can reach the build folder, so the game cannot be played as an ordinary user";
    Service<Preferences>().Save();
    testing::internal::CaptureStderr();
    {
        const ReadOnlySave readOnly(TemporaryFolder());
        Restart();
        ExpectTheGameAsItWas();
        EXPECT_THAT(
            Notice("save_file_read_only"),
            HasSubstr("Not saving: Your progress can't be saved right now: this device won't let the game"));
        // The store's ledger can still be written, and it grants the gems again at a start that lacks them.
        BuyInStore([] { Game()->GetIapManager()->PurchaseConsumable(GemPack); });
        EXPECT_GT(Game()->HardCurrency(), gems);
        gems = Game()->HardCurrency();

        readOnly.MakeWritable();  // Its working files stay as the game left them.
        EXPECT_EQ(SavingAgainNotice("save_again_file_writable", std::chrono::steady_clock::now()),
                  "Saving again: All is well: your progress is being saved again.");
        Restart();
        ExpectTheGameAsItWas();
        EXPECT_EQ(Notice("no_notice"), "");
    }
    testing::internal::GetCapturedStderr();
    TakeErrors();
}

}  // namespace
}  // namespace Halvix::Bowling
