/*
 * Checks small helpers for bits, text, links, asset names and scene objects, mostly by comparing
 * one call with a literal result. The value helpers need no engine and use plain tests. The
 * component tests run in an engine fixture, because they build scene objects, and the last one
 * also needs a frame to pass before its component has done its work.
 */
#include <map>

#include "core/utilities/AnimationTypewrite.h"
#include "core/utilities/AssetNameHelper.h"
#include "core/utilities/AuthoringComponents.h"
#include "core/utilities/BitField.h"
#include "core/utilities/ComponentExtensions.h"
#include "core/utilities/DictionaryExtensions.h"
#include "core/utilities/ObjectExtensions.h"
#include "core/utilities/StringExtensions.h"
#include "core/utilities/UriExtensions.h"
#include "engine/render/MeshRenderer.h"
#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

using namespace Engine;

TEST(BitField, HoldsBitsLowestFirstAndChecksItsRange) {
    BitField field(10);
    for (const int bit : {0, 3, 9, 9}) field.Set(bit, true);
    field.Set(3, false);
    // The text is filled up to whole bytes and has the highest bit on the left. Bits 9 and 0
    // remain set, which makes 512 + 1 = 513.
    EXPECT_EQ(field.ToString(), "0000001000000001");
    EXPECT_EQ(field.ToInt(), 513);
    EXPECT_EQ(BitField::FromInt(-1).ToInt(), -1);
    EXPECT_THROW_SAYING(field[10], OutOfRangeError, "The bit [10] is out of range. Max bit: 10");
    EXPECT_THROW(field.Set(-1, true), OutOfRangeError);
    // A field of 33 bits cannot be turned into an int, even when no bit is set.
    EXPECT_THROW(BitField(33).ToInt(), InvalidOperationError);
}

TEST(Extensions, RewriteAndDescribeValues) {
    // Every capital starts a new word, so HP falls apart into H and P, and the first letter is
    // raised even when it is not ASCII.
    EXPECT_EQ(StringExtensions::ConvertCamelCaseToHumanReadable("étéHPValue"), "Été H P Value");
    // The predicate sees whole code points, so the two bytes of é become a single underscore.
    EXPECT_EQ(StringExtensions::Replace(
                  "café 1", [](char32_t c) { return c > 'z' || c == ' '; }, '_'),
              "caf__1");

    using Value = std::variant<std::monostate, bool, std::uint8_t, double>;
    // An empty variant is written as nothing, which leaves the space after the comma.
    EXPECT_EQ(DictionaryExtensions::ToLogString(std::map<std::string, Value>{{"a", 1.5}, {"b", {}}}),
              "{{a, 1.5}, {b, }}");
    EXPECT_TRUE(ObjectExtensions::IsIntegerNumber(Value(std::uint8_t{1})));
    // The held type decides, not the value: 1.0 is no integer, and a bool is no number at all.
    EXPECT_FALSE(ObjectExtensions::IsIntegerNumber(Value(1.0)));
    EXPECT_FALSE(ObjectExtensions::IsNumber(Value(true)));
}

TEST(UriExtensions, AppendsAndFindsRawQueryValues) {
    Url link("game://slink/open#top");
    EXPECT_FALSE(UriExtensions::GetQuery(link, "a"));
    UriBuilderExtensions::AppendQuery(link, "ab=1");
    // The name a is also the start of ab, which comes first in the query, so the lookups below
    // show that whole names are compared.
    UriBuilderExtensions::AppendQuery(link, "a", "x%20y");
    // The query goes in before the fragment, and the value is neither encoded nor decoded on its
    // way in or out.
    EXPECT_EQ(link.Text(), "game://slink/open?ab=1&a=x%20y#top");
    EXPECT_EQ(UriExtensions::GetQuery(link, "a"), "x%20y");
    EXPECT_FALSE(UriExtensions::GetQuery(link, "b"));
}

