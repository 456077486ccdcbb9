/*
 * Builds panels for tests out of fragments of YAML and opens them in a running scene. The
 * constructor registers the binding and manager types, starts a scene with a TestUiManager and
 * keeps that manager in ui. LoadPanel chains AddPanel, which adds a node file and a scene that
 * uses it, with OpenPanel, which leaves the result in panel. Named and OnScreen search that panel,
 * so one has to be open first.
 */
#include "support/ui/manager/PanelTest.h"

#include <fmt/format.h>
#include <sstream>

#include "support/engine/UiTest.h"
#include "ui/binding/UiBindingTypes.h"
#include "ui/manager/UiManagerTypes.h"
#include "ui/manager/screen/RectTransformExtensions.h"
#include "ui/manager/sound/UiSoundManager.h"

namespace Halvix {

namespace {

// Six spaces are enough to nest the text under both "assets:" and the deeper "children:". Empty
// text gives an empty result.
std::string Indented(const std::string& text) {
    std::string result;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) result += "      " + line + "\n";
    return result;
}

}  // namespace

Ref<UiSoundManager> TestUiManager::SoundManager() const {
    return GetInitialiser()->GetManager<UiSoundManager>();
}

void TestUiManager::OnInitialise() {
    UiManager::OnInitialise();
    // The manager is its own converter, so with the default language the key title converts to
    // en:title.
    SetLocalisationConverter(this);
}

PanelTest::PanelTest(Storage storage) : FrameworkTest(storage) {
    RegisterUiBindingTypes(Service<Engine::TypeRegistry>());
    RegisterUiManagerTypes(Service<Engine::TypeRegistry>());
    StartScene<TestUiManager>();
    ui = Get<TestUiManager>();
}

void PanelTest::AddPanel(const std::string& name, const std::string& nodes, const std::string& children,
                         const std::string& panelFields) {
    AddContent(name + "_nodes.yaml",
               "UiDataStorageAsset: {}\n" + (nodes.empty() ? "" : "assets:\n" + Indented(nodes)));
    const std::string scene = fmt::format(R"(uses: [{0}_nodes]
objects:
  - template: ui/panel_root
    name: Panel
    components:
      - CanvasScaler: {{scaleMode: ConstantPixelSize}}
      - UiDataStorage: {{asset: {0}_nodes}}
      - UiPanel: {{{1}}}
)",
                                          name, panelFields);
    AddContent("scenes/" + name + ".yaml",
               scene + (children.empty() ? "" : "    children:\n" + Indented(children)));
}

Ref<UiManager::Panel> PanelTest::LoadPanel(const std::string& nodes, const std::string& children,
                                           const std::string& panelFields) {
    // The counter gives test_panel_1, test_panel_2 and so on, so a second panel in one test does
    // not collide with the content of the first.
    const std::string name = fmt::format("test_panel_{}", ++panelsLoaded);
    AddPanel(name, nodes, children, panelFields);
    return OpenPanel(name);
}

Ref<SceneObject> PanelTest::Named(const std::string& name) const {
    return Engine::FindNamed(panel->Scene()->RootSceneObjectList(), name);
}

Rect PanelTest::OnScreen(const std::string& name) const {
    return RectTransformExtensions::GetScreenRectangle(*ComponentOf<Engine::RectTransform>(name), nullptr);
}

}  // namespace Halvix
