/*
 * Drives the save manager's typed getters and setters through a component on a scene object made
 * for every test. Values are shared by key within a test, so the order of the calls matters: later
 * reads see what earlier lines stored or deleted. Besides plain storage it covers defaults, the
 * saving switch, older key names, and stored times that lie implausibly far ahead.
 */
#include "data/save/SaveGameManager.h"

#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

enum class Oil { Dry, House };

class SaveGameManagerTest : public Engine::EngineTest {
protected:
    Ref<SaveGameManager> save = SceneObject::Create("Save")->AddComponent<SaveGameManager>();
};

TEST_F(SaveGameManagerTest, GetOrSetKeepsTheFirstValue) {
    // The first pass stores 5 and the second offers 9, which must be ignored because the key now
    // exists. The boolean and the enumeration change with the pass for the same reason.
    for (const int offered : {5, 9}) {
        EXPECT_EQ(save->GetOrSetInt("int", offered), 5);
        EXPECT_EQ(save->GetOrSetFloat("float", offered), 5);
        EXPECT_EQ(save->GetOrSetDouble("double", offered), 5);
        EXPECT_EQ(save->GetOrSetLong("long", offered), 5);
        EXPECT_EQ(save->GetOrSetString("text", std::to_string(offered)), "5");
        EXPECT_TRUE(save->GetOrSetBoolen("boolean", offered == 5));
        EXPECT_EQ(save->GetOrSetEnumeration("oil", offered == 5 ? Oil::House : Oil::Dry), Oil::House);
        EXPECT_TRUE(save->GetOrSetHashSet<int>("set", {offered}).contains(5));
        EXPECT_EQ((save->GetOrSetDictionary<std::string, int>("map", {{"a", offered}}).at("a")), 5);
    }
}

TEST_F(SaveGameManagerTest, AnEmptyValueIsAMissingKey) {
    // A stored false is a value, distinct from having none.
    save->SetNullableBoolean("key", false);
    EXPECT_EQ(save->GetNullableBoolean("key"), std::optional(false));
    // Storing nothing clears the boolean left under the same key.
    save->SetNullableEnumeration<Oil>("key", std::nullopt);
    EXPECT_EQ(save->GetNullableEnumeration<Oil>("key"), std::nullopt);
}

TEST_F(SaveGameManagerTest, DisablingStopsEverySetterButNoDeletion) {
    save->SetInt("kept", 1);
    save->DisableSaving();
    // All these setters share one key, so a single one that still wrote would make HasKey true
    // below.
    save->SetBoolean("key", true);
    save->SetString("key", "text");
    save->SetFloat("key", 1);
    save->SetDouble("key", 1);
    save->SetLong("key", 1);
    save->SetHashSet<int>("key", {1});
    save->SetVersionNumber("key", VersionNumber(1));
    // The offered value is returned but, with saving off, not stored.
    EXPECT_EQ(save->GetOrSetInt("key", 5), 5);
    EXPECT_FALSE(save->HasKey("key"));

    // Setting nothing would normally remove the key, but it counts as a setter and is stopped.
    // DeleteKey is not.
    save->SetNullableInt("kept", std::nullopt);
    EXPECT_TRUE(save->HasKey("kept"));
    save->DeleteKey("kept");
    EXPECT_FALSE(save->HasKey("kept"));
}

TEST_F(SaveGameManagerTest, VersionsAndLegacyKeysFallBackInOrder) {
    EXPECT_EQ(save->GetVersionNumber("version").ToString(), "0");
    // Text that is no version gives the default, just as a missing key does.
    save->SetString("version", "1.x");
    EXPECT_EQ(save->GetVersionNumber("version", VersionNumber("2.1")).ToString(), "2.1");
    save->SetVersionNumber("version", VersionNumber("1.4.2"));
    EXPECT_EQ(save->GetVersionNumber("version", VersionNumber("2.1")).ToString(), "1.4.2");

    EXPECT_EQ(save->GetIntLegacy("new", "old", 3), 3);
    save->SetInt("old", 4);
    EXPECT_EQ(save->GetIntLegacy("new", "old", 3), 4);
    // The new key wins because it exists, even though its value is 0; testing for a non-zero value
    // would wrongly return the old 4.
    save->SetInt("new", 0);
    EXPECT_EQ(save->GetIntLegacy("new", "old", 3), 0);
}

TEST_F(SaveGameManagerTest, AMomentTooFarAheadReadsAsItsStandInUntilRewritten) {
    constexpr double Now = 1'700'000'000;
    // Ten years are 315,576,000 seconds, so the sum with Now is 2,015,576,000 and still fits an
    // int.
    constexpr double TenYears = 10 * 365.25 * 86'400;
    struct Case {
        // The value in the save, the latest moment allowed before the minute's grace, and the
        // result expected.
        double stored;
        double latest;
        double read;
    };
    // Up to a minute late is kept; past that the stand-in (here now) is read.
    for (const auto& [stored, latest, read] : std::initializer_list<Case>{
             {Now - 5'000, Now, Now - 5'000},
             {Now + 60, Now, Now + 60},
             {Now + 61, Now, Now},
             {Now + TenYears, Now, Now},
             {Now + 300, Now + 300, Now + 300},
             {Now + 900, Now + 300, Now},
         }) {
        save->SetDouble("double", stored);
        save->SetInt("int", static_cast<int>(stored));
        EXPECT_EQ(save->GetDoubleMoment("double", 0, latest, Now), read) << stored - Now;
        EXPECT_EQ(save->GetIntMoment("int", 0, latest, Now), read) << stored - Now;
    }
    // A missing key gives the default without any check against the clock.
    EXPECT_EQ(save->GetIntMoment("missing", 7, Now), 7);

    // The stand-in is the moment it was first found, so a lockout that counts from it passes.
    save->SetInt("int", static_cast<int>(Now + TenYears));
    EXPECT_EQ(save->GetIntMoment("int", 0, Now), Now);
    EXPECT_EQ(save->GetIntMoment("int", 0, Now + 100), Now);
    EXPECT_EQ(save->GetInt("int"), static_cast<int>(Now + TenYears)) << "reading wrote";

    // Once written with a sound value, that is read; a later bad value takes a new stand-in.
    save->SetInt("int", static_cast<int>(Now + 150));
    // This is 50 seconds ahead of the time given, within the minute, so it is read as stored.
    EXPECT_EQ(save->GetIntMoment("int", 0, Now + 100), Now + 150);
    save->SetInt("int", static_cast<int>(Now + TenYears));
    EXPECT_EQ(save->GetIntMoment("int", 0, Now + 200), Now + 200);
}

}  // namespace
}  // namespace Halvix
