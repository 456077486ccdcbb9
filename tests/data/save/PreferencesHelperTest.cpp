/*
 * Stores values of many kinds as preferences and checks both the stored text and the value read
 * back. The first test ends one runtime and starts another on the same folder, so the values have
 * to pass through the disk. The second covers unreadable text: single values give a default or
 * zero, while a broken collection throws.
 */
#include "data/save/PreferencesHelper.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "engine/format/CurrentCulture.h"
#include "engine/object/Runtime.h"
#include "engine/storage/Preferences.h"
#include "support/engine/TemporaryFolder.h"

namespace Halvix::PreferencesHelper {
namespace {

using Engine::OrderedMap;
using Engine::OrderedSet;

enum class Oil { Dry, House };

TEST(PreferencesHelper, EveryKindSurvivesARestartInItsStoredForm) {
    const Testing::TemporaryFolder folder;
    // Each text serves as the key and as the expected stored form. Doubles take up to 17
    // significant digits, enough to restore every bit, which is why 0.1 ends in a 1.
    const std::pair<double, const char*> doubles[] = {
        {100, "100"},
        {0.1, "0.10000000000000001"},
        {1e20, "1E+20"},
        {0.00001, "1.0000000000000001E-05"},
        {-DBL_MAX, "-1.7976931348623157E+308"},
        {DBL_TRUE_MIN, "4.9406564584124654E-324"},
    };
    const OrderedMap<std::string, double> prices{{"b", 1.5}, {"a", 2}};
    {
        // Ending this block ends the runtime, before the second one opens the same folder.
        const Engine::Runtime runtime({.dataFolder = folder.Path()});
        Engine::SetCurrentCulture(Engine::Culture("sv-SE"));  // A decimal comma, and its own minus sign.
        for (const auto& [value, text] : doubles) SetDouble(text, value);
        SetBoolean("off", false);
        SetBoolean("on", true);
        SetLong("long", INT64_MIN);
        SetEnumeration("oil", Oil::House);
        // No name belongs to 9, yet the value must come back as it was.
        SetEnumeration("odd oil", static_cast<Oil>(9));
        SetDictionary("prices", prices);
        SetHashSet("lanes", OrderedSet<int>{3, 1});
    }

    const Engine::Runtime runtime({.dataFolder = folder.Path()});
    for (const auto& [value, text] : doubles) {
        EXPECT_EQ(GetString(text), text);
        EXPECT_EQ(GetDouble(text), value);
    }
    EXPECT_FALSE(GetBoolean("off", true));
    // Booleans are kept as the integers 0 and 1, not as text.
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetInt("on"), 1);
    EXPECT_EQ(GetString("long"), "-9223372036854775808");
    EXPECT_EQ(GetLong("long"), INT64_MIN);
    EXPECT_EQ(GetString("oil"), "House");
    EXPECT_EQ(GetEnumeration("odd oil", Oil::Dry), static_cast<Oil>(9));
    EXPECT_EQ(GetString("prices"), R"({"b":1.5,"a":2.0})");
    // The default holds a different key, so it cannot pass for the stored map. The outer
    // parentheses keep the template's comma from splitting the macro arguments.
    EXPECT_EQ((GetDictionary<std::string, double>("prices", {{"default", 0}})), prices);
    EXPECT_EQ(GetString("lanes"), "[3,1]");
    EXPECT_TRUE(GetHashSet<int>("lanes").contains(3));
}

TEST(PreferencesHelper, OddTextGivesTheDefaultExceptInCollections) {
    const Engine::Runtime runtime;
    // Digit grouping and parentheses for a negative are accepted. Text that names a non-finite
    // number gives 0 and not the default; text that is no number, or empty, gives the default 7.
    const std::pair<const char*, double> readings[] = {{"1,234.5", 1234.5}, {"(3)", -3},   {"NaN", 0},
                                                       {"-Infinity", 0},    {"strike", 7}, {"", 7}};
    for (const auto& [text, value] : readings) {
        SetString("key", text);
        EXPECT_EQ(GetDouble("key", 7), value) << text;
    }
    // A non-finite default is turned into 0 as well.
    EXPECT_EQ(GetDouble("absent", NAN), 0);
    // A decimal point makes the text unfit for a whole number, even with nothing after it but
    // zero.
    SetString("key", "12.0");
    EXPECT_EQ(GetLong("key", 7), 7);
    // Enumeration names must match in case: "house" is not House.
    SetString("key", "house");
    EXPECT_EQ(GetEnumeration("key", Oil::Dry), Oil::Dry);
    EXPECT_THROW(GetHashSet<int>("key"), JsonError);
    EXPECT_TRUE(GetHashSet<int>("absent", {4}).contains(4));
}

}  // namespace
}  // namespace Halvix::PreferencesHelper
