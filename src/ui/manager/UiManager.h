#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "services/touch/IInputHandlerManager.h"
#include "ui/binding/UiFormatting.h"
#include "ui/binding/UiNodeHost.h"
#include "ui/binding/lists/UiDataStorageNodeList.h"
#include "ui/manager/panels/UiManagerPanel.h"

namespace Engine {
class EventSystem;
class Material;
}  // namespace Engine

namespace Halvix {

class StandaloneInputModuleExtended;
class UiPanel;
class UiSoundManager;

/// A panel has been loaded, or has shut down.
struct NotificationUiPanel : BaseNotification {
    enum class State { Opened, Closed };

    NotificationUiPanel(Ref<UiManagerPanel> panel, State panelState)
        : panel(std::move(panel)), panelState(panelState) {}

    Ref<UiManagerPanel> panel;
    State panelState;
};

struct ScreenHasBecomeOccludedByUiNotification : BaseNotification {};
struct ScreenHasStoppedBeingOccludedByUiNotification : BaseNotification {};

/// Every screen exists through this manager. It loads a panel's scene by name, keeps the open panels, clones
/// list rows, and decides whether the UI can be touched and whether it hides the game. See docs/ui.md.
class UiManager : public UiNodeHost, public UiFormatting, public IInputHandlerManager {
public:
    using Panel = UiManagerPanel;
    using Node = UiDataStorageNode;
    using List = UiDataStorageNodeList;

    /// No panel can be touched until every blocker has been disposed. Dropping one does not dispose it.
    class InputBlocker : public Engine::Object {
    public:
        explicit InputBlocker(const Ref<UiManager>& ownerManager);

        bool Disposed() const { return disposed; }
        /// A second call is an InvalidOperationError.
        void Dispose();
        /// Disposes it, unless that has been done.
        void Release();

    private:
        Ref<UiManager> manager;
        bool disposed = false;
    };

    static constexpr const char* LogCategory = "Halvix.Ui.UiManager";

    static void Describe(Engine::Type<UiManager>& type);

    Event<ButtonSound, const std::string&> SoundHasTriggered;  ///< With the identifier of the button.

    /// Loads the scene of that name and makes a TPanel of it. Input is blocked until a frame after the
    /// completion. The name of a panel that is still registered is an ArgumentError.
    template <class TPanel = Panel>
    Ref<IAssetHandle> Load(const std::string& panelName, DefaultAsynchronousOperation<Ref<TPanel>> operation,
                           const Ref<IAssetHandle>& parentHandle = {},
                           std::function<void()> finaliseAction = {}, bool persistLoadedScene = false,
                           bool enable = true) {
        PanelRequest request{
            .name = panelName,
            .persistent = persistLoadedScene,
            .create = [](UiManager& manager, const Ref<IScene>& scene, const Ref<UiDataStorage>& data,
                         const Panel::DataList& secondaryDataList) -> Ref<Panel> {
                return manager.CreateManagedObject<TPanel>(scene, data, secondaryDataList);
            },
            .operation = {[complete = operation.completionAction](const Ref<Panel>& panel) {
                              complete(panel.As<TPanel>());
                          },
                          operation}};
        return LoadPanel(std::move(request), parentHandle, std::move(finaliseAction), enable);
    }
    /// Shuts the panel down and unloads its scene.
    virtual void Close(const Ref<Panel>& panel);

    bool HasPanel(const std::string& name) const { return namePanelDictionary.contains(name); }
    /// A name that is not registered is a KeyNotFoundError.
    Ref<Panel> GetPanelByName(const std::string& name) const { return namePanelDictionary.at(name); }
    void SetActive(const Ref<Panel>& panel, bool active) { panel->SceneSetActive(active); }
    bool HasCameraCanvas() const;

    /// Adds a row to a list: a clone of its element, filed under T or else under the element's own class.
    /// Nodes that are cloned with one reference map refer to each other's clones.
    template <class T = Node>
    Ref<T> CloneListElement(ReferenceMap& referenceMap, const Ref<Panel>& panel, const Ref<List>& list,
                            const std::string& customIdentifier = {}, bool disabled = false) {
        return CloneRow(referenceMap, GroupOf<T>(list->element), panel, list, customIdentifier, disabled)
            .template Cast<T>();
    }
    template <class T = Node>
    Ref<T> CloneListElement(const Ref<Panel>& panel, const Ref<List>& list,
                            const std::string& customIdentifier = {}, bool disabled = false) {
        ReferenceMap referenceMap;
        return CloneListElement<T>(referenceMap, panel, list, customIdentifier, disabled);
    }
    Ref<Node> CloneListElement(const Engine::TypeInfo& elementType, const Ref<Panel>& panel,
                               const Ref<List>& list, const std::string& customIdentifier = {},
                               bool disabled = false);
    /// Destroys a row. Name the type that it was cloned with, if any.
    template <class T = Node>
    void RemoveListElement(const Ref<Panel>& panel, const Ref<List>& list, const Ref<Node>& node) {
        RemoveListElement(GroupOf<T>(node), panel, list, node);
    }
    void RemoveListElement(const Engine::TypeInfo& elementType, const Ref<Panel>& panel,
                           const Ref<List>& list, Ref<Node> node);

