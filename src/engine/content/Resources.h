#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/AsyncOperation.h"
#include "engine/object/Runtime.h"

namespace Engine {

class Asset;
class SceneObject;
struct ContentFile;

/// A resource that is being loaded.
class ResourceLoad final : public AsyncOperation {
public:
    /// Empty until the load is done, and if there is no such resource.
    Ref<Object> result;
};

/// The content files, loaded by name. A name is a path from the content folder without its extension, in
/// any letter case; "ui/nodes@coins" names one of a file's embedded assets. A load gives the same object each
/// time until that is unloaded or released. A mistake in a file is a ContentError.
///
/// The runtime's instance has the game's content. An asset bundle is another instance.
class Resources {
public:
    explicit Resources(Runtime& runtime);
    /// Starts empty. What its files refer to and it lacks comes from `fallback`.
    explicit Resources(Resources* fallback);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    /// A file hides an earlier one with the same path.
    void AddFolder(const std::string& folder);
    void AddFile(const std::string& path, std::string bytes);
    /// With their extensions, sorted.
    std::vector<std::string> Paths() const;

    /// The file's asset, or else its first embedded asset that is a T; or an object template, as its root
    /// SceneObject or as a component of the root. Empty when there is no such thing.
    template <class T>
    Ref<T> Load(std::string_view name) {
        return Load(name, TypeOf<T>()).template As<T>();
    }
    Ref<Object> Load(std::string_view name, const TypeInfo& type);

    /// Ends at the start of the next frame. A mistake in the file is reported then.
    template <class T>
    Ref<ResourceLoad> LoadAsync(std::string_view name) {
        return LoadAsync(name, TypeOf<T>());
    }
    Ref<ResourceLoad> LoadAsync(std::string_view name, const TypeInfo& type);

    /// Every T of a folder and the folders in it, in the order of their names.
    template <class T>
    std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> all;
        for (const Ref<Object>& each : LoadAll(folder, TypeOf<T>())) all.push_back(each.template As<T>());
        return all;
    }
    /// With `mentioning`, files whose text does not have it are not loaded at all.
    std::vector<Ref<Object>> LoadAll(std::string_view folder, const TypeInfo& type,
                                     std::string_view mentioning = {});

    /// Destroys a loaded asset now. The next load of its file starts from the authored state.
    static void Unload(const Ref<Asset>& asset);
    /// Destroys everything that was loaded from here, held or not.
    void UnloadAll();
    /// At the end of this frame, frees the files that nothing holds. Ends at the start of the next.
    Ref<AsyncOperation> ReleaseUnused();

    /// Reads a file as a load would, but runs no component's hooks beyond HandleLoaded. Throws for a mistake.
    void Check(const std::string& path);

private:
    friend class ContentBuilder;
    friend class Scenes;

    struct BuiltScene {
        std::string name;
        std::vector<Ref<SceneObject>> roots;
    };

    ContentFile& NewFile(const std::string& path);
    std::vector<ContentFile*> FilesNamed(std::string_view name);
    ContentFile* FindDocument(std::string_view name);
    ContentFile* FindScene(std::string_view name);
    static BuiltScene BuildScene(ContentFile& file);
    static void EnsureLoaded(ContentFile& file);
    static Ref<Object> Pick(ContentFile& file, std::string_view embeddedName, const TypeInfo& type);
    void ReleaseUnusedNow();

    Resources* fallback = nullptr;
    std::multimap<std::string, std::shared_ptr<ContentFile>> files;         ///< By lower-case name.
    std::shared_ptr<Resources*> self = std::make_shared<Resources*>(this);  ///< For work that may outlive it.
    bool releaseRequested = false;
};

}  // namespace Engine
