#pragma once

#include "data/localisation/ILocalisationConverter.h"
#include "engine/content/Resources.h"
#include "support/data/FrameworkTest.h"
#include "ui/manager/UiManager.h"

namespace Halvix {

/// A UI manager for tests. It translates a key as the language, a colon and the key.
class TestUiManager : public UiManager, public ILocalisationConverter {
public:
    std::string Language() const override { return language; }
    std::string LanguageCode() const override { return language; }
    std::string ConvertLocalisationText(const std::string& key) const override {
        return language + ":" + key;
    }

    std::string language = "en";

protected:
    Ref<UiSoundManager> SoundManager() const override;
    void OnInitialise() override;
};

/// A test of panels in a running scene, on a screen of 540 by 960 that is one pixel to each canvas unit.
/// A fixture of a higher layer registers its own types before it loads a panel.
///
///     LoadPanel(R"(
///       title: {UiDataStorageNodeText: {}})", R"(
///       - {name: Title, components: [...]})");
class PanelTest : public FrameworkTest {
protected:
    explicit PanelTest(Storage storage = Storage::OnDisk);

    /// Adds the scene `name` and its node file `name`_nodes. `nodes` is what that file has under "assets",
    /// indented. `children` is the list of objects on the canvas, which name nodes by their keys.
    /// `panelFields` goes inside the braces of the UiPanel.
    void AddPanel(const std::string& name, const std::string& nodes, const std::string& children = {},
                  const std::string& panelFields = {});

    /// Loads a panel scene, and runs frames until it can be touched. It becomes `panel`.
    template <class TPanel = UiManager::Panel>
    Ref<TPanel> OpenPanel(const std::string& name, bool persistent = false) {
        panel = nullptr;
        ui->Load<TPanel>(
            name, [this](const Ref<TPanel>& loaded) { panel = loaded; }, {}, {}, persistent);
        EXPECT_TRUE(RunUntil([&] { return panel && !ui->InputBlocked(); }, 1)) << name << " did not open";
        return panel.As<TPanel>();
    }
    /// Both of the above, under a new name.
    Ref<UiManager::Panel> LoadPanel(const std::string& nodes, const std::string& children = {},
                                    const std::string& panelFields = {});

    /// An authored node of `panel`.
    template <class T>
    Ref<T> Node(const std::string& name) const {
        return panel->FindDataStorageNode<T>(name);
    }
    /// The first object of that name in `panel`, active or not.
    Ref<SceneObject> Named(const std::string& name) const;
    template <class T>
    Ref<T> ComponentOf(const std::string& name) const {
        return Named(name)->GetComponent<T>();
    }
    Rect OnScreen(const std::string& name) const;
    Vector2 CentreOf(const std::string& name) const { return OnScreen(name).Centre(); }

    Ref<TestUiManager> ui;
    Ref<UiManager::Panel> panel;

private:
    int panelsLoaded = 0;
};

}  // namespace Halvix
