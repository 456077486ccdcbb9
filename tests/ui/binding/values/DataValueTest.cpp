#include "support/engine/Probe.h"
#include "support/ui/binding/NodeTest.h"
#include "ui/binding/presentation/MediaNodes.h"
#include "ui/binding/values/ValueNodes.h"

namespace Halvix {
namespace {

using Engine::Diary;
using testing::ElementsAre;
using DataValueTest = NodeTest;

template <class T>
void Watch(DataValue<T>& value) {
    value.onAssigned.Add([] { Diary::Note("assigned"); });
    value.onChanged.Add([] { Diary::Note("changed"); });
    value.onSet.Add([] { Diary::Note("set"); });
    value.onUnset.Add([] { Diary::Note("unset"); });
}

TEST_F(DataValueTest, RaisesItsEventsInOrderAndOnlyForRealChanges) {
    BooleanValue flag;
    Watch(flag);
    EXPECT_THROW_SAYING(flag.Value(), InvalidOperationError, "Value has not been set");
    EXPECT_TRUE(flag.AcquireChanged());

    flag.SetValue(false);
    EXPECT_FALSE(flag.AcquireChanged());
    flag.SetValue(true);
    EXPECT_TRUE(flag.AcquireChanged());
    EXPECT_THAT(Diary::Take(), ElementsAre("assigned", "set", "assigned", "changed"));
    flag.Unset();
    flag.Unset();
    EXPECT_THAT(Diary::Take(), ElementsAre("assigned", "changed", "unset"));

    FloatValue number;
    Watch(number);
    number.SetValue(NAN);
    number.SetValue(NAN);
    EXPECT_THAT(Diary::Take(), ElementsAre("assigned", "changed", "set", "assigned"));

    StringValue text;
    Watch(text);
    text.SetEmpty();
    text.SetEmpty();
    EXPECT_THAT(Diary::Take(), ElementsAre("assigned", "changed", "set", "assigned"));
}

TEST_F(DataValueTest, ALocalisationKeyIsTranslatedButNeverCountsAsChanged) {
    LocalisationValue text;
    text.Initialise(host->LocalisationConverter());
    Watch(text);
    text.SetValue("loc_one");
    text.SetValue("loc_two");
    EXPECT_EQ(text.Value().Value(), "en:loc_two");
    EXPECT_THAT(Diary::Take(), ElementsAre("assigned", "set", "assigned"));

    host->language = "fr";
    text.Refresh();
    EXPECT_EQ(text.Value().Value(), "fr:loc_two");

    // Withdrawing the key is a change, even of an empty one.
    text.SetEmpty();
    text.AcquireChanged();
    text.Unset();
    EXPECT_TRUE(text.AcquireChanged());
    EXPECT_THAT(Diary::Take(), ElementsAre("assigned", "assigned", "changed", "unset"));
}

TEST_F(DataValueTest, AnAssignmentBeatsTheLinkWhichBeatsTheConstant) {
    LoadNodes(R"(
        shared: {UiDataStorageNodeFloatValue: {value: 0.5, used: false}}
        image: {UiDataStorageNodeImage: {fillAmount: {constantValue: 0.25, referenceValue: shared}}})");
    FloatValue& fill = Node<UiDataStorageNodeImage>("image")->fillAmount;
    fill.AcquireChanged();
    EXPECT_EQ(fill.Value(), 0.25f);

    Node<UiDataStorageNodeFloatValue>("shared")->Override(0.75f);
    EXPECT_EQ(fill.Value(), 0.75f);
    EXPECT_FALSE(fill.AcquireChanged());

    fill.SetValue(1);
    EXPECT_EQ(fill.Value(), 1);
    EXPECT_EQ(Clone(Node<UiDataStorageNodeImage>("image"))->fillAmount.Value(), 0.75f);
    fill.Unset();
    Node<UiDataStorageNodeFloatValue>("shared")->CancelOverride();
    EXPECT_EQ(fill.Value(), 0.25f);
}

TEST_F(DataValueTest, ALocalisedColourFallsBackFromItsLanguageToItsReference) {
    LoadNodes(R"(
        blue: {UiDataStorageNodeColourValue: "#0000ff"}
        accent:
          UiDataStorageNodeLocalisedColourValue:
            reference: blue
            entryList: [{language: FR, value: "#ff0000", used: true}, {language: de}])");
    const auto accent = Node<UiDataStorageNodeLocalisedColourValue>("accent");
    EXPECT_EQ(accent->AssignedValue(), Colour(0, 0, 1));
    host->language = "fr";
    EXPECT_EQ(accent->AssignedValue(), Colour(1, 0, 0));
    host->language = "de";
    EXPECT_FALSE(accent->Assigned());
}

}  // namespace
}  // namespace Halvix
