/*
 * Attaches a small menu component of the test's own to a scene object in a booted game, hands it
 * an effect from the main menu's reward nodes, and checks what closing it does to the open menu.
 */
#include "idle/hud/IdleTemplateGenericMenu.h"
#include "idle/hud/MainMenuPanel.h"
#include "support/idle/IdleTest.h"

namespace Halvix::Template {
namespace {

class PhotoMenu : public IdleTemplateGenericMenu {
public:
    using IdleTemplateGenericMenu::Close;
};

using GenericMenuTest = IdleTest;

TEST_F(GenericMenuTest, AGamesOwnMenuFindsTheGameAndClosesItself) {
    Boot();
    RunSeconds(0.5);
    const auto menu = SceneObject::Create("Photo")->AddComponent<PhotoMenu>();
    menu->Initialise(
        Game()->GetMainMenuPanel()->PanelData()->reward.collectEffect);  // Any of the HUD's will do.
    ASSERT_TRUE(Game()->OpenMenu(MenuState::Generic1));
    menu->Close();
    EXPECT_EQ(Game()->CurrentMenuState(), MenuState::None);
    EXPECT_EQ(Game()->genericPanelsClosed, 1);

    ASSERT_TRUE(Game()->OpenMenu(MenuState::Settings));
    // Settings is not the component's menu, so it stays open, while the count still goes from 1 to
    // 2.
    menu->Close();
    EXPECT_EQ(Game()->CurrentMenuState(), MenuState::Settings);
    EXPECT_EQ(Game()->genericPanelsClosed, 2) << "The game hears of it in any state";
}

}  // namespace
}  // namespace Halvix::Template
