/*
 * Checks that a list view keeps its clones in step with the rows of its list node. Rows are added,
 * removed, enabled or sorted on the node, frames are run, and the texts then on show are read back
 * in sibling order. The authored head and foot texts show where the clones land among their
 * siblings.
 */
#include "support/ui/populators/ViewTest.h"
#include "ui/populators/lists/ListPopulators.h"

namespace Halvix {
namespace {

class ListPopulatorTest : public ViewTest {
protected:
    void Load(const std::string& views) {
        LoadPanel(R"(
          label: {UiDataStorageNodeRawText: {}}
          row: {UiDataStorageNodeCell: {components: [label]}}
          order: {UiDataStorageNodeListOrder: {}}
          list: {UiDataStorageNodeList: {element: row, order: order}})",
                  R"(
          - name: List
            components: [)" +
                      views + R"(]
            children:
              - {components: [PlainText: {text: head}]}
              - components: [UiCellPopulator: row]
                children: [components: [PlainText, UiRawTextPopulator: label]]
              - {components: [PlainText: {text: foot}]})");
        list = Node<UiDataStorageNodeList>("list");
    }

    // The id serves twice: as the row's text, which Rows reads back, and as the key under which
    // GetLocators lists its clone.
    Ref<UiDataStorageNodeCell> Add(const std::string& id, bool disabled = false) {
        const auto row = ui->CloneListElement<UiDataStorageNodeCell>(panel, list, id, disabled);
        row->FirstComponent<UiDataStorageNodeRawText>()->text.SetValue(id);
        return row;
    }

    /// The texts on show after two frames, from the first sibling on.
    Words Rows() {
        RunFrames(2);
        Words rows;
        for (const auto& text : Named("List")->GetComponentsInChildren<Engine::TextGraphic>())
            rows.push_back(text->Text());
        return rows;
    }

    Ref<UiDataStorageNodeList> list;
};

TEST_F(ListPopulatorTest, ClonesFollowTheRows) {
    Load("UiListPopulator: {node: list, orderAfterElement: true}");
    Add("a");
    const auto b = Add("b");
    const auto c = Add("c", true);
    EXPECT_EQ(Rows(), (Words{"head", "a", "b", "foot"}));
    // A copy taken before the removal, so that the entry of b can still be tested once its clone
    // is destroyed. A disabled row has a clone too, but an inactive one.
    const auto before = ComponentOf<UiListPopulator>("List")->GetLocators();
    EXPECT_FALSE(before.at("c")->Active());

    ui->RemoveListElement<UiDataStorageNodeCell>(panel, list, b);
    list->EnableNode(c);
    EXPECT_EQ(Rows(), (Words{"head", "a", "c", "foot"}));
    EXPECT_TRUE(before.at("a") && !before.at("b") && before.at("c")->Active());

    list->RemoveAll();
    EXPECT_EQ(Rows(), (Words{"head", "foot"}));
    // The three are head, the row template and foot: the clones are gone, not just hidden.
    EXPECT_EQ(Named("List")->GetTransform()->ChildCount(), 3);
}

TEST_F(ListPopulatorTest, ASortedOrderHoldsWhenRowsAreAddedThoughItsViewRefreshesFirst) {
    Load("UiListOrderPopulator: order, UiListPopulator: list");
    Add("a");
    Add("b");
    // Comparing y with x turns the order round, so b comes before a.
    list->order->Sort(
        [](const auto& x, const auto& y) { return y->customIdentifier.compare(x->customIdentifier); });
    EXPECT_EQ(Rows(), (Words{"b", "a", "head", "foot"}));
    Add("c");
    // The sort is not run again for a new row: c joins behind a, where a fresh descending sort
    // would give c, b, a.
    EXPECT_EQ(Rows(), (Words{"b", "a", "c", "head", "foot"}));
}

TEST_F(ListPopulatorTest, AViewThatStartsLateHasNoLocatorsUntilItHasCaughtUp) {
    Load("UiListPopulator: {node: list, enabled: false}");
    Add("a");
    const auto view = ComponentOf<UiListPopulator>("List");
    // The row exists on the node already, but a disabled view has made no clone for it.
    EXPECT_TRUE(view->GetLocators().empty());
    view->SetEnabled(true);
    RunFrames();
    EXPECT_TRUE(view->GetLocators().contains("a"));
}

}  // namespace
}  // namespace Halvix
