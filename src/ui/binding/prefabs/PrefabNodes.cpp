/*
 * Holds what a view needs to show an instance of an object template: the template, the nodes bound
 * to its elements, and its texts. Format takes a text through a cache of translations and then
 * fills its placeholders into one shared buffer. The reference variant gets its template from an
 * asynchronous load and keeps the handle, so that a new name or a shutdown can cancel it. The
 * particle variant raises a flag and leaves a routine to lower it.
 */
#include "ui/binding/prefabs/PrefabNodes.h"

#include "data/assets/AssetManager.h"
#include "ui/binding/texts/Placeholders.h"

namespace Halvix {
namespace {

/// An instance has only a few keys, but a text that counts would add one every frame.
constexpr std::size_t MostTranslations = 256;

// Serves the six binding lists, whose node types differ. Only data is redirected; id names an
// element of the instance and is the same for a clone.
template <class Binding>
void RemapBindings(std::vector<Binding>& bindings, const ReferenceMap& referenceMap) {
    for (Binding& binding : bindings) referenceMap.TryRemap(binding.data);
}

}  // namespace

void UiDataStorageNodePrefab::Describe(Engine::Type<UiDataStorageNodePrefab>& type) {
    type.Base<UiDataStorageNode>()
        .Field("prefab", &UiDataStorageNodePrefab::prefab)
        .Field("parent", &UiDataStorageNodePrefab::parent)
        .Field("substitutionList", &UiDataStorageNodePrefab::substitutionList,
               UiDataStorageNodeFilterAttribute({&Engine::TypeOf<IUiDataStorageTextSubstitution>()}))
        .Field("progressList", &UiDataStorageNodePrefab::progressList)
        .Field("indexList", &UiDataStorageNodePrefab::indexList)
        .Field("countList", &UiDataStorageNodePrefab::countList)
        .Field("buttonList", &UiDataStorageNodePrefab::buttonList)
        .Field("enableList", &UiDataStorageNodePrefab::enableList)
        .Field("textList", &UiDataStorageNodePrefab::textList);
}

void UiDataStorageNodePrefab::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNode::OnInitialise(original);
    ForgetTranslations();
    // Cached entries hold text in the current language, so a change has to empty the map.
    GetManager()->LanguageHasChanged.Add(this, &UiDataStorageNodePrefab::ForgetTranslations);
}

void UiDataStorageNodePrefab::OnShutdown() {
    // The manager is empty once the asset is shut down, and then there is nothing to unsubscribe
    // from.
    if (const Ref<UiNodeHost> manager = GetManager())
        manager->LanguageHasChanged.Remove(this, &UiDataStorageNodePrefab::ForgetTranslations);
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodePrefab::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNode::RemapReferences(referenceMap);
    referenceMap.RemapAll(substitutionList);
    RemapBindings(progressList, referenceMap);
    RemapBindings(indexList, referenceMap);
    RemapBindings(countList, referenceMap);
    RemapBindings(buttonList, referenceMap);
    RemapBindings(enableList, referenceMap);
    RemapBindings(textList, referenceMap);
}

const std::string& UiDataStorageNodePrefab::Format(const std::string& originalText) {
    return ProcessSubstitutions(Translate(originalText));
}

const std::string& UiDataStorageNodePrefab::Translate(const std::string& key) {
    if (const auto found = translations.find(key); found != translations.end()) return found->second;
    // With 256 entries stored, the next new key empties the whole map and becomes its only entry.
    // References handed out earlier die with it, so Format uses its result at once.
    if (translations.size() >= MostTranslations) ForgetTranslations();
    return translations.emplace(key, LocalisationConverter()->ConvertLocalisationText(key)).first->second;
}

const std::string& UiDataStorageNodePrefab::ProcessSubstitutions(const std::string& original) {
    try {
        // Writes to formatted and not to original, which is the cached translation and must keep
        // its placeholders for the next call.
        ReplacePlaceholders(formatted, original, [this](std::string_view name) {
            return SubstitutionText(substitutionList, name);
        });
    } catch (const Engine::Error&) {
        // What has been replaced so far is better than no text.
    }
    return formatted;
}

void UiDataStorageNodePrefabReference::Describe(Engine::Type<UiDataStorageNodePrefabReference>& type) {
    type.Base<UiDataStorageNodePrefab>().Field("prefabReference",
                                               &UiDataStorageNodePrefabReference::prefabReference);
}

void UiDataStorageNodePrefabReference::SetReference(const std::string& value) {
    if (prefabReference.Assigned() && prefabReference.Value() == value) return;
    prefabReference.SetValue(value);
    CancelLoad();
    handle = GetManager()->GetAssetManager()->LoadAsset<SceneObject>(value, Ref(this));
}

void UiDataStorageNodePrefabReference::CancelLoad() {
    if (const Ref<IHandle> running = std::exchange(handle, nullptr)) running->Cancel();
}

void UiDataStorageNodePrefabReference::OnComplete(const Ref<SceneObject>& loaded) {
    handle = nullptr;
    // Set before the event is raised, so a subscriber that reads prefab finds the new template.
    prefab.SetValue(loaded);
    onLoaded(loaded);
}

void UiDataStorageNodePrefabReference::OnFailed(const IError& error) {
    error.Log();
    // Shares the cleanup, which ignores its argument, so null will do.
    OnException(nullptr);
}

void UiDataStorageNodePrefabReference::OnException(std::exception_ptr) {
    handle = nullptr;
    prefab.Unset();
}

void UiDataStorageNodePrefabReference::OnShutdown() {
    // Subscribers go first, so that nothing the cancel sets off can reach them through onLoaded.
    onLoaded.Clear();
    CancelLoad();
    UiDataStorageNodePrefab::OnShutdown();
}

void UiDataStorageNodeParticlePrefab::Describe(Engine::Type<UiDataStorageNodeParticlePrefab>& type) {
    type.Base<UiDataStorageNodePrefab>().Field("active", &UiDataStorageNodeParticlePrefab::active);
}

void UiDataStorageNodeParticlePrefab::Trigger() {
    active.SetValue(true);
    GetManager()->BeginRoutine(EndTrigger());
}

Routine UiDataStorageNodeParticlePrefab::EndTrigger() {
    // The flag stays up through the whole of the next frame, so a view that reads it once a frame
    // sees it whichever of the two updates first.
    co_await NextFrame();
    co_await EndOfFrame();
    active.Unset();
}

}  // namespace Halvix
