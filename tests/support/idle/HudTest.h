#pragma once

#include "idle/hud/MainMenuPanel.h"
#include "idle/shop/IapPanel.h"
#include "support/idle/EconomyTest.h"

namespace Halvix::Template {

/// A test of the HUD's and the shop's logic. It has their shipped nodes and none of their views, so the test
/// presses the buttons and makes the views' reports itself.
class HudTest : public EconomyTest {
protected:
    using List = Ref<UiDataStorageNodeList>;

    HudTest();

    static IdleTemplateGameManager::MainMenuPanel& Hud() { return *Game()->GetMainMenuPanel(); }
    static UiDataPanelIdleMainMenu& Nodes() { return *Hud().PanelData(); }
    static UiDataPanelIdleMainMenuExperiment& Bank() { return *Hud().ExperimentPanelData(); }
    static MenuState State() { return Hud().CurrentMenuState(); }

    /// Unlike a touch, it lets a handler's exception through.
    static void Press(const Ref<UiDataStorageNodeButton>& button) { button->pressedAction(); }
    /// As the menus' view does when it has finished sliding.
    static void FinishTransition() { Nodes().menuStateSelector->OnStateComplete(EnumName(State())); }
    void FinishEffect();

    static std::vector<std::string> RowIds(const List& list);
    /// One row's copy of a node of the template.
    template <class T>
    static Ref<T> Row(const List& list, int index, const Ref<T>& node) {
        return At(list->Nodes(), index).Cast<UiDataStorageNodeCell>()->FindNode(node);
    }
    static void PressRow(const List& list, int index) { Press(Row(list, index, Nodes().menuButton)); }
    static bool RowEnabled(const List& list, int index) {
        return Row(list, index, Nodes().menuButton)->pressEnabled.Value();
    }
    static IdleUnlockState RowState(const List& list, int index) {
        return Row(list, index, Nodes().menuButtonSelector)->CurrentState();
    }
    static std::string KeyOf(const Ref<UiDataStorageNodeText>& node) { return node->text.Value().Key(); }
};

}  // namespace Halvix::Template
