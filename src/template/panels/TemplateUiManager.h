/*
 * Loads template panels by name and keeps them after closing, so that a later load can show the
 * same object again. Both Load overloads and Preload go through LoadOrRecycle: a new name goes to
 * UiManager::Load, while a known one is fetched and completed through a load group. Either way the
 * setup action runs first, then the panel's active state is set, and then the caller's completion
 * receives it. Close ends the cycle by calling OnClose, which by default fires HasClosed, and
 * hiding the panel.
 */
#pragma once

#include "engine/reflection/Type.h"
#include "ui/manager/UiManager.h"

namespace Halvix::Template {

class BaseTemplateGameManager;
class TemplateDataManager;

template <class T = void>
class TemplatePanel;

/// A panel that closing only hides, so that the next load shows it at once.
template <>
class TemplatePanel<void> : public UiManager::Panel {
public:
    using UiManagerPanel::UiManagerPanel;

    Event<> HasClosed;

    /// Before each showing. It is `recycled` when it was loaded already.
    virtual void Setup(bool recycled, const Ref<BaseTemplateGameManager>& gameManager) = 0;
    // An override has to call this one, or fire HasClosed itself, for the handlers to run.
    virtual void OnClose(bool /*recycle*/) { HasClosed(); }
};

/// One that is given a T for each showing.
template <class T>
class TemplatePanel : public TemplatePanel<> {
public:
    using TemplatePanel<>::TemplatePanel;

    // Closes off the setup without data: final keeps derived panels from overriding it, and a call
    // through TemplatePanel<> throws instead of preparing a panel that lacks its T.
    void Setup(bool, const Ref<BaseTemplateGameManager>&) final {
        throw InvalidOperationError("This method must not be called");
    }
    virtual void Setup(bool recycled, const Ref<BaseTemplateGameManager>& gameManager, const T& data) = 0;
};

/// The UI manager with the template's sounds and translations. It keeps closed template panels for reuse.
class TemplateUiManager : public UiManager {
public:
    template <class T = void>
    using Panel = TemplatePanel<T>;
    using UiManager::Load;

    void SetDataMananger(const Ref<TemplateDataManager>& dataManager);
    void Close(const Ref<UiManagerPanel>& panel) override;

    /// These load a template panel or bring it back, and set it up before they complete. A name that is
    /// loaded as another class is an InvalidOperationError.
    template <class T>
    Ref<IAssetHandle> Load(const std::string& panelName, const Ref<BaseTemplateGameManager>& gameManager,
                           DefaultAsynchronousOperation<Ref<T>> operation,
                           const Ref<IAssetHandle>& parentHandle = {},
                           std::function<void()> finaliseAction = {}, bool persistLoadedScene = false) {
        return LoadOrRecycle<T>(panelName, operation, parentHandle, std::move(finaliseAction),
                                persistLoadedScene, true,
                                [=](T& panel, bool recycled) { panel.Setup(recycled, gameManager); });
    }
    // type_identity_t keeps U from being deduced, so callers write Load<T, U> and the argument
    // converts to U. Without U this overload drops out, which leaves the one above.
    template <class T, class U>
    Ref<IAssetHandle> Load(const std::string& panelName, const Ref<BaseTemplateGameManager>& gameManager,
                           std::type_identity_t<U> data, DefaultAsynchronousOperation<Ref<T>> operation,
                           const Ref<IAssetHandle>& parentHandle = {},
                           std::function<void()> finaliseAction = {}, bool persistLoadedScene = false) {
        // The lambda holds its own copy of data, since the load can finish after this call has
        // returned.
        return LoadOrRecycle<T>(panelName, operation, parentHandle, std::move(finaliseAction),
                                persistLoadedScene, true,
                                [=](T& panel, bool recycled) { panel.Setup(recycled, gameManager, data); });
    }
    /// Leaves it hidden, and not set up.
    template <class T>
    Ref<IAssetHandle> Preload(const std::string& panelName, const Ref<IAssetHandle>& parentHandle = {},
                              bool persistLoadedScene = false) {
        // The empty setup action means that Setup has not run, yet a later Load finds the panel
        // loaded and passes `recycled` as true. A Setup must not take true to mean that it ran
        // before.
        return LoadOrRecycle<T>(panelName, {}, parentHandle, {}, persistLoadedScene, false, [](T&, bool) {});
    }

protected:
    Ref<UiSoundManager> SoundManager() const override;

private:
    template <class T, class SetupAction>
    Ref<IAssetHandle> LoadOrRecycle(const std::string& panelName,
                                    const DefaultAsynchronousOperation<Ref<T>>& operation,
                                    const Ref<IAssetHandle>& parentHandle,
                                    std::function<void()> finaliseAction, bool persistLoadedScene,
                                    bool loadActive, SetupAction setupAction) {
        const auto show = [=, complete = operation.completionAction](const Ref<T>& panel, bool recycled) {
            // Setup comes before completion, so the caller gets a panel that already has its data.
            setupAction(*panel, recycled);
            panel->SceneSetActive(recycled || loadActive);
            complete(panel);
        };
        if (!HasPanel(panelName)) {
            return UiManager::Load<T>(panelName,
                                      {[=](const Ref<T>& panel) { show(panel, false); }, operation},
                                      parentHandle, std::move(finaliseAction), persistLoadedScene);
        }
        const Ref<T> panel = GetPanelByName(panelName).As<T>();
        // The reference is empty when the loaded panel is not a T. The throw keeps such a panel
        // from reaching the setup action.
        if (panel.Empty()) ThrowLoadedAsOther(panelName, Engine::TypeOf<T>());
        // Goes through a load group although the panel is already there, so that the caller gets a
        // handle and a completion as from a fresh load.
        return CompleteNextFrame({[=] { show(panel, true); }, operation}, parentHandle,
                                 std::move(finaliseAction), persistLoadedScene);
    }

    [[noreturn]] void ThrowLoadedAsOther(const std::string& panelName, const Engine::TypeInfo& wanted) const;
    Ref<IAssetHandle> CompleteNextFrame(DefaultAsynchronousOperation<> operation,
                                        const Ref<IAssetHandle>& parentHandle,
                                        std::function<void()> finaliseAction, bool persist) const;
};

}  // namespace Halvix::Template
