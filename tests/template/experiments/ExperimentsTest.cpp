/*
 * Checks how experiment variables take their values from remote configuration, saved text and
 * direct calls to Set. Text that cannot be converted leaves the value alone, and a variable that
 * disappears from the configuration returns to its default. The tests boot a small game and use
 * its experiment manager, either through the variables it already has or through new ones.
 */
#include "data/save/SaveGameManager.h"
#include "support/template/MinimalGameTest.h"
#include "template/experiments/BaseTemplateExperimentManager.h"

namespace Halvix::Template {

namespace {

class ExperimentsTest : public MinimalGameTest {
protected:
    static BaseTemplateExperimentManager& Experiments() { return *Root().BaseExperimentManager(); }

    // The fetch is followed by a few frames so that the new configuration can reach the variables
    // before the test looks at them.
    void Update(const std::string& json) {
        SetRemoteConfiguration(json);
        StandIns().remoteConfiguration.Fetch();
        RunFrames(3);
    }
};

TEST_F(ExperimentsTest, VariablesFollowTheRemoteConfigurationAndIgnoreADamagedOne) {
    SetRemoteConfiguration(R"({"ad_interval": "90", "bann_enab": "maybe", "$type": "x"})");
    Boot();
    const auto interval = Experiments().AdvertInterval();
    EXPECT_EQ(interval->Value(), 90);
    EXPECT_EQ(Root().GetSaveGameManager()->GetString("StoredExperimentsad_interval"), "90");
    EXPECT_TRUE(Experiments().BannersEnabled()->Value());
    // The text maybe is no boolean, so banners keep their default of true, yet analytics still
    // receives the raw text.
    EXPECT_THAT(AnalyticsJournal(), testing::HasSubstr("bann_enab_maybe"));

    int changes = 0;
    interval->ValueHasChanged.Add([&] { ++changes; });
    // The value stays 90 after 9e1, and broken JSON is ignored as a whole, so neither raises a
    // change.
    Update(R"({"ad_interval": "9e1"})");
    Update("{oops");
    EXPECT_EQ(changes, 0);

    // This configuration is valid but lacks ad_interval, so the variable falls back to 120, raises
    // its one change and loses its saved text.
    Update(R"({"bann_enab": "OFF"})");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(interval->Value(), 120);
    EXPECT_FALSE(Root().GetSaveGameManager()->HasKey("StoredExperimentsad_interval"));
    EXPECT_FALSE(Experiments().BannersEnabled()->Value());
}

TEST_F(ExperimentsTest, EachKindConvertsItsTextOrKeepsItsValue) {
    Boot();
    auto& experiments = Experiments();
    const std::tuple<Ref<IVariable<>>, const char*, const char*, const char*> cases[] = {
        {experiments.CreateBooleanVariable("b", false, true), "Yes", "y", "True"},
        {experiments.CreateIntegerVariable("i", 0, true), " -4 ", "1.5", "-4"},
        {experiments.CreateDoubleVariable("d", 0, true), "1e3", "", "1000"},
        {experiments.CreateVersionNumberVariable("n", {}, true), "1.2", "", "1.2"},
        {experiments.CreateVector2Variable("v", {}, true), "(1,2.5)", "1,2,3", "(1, 2.5)"},
        {experiments.CreateEnumerationVariable("e", Region::Neither, true), "gdpr", "moon", "Gdpr"},
    };
    // The bad text comes second, so the last check shows that a refused Set keeps the earlier
    // value. For example, " -4 " is trimmed to -4, and 1.5 does not replace it.
    for (const auto& [variable, good, bad, text] : cases) {
        EXPECT_TRUE(variable->Set(good)) << good;
        EXPECT_FALSE(variable->Set(bad)) << bad;
        EXPECT_EQ(variable->StringValue(), text);
    }

    Root().GetSaveGameManager()->SetString("StoredExperimentsabcdefghijkl", "5");
    Root().GetSaveGameManager()->SetString("StoredExperimentsfresh", "5");
    // The last argument decides whether saved text counts: with false the saved 5 is used, with
    // true it is ignored in favour of the default 1. Twelve letters are accepted as a name and
    // thirteen throw, as does a name already taken.
    EXPECT_EQ(experiments.CreateIntegerVariable("abcdefghijkl", 1, false)->Value(), 5);
    EXPECT_EQ(experiments.CreateIntegerVariable("fresh", 1, true)->Value(), 1);
    EXPECT_THROW(experiments.CreateIntegerVariable("abcdefghijklm", 1, true), InvalidOperationError);
    EXPECT_THROW(experiments.CreateIntegerVariable("fresh", 1, true), ArgumentError);
}

TEST_F(ExperimentsTest, AWildcardMatchesWholeTextsAndClearingRestoresItsDefaultPattern) {
    Boot();
    const auto wildcard = Experiments().CreateWildcardVariable("w", "first", true);
    // A pattern has to cover the whole text, and case matters. An empty pattern matches nothing,
    // not even empty text. The question mark stands for one character rather than one byte, as é
    // takes two bytes in UTF-8, and a dot is just a dot.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"*", "", true},
        {"", "", false},
        {"t*r", "tier", true},
        {"t*r", "tiers", false},
        {"seg_*", "xseg_a", false},
        {"a?c", "aéc", true},
        {"a?c", "ac", false},
        {"a.c", "abc", false},
        {"*ab*c", "aababxc", true},
        {"A", "a", false},
        {"any*", "any", true},
    };
    for (const auto& [pattern, text, matches] : cases) {
        wildcard->Set(pattern);
        EXPECT_EQ(wildcard->Compare(text), matches) << pattern << " against " << text;
    }

    // The loop ended with any*, which matched any, so the refusal below proves that the pattern is
    // gone.
    wildcard->Clear();
    EXPECT_FALSE(wildcard->Compare("any"));
    EXPECT_TRUE(wildcard->Compare("first"));
}

}  // namespace

}  // namespace Halvix::Template
