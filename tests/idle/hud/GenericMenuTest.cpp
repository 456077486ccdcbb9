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
}

}  // namespace
}  // namespace Halvix::Template
