/*
 * Keeps the list of loaded scenes, the active one among them and a persistent scene outside that
 * list. Loading builds the objects from content, registers a new scene and then launches them into
 * it; the asynchronous forms defer the same work. Destroying a scene takes it off the books first
 * and then removes its roots. If it was ever active, a cleanup step later frees what was
 * destroyed.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/Resources.h"
#include "engine/format/Strings.h"
#include "engine/object/ObjectHeap.h"
#include "engine/scene/Assembly.h"

namespace Engine {

namespace {

[[noreturn]] void ThrowUnknownScene(std::string_view name) {
    throw KeyNotFoundError("There is no scene named " + std::string(name));
}

}  // namespace

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Transform>& root : roots) objects.push_back(root->GetSceneObject());
    return objects;
}

void Scene::Dismantle() {
    // Comes first, so that hooks run by the roots below no longer find this scene among the loaded
    // ones.
    Service<Scenes>().Forget(*this);
    // A hook may add roots while the others go.
    while (!roots.empty()) {
        // Holds a reference of its own, since the destruction may take the root off the list. The
        // erase afterwards makes sure that the loop moves on.
        const Ref<Transform> root = roots.front();
        DestroyNow(root->GetSceneObject());
        std::erase(roots, root);
    }
}

Scenes::Scenes(Runtime& runtime) : runtime(runtime) {
    runtime.AddStep(FrameStage::Cleanup, [this] {
        // While an unload is pending the flag is left set, so with two of them the heap is freed
        // once, after the second.
        if (unloading > 0 || !std::exchange(mainSceneChanged, false)) return;
        // Now, so that a release of resources in this frame finds them let go of, and again for what it
        // destroys.
        this->runtime.Heap().FreeDestroyed();
        this->runtime.RequestSweep();
    });
}

Ref<Scene> Scenes::Find(std::string_view name) const {
    for (const Ref<Scene>& scene : loaded) {
        if (Strings::EqualsIgnoringCase(scene->Name(), name)) return scene;
    }
    return nullptr;
}

// Never empty: with no scene loaded it makes one.
Ref<Scene> Scenes::Active() {
    if (!active) SetActive(loaded.empty() ? CreateEmpty("Untitled") : loaded.front());
    return active;
}

void Scenes::SetActive(const Ref<Scene>& scene) {
    if (!scene || scene == persistent) throw ArgumentError("Only a loaded scene can be made active");
    active = scene;
    // Stays set when another scene becomes active, so unloading this one later still leads to a
    // cleanup.
    scene->wasActive = true;
}

bool Scenes::CanLoad(std::string_view name) const {
    return runtime.Get<Resources>().FindScene(name) != nullptr;
}

Ref<Scene> Scenes::Load(std::string_view name) {
    ContentFile* file = runtime.Get<Resources>().FindScene(name);
    if (!file) ThrowUnknownScene(name);
    // Built before the scene exists, so content that fails to build leaves no empty scene in the
    // list.
    Resources::BuiltScene built = Resources::BuildScene(*file);
    Ref<Scene> scene = CreateEmpty(std::move(built.name));
    Assembly::Launch(built.roots, nullptr, &*scene);
    runtime.Guard([&] { SceneWasLoaded(scene); });
    return scene;
}

// An unknown name fails here, in the caller. A failure in the deferred load is caught by the
// guard, and the operation still completes, with its scene left empty. The name is copied because
// the view may be gone by then.
Ref<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    if (!CanLoad(name)) ThrowUnknownScene(name);
    Ref<SceneLoad> load = New<SceneLoad>();
    runtime.Defer([this, load, name = std::string(name)] {
        runtime.Guard([&] { load->scene = Load(name); });
        load->Complete();
    });
    return load;
}

Ref<Scene> Scenes::CreateEmpty(std::string name) {
    Ref<Scene> scene = loaded.emplace_back(New<Scene>(std::move(name)));
    // With no active scene, the oldest loaded one takes over, which need not be the new one.
    if (!active) SetActive(loaded.front());
    return scene;
}

Ref<AsyncOperation> Scenes::UnloadAsync(const Ref<Scene>& scene) {
    Ref<AsyncOperation> unload = New<AsyncOperation>();
    // Counted from the request, not from the deferred work, so the cleanup step waits for it.
    ++unloading;
    runtime.Defer([this, scene, unload] {
        DestroyNow(scene);
        --unloading;
        unload->Complete();
    });
    return unload;
}

void Scenes::Forget(Scene& scene) {
    std::erase(loaded, Ref(&scene));
    if (active == &scene) active = nullptr;
    if (persistent == &scene) persistent = nullptr;
    mainSceneChanged |= scene.wasActive;
}

void Scenes::MoveToScene(const Ref<SceneObject>& root, const Ref<Scene>& scene) {
    if (!scene) throw ArgumentError("An object can only move to a loaded scene");
    // The second test turns away templates, which have no parent but no scene either.
    if (root->transform->parent || !root->scene)
        throw ArgumentError(root->Name() + " is not the root of a scene");
    root->transform->Unlink();
    root->transform->Link(nullptr, &*scene);
}

// The persistent scene is made on first use. It is not in `loaded`, so Find does not return it.
void Scenes::KeepAcrossLoads(const Ref<SceneObject>& root) {
    if (!persistent) persistent = New<Scene>("Persistent");
    MoveToScene(root, persistent);
}

Ref<SceneObject> Scenes::FindObject(std::string_view name) const {
    for (const Ref<Transform>& transform : FindComponents<Transform>()) {
        if (transform->Name() == name) return transform->GetSceneObject();
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> Scenes::AllRoots(Search search) const {
    std::vector<Ref<Scene>> scenes = loaded;
    if (persistent) scenes.push_back(persistent);
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<Scene>& scene : scenes) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            if (search == Search::All || root->ActiveInHierarchy()) roots.push_back(root);
        }
    }
    return roots;
}

// Works through a list gathered beforehand. An earlier hook may have destroyed a later component,
// hence the test, and an exception from one does not keep the hook from the rest.
void Scenes::Broadcast(FunctionRef<void(Component&)> hook) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component) runtime.Guard([&] { hook(*component); });
    }
}

// The newest scene goes first. Each pass looks at the list afresh, so a scene loaded by a hook is
// destroyed too; Forget shortens the list.
void Scenes::DestroyEverything() {
    // The persistent objects go last, since the others rely on them.
    while (!loaded.empty() || persistent) DestroyNow(loaded.empty() ? persistent : loaded.back());
}

}  // namespace Engine