    [[nodiscard]] Ref<InputBlocker> BlockInput() { return New<InputBlocker>(this); }
    bool InputBlocked() const { return blockInputReferenceCount > 0; }
    bool IsHandlingInput() const override;
    bool IsHandlingInput(int pointerId) const override;
    bool AcquireSingleTouch() override;
    /// Empty when the manager's template brings its own event system.
    const Ref<StandaloneInputModuleExtended>& InputModule() const { return inputModule; }
    Event<const TouchedObjectInfo&>* ValidTapEvent() override;

    /// The box around every opaque occluder, in screen pixels.
    std::optional<Rect> GetOcclusionArea() const;
    /// Any overlap counts.
    bool IsRectangleOccluded(const Rect& rectangle) const;
    /// As of the last late frame.
    bool IsScreenOccluded() const { return screenOccluded; }

    void LanguageChanged() { LanguageHasChanged(); }
    void TriggerSound(ButtonSound sound, const std::string& identifier) override;

    /// Loads GreyscaleMaterial, after which the manager is Ready.
    virtual void LoadDefaultAssets();
    virtual bool Ready() const { return static_cast<bool>(greyscaleMaterial); }
    const Ref<Engine::Material>& GreyscaleMaterial() const { return greyscaleMaterial; }

    Ref<ILocalisationConverter> LocalisationConverter() const override { return localisationConverter; }
    Ref<AssetManager> GetAssetManager() const override { return assetManager; }
    Ref<CacheManager> GetCacheManager() const override { return cacheManager; }

    UpdateState OnLateFrame() override;

protected:
    /// Empty for a silent UI.
    virtual Ref<UiSoundManager> SoundManager() const = 0;
    /// Appended to a panel's name to give its scene's.
    virtual std::string PanelSuffix() const { return {}; }
    /// The operation to which Load adds its own handlers.
    virtual DefaultAsynchronousOperation<Ref<IScene>> CreateUiLoadingOperation(bool /*enable*/) { return {}; }

    void SetLocalisationConverter(Ref<ILocalisationConverter> value) {
        localisationConverter = std::move(value);
    }

    void OnInitialise() override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

private:
    friend Panel;

    struct PanelRequest {
        std::string name;
        bool persistent;
        Ref<Panel> (*create)(UiManager&, const Ref<IScene>&, const Ref<UiDataStorage>&,
                             const Panel::DataList&);
        DefaultAsynchronousOperation<Ref<Panel>> operation;
    };

    template <class T>
    static const Engine::TypeInfo& GroupOf(const Ref<Node>& node) {
        return std::is_same_v<T, Node> ? node->GetType() : Engine::TypeOf<T>();
    }

    Ref<IAssetHandle> LoadPanel(PanelRequest request, const Ref<IAssetHandle>& parentHandle,
                                std::function<void()> finaliseAction, bool enable);
    void RequireFreeName(const std::string& panelName) const;
    void OpenPanel(PanelRequest& request, const Ref<IScene>& scene, const Ref<InputBlocker>& blocker);
    Ref<UiPanel> PrepareScene(const IScene& scene, const std::string& panelName);
    Routine DelayedDispose(Ref<InputBlocker> blocker);
    void PanelClosed(const Ref<Panel>& panel);
    std::vector<Ref<Panel>> Panels() const;
    void UnloadSharedAssets(bool persistentToo);
    void CountBlocker(int change);
    static Ref<Node> CloneRow(ReferenceMap& referenceMap, const Engine::TypeInfo& elementType,
                              const Ref<Panel>& panel, const Ref<List>& list,
                              const std::string& customIdentifier, bool disabled);

    Ref<AssetManager> assetManager;
    Ref<CacheManager> cacheManager;
    Ref<ILocalisationConverter> localisationConverter;
    Ref<Engine::EventSystem> uiEventSystem;
    Ref<StandaloneInputModuleExtended> inputModule;
    Ref<Engine::Material> greyscaleMaterial;
    OrderedMap<std::string, Ref<Panel>> namePanelDictionary;
    OrderedSet<Ref<UiDataStorageAsset>> sharedAssetMap;
    int blockInputReferenceCount = 0;
    int singleTouchFrame = 0;
    bool screenOccluded = false;
};

}  // namespace Halvix
