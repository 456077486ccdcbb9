/*
 * Checks how rows cloned from a cell template relate to the template, to one another and to the
 * manager that stores them. A clone brings copies of the cell's components, while nodes outside
 * the cell are shared between rows. The tests then follow animator counts, list order, removal and
 * unloading through those clones, and end with the playback arithmetic of the animate node itself.
 */
#include "support/ui/binding/NodeTest.h"
#include "ui/binding/lists/UiDataStorageNodeCell.h"
#include "ui/binding/lists/UiDataStorageNodeList.h"
#include "ui/binding/presentation/MediaNodes.h"
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"

namespace Halvix {
namespace {

using State = UiDataStorageNodeAnimate::State;

class RowsTest : public NodeTest {
protected:
    RowsTest() {
        // The icon names one animator inside the cell and one outside it. Cloning the cell must
        // redirect pulse to the row's copy but leave panel pointing at the shared node.
        LoadNodes(R"(
            list: {UiDataStorageNodeList: {element: cell, order: order}}
            order: {UiDataStorageNodeListOrder: {}}
            cell: {UiDataStorageNodeCell: {components: [icon, pulse]}}
            icon: {UiDataStorageNodeImage: {animatorList: [pulse, panel]}}
            pulse: {UiDataStorageNodeAnimate: {}}
            panel: {UiDataStorageNodeAnimate: {looping: true}})");
    }

    // The key tells the clones apart: it shows up in display names such as icon[first].
    Ref<UiDataStorageNodeCell> AddRow(const std::string& key) {
        ReferenceMap map;
        return nodes->AddNode(map, Node<UiDataStorageNodeCell>("cell"), key);
    }

    static void Play(const Ref<UiDataStorageNodeAnimate>& animate, float length) {
        animate->SetAnimationTimeValues(length);
        animate->SetAnimateState(State::Forward);
    }
};

TEST_F(RowsTest, ARowsNodesFollowTheRowsOwnAnimatorAndShareOutsideOnes) {
    const auto row = AddRow("first");
    const auto icon = row->FindNode(Node<UiDataStorageNodeImage>("icon"));
    EXPECT_EQ(icon->GetDisplayName(0, {}), "icon[first]");

    // This plays the template's pulse, which the row's icon must ignore, so its count stays 0.
    Play(Node<UiDataStorageNodeAnimate>("pulse"), 1);
    RunFrames(2);
    EXPECT_EQ(icon->AnimatorReferenceCount(), 0);
    Play(row->FirstComponent<UiDataStorageNodeAnimate>(), 1);
    Play(Node<UiDataStorageNodeAnimate>("panel"), 1);
    RunFrames();
    EXPECT_EQ(icon->AnimatorReferenceCount(), 2);

    // One that joins or leaves during playback stays balanced.
    const auto late = AddRow("late")->FirstComponent<UiDataStorageNodeImage>();
    // Only the shared panel is playing for this row, since its own pulse was never started; hence
    // 1, not 2.
    RunFrames();
    EXPECT_EQ(late->AnimatorReferenceCount(), 1);
    nodes->RemoveNode(row->GetType(), row);
    // The count is given back at removal, while the icon still exists; the object itself is gone a
    // frame later.
    EXPECT_EQ(icon->AnimatorReferenceCount(), 0);
    RunFrames();
    EXPECT_FALSE(icon);
}

TEST_F(RowsTest, RemovingANodeNeverTakesAnotherWithIt) {
    // The clone was never stored, so asking to remove it must leave the stored list alone.
    nodes->RemoveNode(Engine::TypeOf<UiDataStorageNodeList>(), Clone(Node<UiDataStorageNodeList>("list")));
    EXPECT_EQ(nodes->GetDataStorage<UiDataStorageNodeList>().size(), 1u);
    EXPECT_THROW(nodes->RemoveNode(Engine::TypeOf<UiDataStorageNodeOutline>(), AddRow("a")),
                 KeyNotFoundError);
}

TEST_F(RowsTest, AListTellsItsViewOfEachChangeOnceAndKeepsItsOrderNodeInStep) {
    const auto list = Node<UiDataStorageNodeList>("list");
    const auto b = AddRow("b"), a = AddRow("a");
    list->AddNode(b, true);
    list->AddNode(a, false);
    EXPECT_TRUE(list->AcquireModifiedList() && list->AcquireModifiedDisableMap());
    // Acquiring a flag also clears it, and disabling the already disabled b raises neither again.
    EXPECT_FALSE(list->DisableNode(b) || list->AcquireModifiedList() || list->AcquireModifiedDisableMap());

    list->order->Sort(
        [](const auto& x, const auto& y) { return x->customIdentifier.compare(y->customIdentifier); });
    EXPECT_EQ(list->order->GetIndex(b), 1);
    list->RemoveNode(b);
    EXPECT_TRUE(list->DisabledNodes().empty());
    list->RemoveAll();
    EXPECT_EQ(list->order->GetIndex(a), -1);
    // Leaving the list does not remove rows from the manager: the template, b and a remain.
    EXPECT_EQ(nodes->GetDataStorage<UiDataStorageNodeCell>().size(), 3u);
}

TEST_F(RowsTest, UnloadingDestroysTheClonesToo) {
    const auto row = AddRow("first");
    int shutdowns = 0;
    row->shutdownEvent.Add([&] { ++shutdowns; });
    nodes->Shutdown();
    nodes->Unload();
    EXPECT_EQ(shutdowns, 1);
    // A Ref to a destroyed object tests false, yet its members can still be read.
    EXPECT_FALSE(row || row->components[0] || row->GetManager());
}

TEST_F(RowsTest, AnAnimateNodePlaysToItsEndOrWrapsEvenWithNoLength) {
    const auto pulse = Node<UiDataStorageNodeAnimate>("pulse"),
               loop = Node<UiDataStorageNodeAnimate>("panel");
    int ends = 0;
    pulse->reachedEndOfPlaybackEvent.Add([&] { ++ends; });
    pulse->SetAnimateState(State::Forward);
    RunSeconds(1);
    EXPECT_EQ(pulse->NormalizedPlaybackTime(), 0);

    Play(pulse, 2);
    Play(loop, 0.4f);
    RunSeconds(1);
    EXPECT_NEAR(pulse->NormalizedPlaybackTime(), 0.5, 1e-4);
    // One second over a length of 0.4 is 2.5 passes, which wraps to 0.5.
    EXPECT_NEAR(loop->NormalizedPlaybackTime(), 0.5, 1e-4);
    RunSeconds(2);
    // The earlier run without a length must not have counted as an end.
    EXPECT_EQ(ends, 1);

    pulse->SetAnimationTimeValues(0);
    pulse->SetAnimateState(State::Backward);
    loop->SetAnimationTimeValues(0);
    RunFrames(1, 0);
    EXPECT_EQ(pulse->AnimateState(), State::Start);
    EXPECT_TRUE(std::isfinite(loop->NormalizedPlaybackTime()));
}

}  // namespace
}  // namespace Halvix
