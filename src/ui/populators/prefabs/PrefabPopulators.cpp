/*
 * Keeps one spawned instance in step with the template and parent that a node gives. Refresh
 * compares both with the ones last used: a new template destroys the old instance and spawns
 * another, while a new parent only attaches the existing one again. Spawn, Attach and Destroy are
 * virtual, so the subclasses add their work at those points: one connects a controller that binds
 * widgets, the other collects particle systems and plays them.
 */
#include "ui/populators/prefabs/PrefabPopulators.h"

#include <algorithm>
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace Halvix {

void UiPrefabPopulatorCommon::Describe(Engine::Type<UiPrefabPopulatorCommon>& type) {
    type.Base<UiNodePopulator>()
        .Field("id", &UiPrefabPopulatorCommon::id)
        .Field("firstSibling", &UiPrefabPopulatorCommon::firstSibling)
        .Field("prefabInstance", &UiPrefabPopulatorCommon::prefabInstance);
}

bool UiPrefabPopulatorCommon::Setup() {
    if (!node) return false;
    // Takes the instance that content names as the default template now, because the member later
    // holds the spawned clone.
    prefab = Wrap(node->prefab, prefabInstance);
    parent = Wrap(node->parent, {GetTransform().As<Engine::RectTransform>(), {}});
    return true;
}

void UiPrefabPopulatorCommon::Refresh() {
    if (!node) return;
    // Spawning also records the current parent, so the comparison below then finds no difference
    // and the instance is not attached a second time.
    if (!SameValue(prefab.Value(), prefabReference)) ChangePrefab();
    if (parent.Value() == parentReference) return;

    parentReference = parent.Value();
    // The parent counts as seen even without an instance; ChangePrefab reads it again when it
    // spawns one.
    if (!prefabInstance) return;
    parentTransform = parentReference.GetRectTransform();
    Attach();
}

void UiPrefabPopulatorCommon::ChangePrefab() {
    prefabReference = prefab.Value();
    if (prefabInstance) Destroy();
    if (prefabReference) {
        parentReference = parent.Value();
        parentTransform = parentReference.GetRectTransform();
        Spawn();
    }
    // Comes last, so that the new instance is already in place when the node is told. A change to
    // no template is reported too.
    if (!id.empty()) node->OnPrefabChanged(id);
}

void UiPrefabPopulatorCommon::Spawn() {
    prefabInstance = Clone(prefabReference, parentTransform ? parentTransform : GetTransform());
    Attach();
}

void UiPrefabPopulatorCommon::Attach() {
    if (!prefabInstance) return;
    const Ref<Transform>& placed = prefabInstance->GetTransform();
    placed->SetParent(parentTransform ? parentTransform : GetTransform(), Engine::Keep::LocalPose);
    if (firstSibling) placed->SetAsFirstSibling();
    if (!prefabReference) return;

    // The pose is copied from the template on every attach, not just after cloning, because the
    // instance may have been moved or given another parent since.
    const Ref<Transform>& authored = prefabReference->GetTransform();
    placed->SetLocalRotation(authored->LocalRotation());
    placed->SetLocalScale(authored->LocalScale());
    placed->SetLocalPosition(authored->LocalPosition());
    if (const auto* rectangle = Engine::RectTransform::From(authored)) {
        // Set after the local position, so that for a rectangle the anchored position has the last
        // word.
        Engine::RectTransform::From(placed)->SetAnchoredPosition(rectangle->AnchoredPosition());
    }
}

void UiPrefabPopulatorCommon::Destroy() {
    // Empties the member before the object is destroyed, so that nothing can reach it through here
    // meanwhile.
    Engine::Destroy(std::exchange(prefabInstance, nullptr));
}

void UiPrefabPopulator::Describe(Engine::Type<UiPrefabPopulator>& type) {
    type.Base<UiPrefabPopulatorCommon>().Field("progress", &UiPrefabPopulator::progress);
}

bool UiPrefabPopulator::Setup() {
    if (!UiPrefabPopulatorCommon::Setup()) return false;
    controller = New<UiPrefabController>();
    // The controller outlives the single instances, so the node is connected once here rather than
    // at each Spawn.
    controller->OnAnimationEvent.Add(node, &UiDataStorageNodePrefab::OnAnimationEvent);
    controller->OnEvent.Add(node, &UiDataStorageNodePrefab::OnEvent);
    return true;
}

void UiPrefabPopulator::Refresh() {
    // The base may replace the instance, so it goes first and the controller then pushes values
    // into the new one.
    UiPrefabPopulatorCommon::Refresh();
    controller->Refresh();
}

void UiPrefabPopulator::Spawn() {
    UiPrefabPopulatorCommon::Spawn();
    controller->SetupInstance(node, prefabInstance, progress);
}

void UiPrefabPopulator::Destroy() {
    // The controller is told while the instance still exists.
    controller->ShutdownInstance(node);
    UiPrefabPopulatorCommon::Destroy();
}

void UiParticlePrefabPopulator::Describe(Engine::Type<UiParticlePrefabPopulator>& type) {
    type.Base<UiPrefabPopulatorCommon>().Field("reattachTransform",
                                               &UiParticlePrefabPopulator::reattachTransform);
}

void UiParticlePrefabPopulator::Register(const Ref<UiDataStorageNode>& value) {
    UiPrefabPopulatorCommon::Register(value.Cast<UiDataStorageNodeParticlePrefab>());
}

bool UiParticlePrefabPopulator::Setup() {
    const auto particleNode = node.As<UiDataStorageNodeParticlePrefab>();
    if (!particleNode) return false;
    activeValue = Wrap(particleNode->active, false);
    return UiPrefabPopulatorCommon::Setup();
}

void UiParticlePrefabPopulator::Refresh() {
    UiPrefabPopulatorCommon::Refresh();
    // isActive means that a run has been started and was not yet seen to end. It keeps Play and
    // Stop from being repeated on each refresh.
    if (!activeValue.Value()) {
        if (isActive) Stop();
    } else if (!isActive) {
        Play();
    } else {
        // This makes the effect repeat: once no system is playing, the flag drops and the next
        // Refresh calls Play. An effect that replaced another in the middle of a run is started
        // the same way, as its systems are not yet playing.
        isActive = std::ranges::any_of(particleSystemList,
                                       [](const auto& system) { return system && system->IsPlaying(); });
    }
}

void UiParticlePrefabPopulator::Play() {
    // An effect under reattachTransform no longer moves with its parent, so it is placed afresh
    // before each run.
    Attach();
    for (const auto& system : particleSystemList) {
        if (system) system->Play();
    }
    isActive = true;
}

void UiParticlePrefabPopulator::Stop() {
    for (const auto& system : particleSystemList) {
        if (system) system->Stop();
    }
    isActive = false;
}

void UiParticlePrefabPopulator::HandleDisabled() {
    // Also clears isActive, so the effect starts again at the first active Refresh after the view
    // is enabled.
    Stop();
    UiPrefabPopulatorCommon::HandleDisabled();
}

void UiParticlePrefabPopulator::Shutdown() {
    // An effect that was moved under another transform does not go away with this object, so it is
    // destroyed explicitly.
    if (!reattachTransform.Empty()) Destroy();
}

void UiParticlePrefabPopulator::Spawn() {
    UiPrefabPopulatorCommon::Spawn();
    particleSystemList = prefabInstance->GetComponentsInChildren<Engine::ParticleSystem>();
}

void UiParticlePrefabPopulator::Attach() {
    UiPrefabPopulatorCommon::Attach();
    if (prefabInstance && reattachTransform) prefabInstance->GetTransform()->SetParent(reattachTransform);
}

void UiParticlePrefabPopulator::Destroy() {
    particleSystemList.clear();
    UiPrefabPopulatorCommon::Destroy();
}

}  // namespace Halvix