TEST(AssetNameHelper, MatchesAndSubstitutesWholeParts) {
    using enum AssetNameHelper::CompareRule;
    // Parts are compared whole and without regard to case, so her does not match Hero. Red_Hat and
    // Red_Big both occur in the name, but MustMatchOrder holds just for the pair at the last Red.
    // The final rule has six parts against the five of the name, so it must cope with a list
    // longer than the name.
    const struct {
        AssetNameHelper::CompareInfo rule;
        bool holds;
    } cases[] = {
        {{AnyOrder, {"Big", "HERO"}}, true},
        {{AnyOrder, {"red", "red"}}, false},
        {{AnyOrder, {"her"}}, false},
        {{MustMatchOrder, {"red", "big"}}, true},
        {{MustMatchOrder, {"red", "hat"}}, false},
        {{MustMatchOrder, {"blue", "hero"}}, false},
        {{MustMatchOrderFromStart, {"hero", "red"}}, true},
        {{MustNotMatchOrderFromStart, {"hero"}}, false},
        {{EndsWith, {"red", "big"}}, true},
        {{MustNotEndWith, {"a", "hero", "red", "hat", "red", "big"}}, true},
    };
    for (const auto& [rule, holds] : cases)
        EXPECT_EQ(AssetNameHelper::CompareAssetName("Hero_Red_Hat_Red_Big", std::vector{rule}), holds)
            << EnumName(rule.compareRule);
    EXPECT_THROW(AssetNameHelper::CompareAssetName("a", EndsWith, {}), ArgumentError);
    // Both parts have to follow each other to be replaced, so the single Red at the end stays.
    EXPECT_EQ(AssetNameHelper::SubstituteAssetName("Hero_Red_Big_Red", "red_BIG", "Blue"), "Hero_Blue_Red");
}

TEST(AnimationTypewrite, RevealsOneWholeCharacterForEachUpdate) {
    AnimationTypewrite typewriter("é!", 0.1f);
    // Nothing runs before Restart, so this update adds no duration.
    typewriter.Update(5);
    EXPECT_EQ(typewriter.TotalDuration(), 0);

    typewriter.Restart();
    // Each update lasts 5 seconds, many times the interval of 0.1, and still reveals no more than
    // one character. The first one shows none.
    for (const char* shown : {"", "é", "é!", "é!"}) {
        typewriter.Update(5);
        EXPECT_EQ(typewriter.Text(), shown);
    }
    EXPECT_EQ(typewriter.TotalDuration(), 15);
    EXPECT_TRUE(AnimationTypewrite("at once", -1).Complete());
}

struct Marker : Component {};
using ComponentExtensionsTest = EngineTest;

TEST_F(ComponentExtensionsTest, SearchesUpwardsWithOrWithoutTheObjectItself) {
    const auto root = SceneObject::Create("Root");
    const auto leaf =
        SceneObject::Create("Leaf", SceneObject::Create("Child", root->GetTransform())->GetTransform());
    const auto upper = root->AddComponent<Marker>();
    const auto lower = leaf->AddComponent<Marker>();
    // With the root inactive, the searches below also show that inactive objects are found.
    root->SetActive(false);

    EXPECT_EQ(ComponentExtensions::GetComponentInParent<Marker>(*lower, true), lower);
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<Marker>(*lower, false), upper);
    EXPECT_FALSE(ComponentExtensions::GetComponentInParent<Marker>(*upper, false));
    EXPECT_EQ(TransformHelper::GetPathOfNames(*leaf->GetTransform()),
              root->GetScene()->Name() + ":Root/Child/Leaf");
}

using LightmapMergerTest = EngineTest;

TEST_F(LightmapMergerTest, MarksTheMeshesBelowItAndRemovesItself) {
    // The content below names the component by its type name, so the type is registered before the
    // object is spawned.
    Register<LightmapMerger>();
    const auto object = Spawn(
        "{components: [LightmapMerger: {lightMapIndex: 2}], children: [{name: Wall, components: "
        "[MeshRenderer]}]}");
    RunFrames();
    EXPECT_EQ(object->GetComponentInChildren<MeshRenderer>()->lightmapIndex, 2);
    EXPECT_FALSE(object->GetComponent<LightmapMerger>());
}

}  // namespace
}  // namespace Halvix
