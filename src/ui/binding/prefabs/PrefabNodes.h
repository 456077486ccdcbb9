#pragma once

#include <unordered_map>

#include "core/execution/AsynchronousOperation.h"
#include "ui/binding/controls/ButtonNodes.h"
#include "ui/binding/selectors/SelectorNodes.h"
#include "ui/binding/texts/NumberTextNodes.h"

namespace Halvix {

class UiPrefabInstance;

/// What an instance's animation reports of it. The views know it as UiPrefabEventHandler::Event.
enum class UiPrefabEvent { Onscreen, Offscreen };

/// Has its view show an instance of an object template, and carries what that instance displays.
class UiDataStorageNodePrefab : public UiDataStorageNode {
public:
    /// Ties a node to the instance's elements of one name.
    template <class Node>
    struct Binding {
        static void Describe(Engine::Type<Binding>& type) {
            type.Field("id", &Binding::id).Field("data", &Binding::data);
        }

        std::string id;
        Ref<Node> data;
    };
    using Progress = Binding<UiDataStorageNodeProgress>;
    using Index = Binding<UiDataStorageNodeSelectorIndex>;
    using Count = Binding<UiDataStorageNodeCount>;
    using Button = Binding<UiDataStorageNodeButton>;
    using Enable = Binding<UiDataStorageNodeEnable>;
    using Text = Binding<UiDataStorageNodeTextCommon<>>;

    static void Describe(Engine::Type<UiDataStorageNodePrefab>& type);

    PrefabValue prefab;
    RectTransformChildValue parent;

    Event<const std::string&> PrefabHasChanged;
    Event<const std::string&> AnimationEventHasTriggered;  ///< With the clip event's text.
    Event<UiPrefabEvent> EventHasTriggered;
    Event<const Ref<UiPrefabInstance>&> InstanceWasAdded;
    Event<const Ref<UiPrefabInstance>&> InstanceWasRemoved;

    std::vector<Progress> progressList;
    std::vector<Index> indexList;
    std::vector<Count> countList;
    std::vector<Button> buttonList;
    std::vector<Enable> enableList;
    std::vector<Text> textList;

    /// Translates one of the instance's texts and fills its placeholders. The result lasts until the next
    /// call.
    const std::string& Format(const std::string& originalText);

    void OnInstanceAdded(const Ref<UiPrefabInstance>& instance) { InstanceWasAdded(instance); }
    void OnInstanceRemoved(const Ref<UiPrefabInstance>& instance) { InstanceWasRemoved(instance); }
    void OnEvent(UiPrefabEvent event) { EventHasTriggered(event); }
    void OnAnimationEvent(const std::string& text) { AnimationEventHasTriggered(text); }
    void OnPrefabChanged(const std::string& id) { PrefabHasChanged(id); }

    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void OnShutdown() override;
    void RemapReferences(const ReferenceMap& referenceMap) override;

private:
    const std::string& Translate(const std::string& key);
    const std::string& ProcessSubstitutions(const std::string& original);
    void ForgetTranslations() { translations.clear(); }

    std::vector<Ref<UiDataStorageNode>> substitutionList;
    std::unordered_map<std::string, std::string> translations;
    std::string formatted;
};

/// Loads its object template by name.
class UiDataStorageNodePrefabReference : public UiDataStorageNodePrefab,
                                         public IAsynchronousOperation<Ref<SceneObject>> {
public:
    static void Describe(Engine::Type<UiDataStorageNodePrefabReference>& type);

    Event<const Ref<SceneObject>&> onLoaded;

    /// Cancels a load of another name that is still running.
    virtual void SetReference(const std::string& value);

    void OnComplete(const Ref<SceneObject>& loaded) override;
    void OnFailed(const IError& error) override;
    void OnException(std::exception_ptr exception) override;
    void OnCancel() override { handle = nullptr; }
    void OnShutdown() override;

private:
    void CancelLoad();

    StringValue prefabReference;
    Ref<IHandle> handle;
};

/// A particle effect that game code fires once.
class UiDataStorageNodeParticlePrefab : public UiDataStorageNodePrefab {
public:
    static void Describe(Engine::Type<UiDataStorageNodeParticlePrefab>& type);

    BooleanValue active;

    /// `active` is true until the end of the next frame.
    void Trigger();

private:
    Routine EndTrigger();
};

}  // namespace Halvix
