#pragma once

#include "core/managers/ManagedObject.h"
#include "core/scenes/IScene.h"
#include "ui/binding/nodes/UiDataStorageAsset.h"

namespace Halvix {

class UiManager;
class UiPanel;

/// A loaded screen as game code holds it, known as UiManager::Panel. A subclass keeps the constructor:
/// `using Panel::Panel;`, or one of its own with the same arguments.
class UiManagerPanel : public ManagedObject<UiManager> {
public:
    using Panel = UiManagerPanel;
    using DataList = std::vector<Ref<UiDataStorage>>;

    UiManagerPanel(Ref<IScene> uiScene, Ref<UiDataStorage> uiData, DataList secondaryDataList);

    const std::string& Name() const { return scene->Name(); }
    const Ref<IScene>& Scene() const { return scene; }
    const Ref<UiDataStorage>& Data() const { return data; }
    /// Other panels may share these.
    const DataList& SecondaryDataList() const { return secondaryDataList; }
    bool HasCameraCanvas() const;

    /// The schema of type T, or empty. The identifier counts only where there are several, and is then
    /// required.
    template <class T>
    Ref<T> GetPanelData(const std::string& identifier = {}) const {
        return ChooseSchema(NodesOf<T>({data}), identifier).template As<T>();
    }
    template <class T>
    Ref<T> GetSecondaryPanelData(const std::string& identifier = {}) const {
        return ChooseSchema(NodesOf<T>(secondaryDataList), identifier).template As<T>();
    }

    /// The first such node, or empty. A custom identifier picks a list row's clone.
    template <class T>
    Ref<T> FindDataStorageNode(const std::string& identifier,
                               const std::string& customIdentifier = {}) const {
        for (const Ref<T>& node : FindDataStorageNodeList<T>(identifier)) {
            if (customIdentifier.empty() || node->customIdentifier == customIdentifier) return node;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> FindDataStorageNodeList(const std::string& identifier) const {
        std::vector<Ref<T>> nodes = data->GetDataStorage<T>();
        std::erase_if(nodes, [&](const Ref<T>& node) { return node->identifier != identifier; });
        return nodes;
    }

    /// Through the manager's Close, so that its override applies.
    void Close();
    void UnloadScene() { scene->Unload(true); }
    void SceneSetActive(bool active) { scene->SetActive(active); }

    /// Switches the panel's raycasters off or on.
    void BlockInput(bool blocked);
    bool IsTouchOver(Vector2 position) const;
    std::optional<Rect> GetOcclusionArea() const;

    virtual void OnPause(bool /*paused*/) {}

protected:
    /// By the UI clock. With no delay the action runs within the call; once the panel has shut down, never.
    void DelayedAction(float delay, std::function<void()> action);
    /// The same, with input blocked until the action has run.
    void DelayedActionBlocked(float delay, std::function<void()> action);

    void OnShutdown() override;

private:
    friend class UiManager;
    using NodeList = std::vector<Ref<UiDataStorageNode>>;

    template <class T>
    static NodeList NodesOf(const DataList& storages) {
        NodeList nodes;
        for (const Ref<UiDataStorage>& storage : storages) {
            for (const Ref<T>& node : storage->GetDataStorage<T>()) nodes.push_back(node);
        }
        return nodes;
    }
    static Ref<UiDataStorageNode> ChooseSchema(const NodeList& candidates, const std::string& identifier);
    Routine RunAfter(float delay, std::function<void()> action);

    Ref<IScene> scene;
    Ref<UiDataStorage> data;
    DataList secondaryDataList;
    Ref<UiPanel> uiPanel;
    bool persistent = false;
    std::vector<RoutineHandle> delayedActionSet;
    std::vector<Ref<Engine::Object>>
        delayedBlockers;  ///< The UiManager::InputBlocker of each blocked action that waits.
};

}  // namespace Halvix
