/*
 * Checks a tree that leads from parameter values to asset names, in both directions. A query walks
 * down from the root, choosing a child by the value given for each parameter, and an alias sends
 * it on to a sibling's branch. A reverse query starts at an asset and collects the values that
 * reach it.
 */
#include "data/assets/AssetMapping.h"

#include "support/data/FrameworkTest.h"

namespace Halvix {
namespace {

using testing::ElementsAre;

class AssetMappingTest : public FrameworkTest {
protected:
    /// Built by hand and then read back, so that every test also shows the JSON keeping types and parents.
    static AssetMapping Build() {
        const auto quality = New<AssetMapping::Parameter>("Quality");
        // Mixed case on purpose: the child is later found as high and the asset comes back as
        // pin_hd.
        quality->AddChild("High", New<AssetMapping::Asset>("Pin_HD"));
        quality->AddChild("low", New<AssetMapping::Asset>("pin_sd"));
        AssetMapping built;
        built.RootParameter()->AddChild("phone", quality);
        built.RootParameter()->AddChild("tablet", New<AssetMapping::Alias>("phone"));
        built.RootParameter()->AddChild("default", New<AssetMapping::Asset>("plain"));
        return AssetMapping(built.Serialise());
    }

    AssetMapping mapping = Build();
};

TEST_F(AssetMappingTest, AQueryFollowsValuesAliasesAndDefaults) {
    EXPECT_EQ(mapping.Query({{"root", "tablet"}, {"quality", "high"}}), "pin_hd");
    // Values in a query keep their case, so Phone matches no child and the default answers. The
    // lower-case phone below reaches the quality parameter, which has no default, and throws.
    EXPECT_EQ(mapping.Query({{"root", "Phone"}}), "plain");
    const AssetMappingQuery phone{{"root", "phone"}};
    EXPECT_THROW_SAYING(
        mapping.Query(phone), AssetMappingNotFoundException,
        "Cannot find value for parameter \"quality\" (/root=phone/quality=). There must always");
    EXPECT_THAT(mapping.FindAllKeys(phone, "quality"), ElementsAre("high", "low"));
    // Without a root value the walk never gets to the quality parameter.
    EXPECT_THROW(mapping.FindAllKeys({}, "quality"), AssetMappingNotFoundException);
}

TEST_F(AssetMappingTest, AReverseQueryGivesTheValuesThatLeadToAnAsset) {
    // The flag decides whether aliases count, which is how tablet joins phone here and is absent
    // below.
    EXPECT_THAT(mapping.ReverseQuery("pin_sd", true).at("root"), ElementsAre("phone", "tablet"));
    EXPECT_THAT(mapping.ReverseQuery("pin_sd", false).at("root"), ElementsAre("phone"));
    // The given value restricts the search, and pin_sd is not reached through high.
    EXPECT_TRUE(mapping.ReverseQuery("pin_sd", true, {{"quality", "high"}}).empty());
    EXPECT_THAT(mapping.ReverseQueryGroup("quality", "quality", true, {}), ElementsAre("high"));
}

}  // namespace
}  // namespace Halvix
