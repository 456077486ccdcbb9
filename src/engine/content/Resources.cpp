/*
 * Keeps an index of content files by lower-case name and turns a file into objects when it is
 * first asked for. Load finds the files of a name, and Pick has EnsureLoaded build or import each
 * one before it looks for an object of the wanted type. What was made stays with its ContentFile,
 * so later loads find it there. Unused files are released in the Cleanup stage of a frame, after a
 * request has set a flag.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/ContentBuilder.h"
#include "engine/content/TextAsset.h"
#include "engine/format/Strings.h"
#include "engine/object/ObjectHeap.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

namespace {

bool IsText(const ContentFile& file) {
    // NewFile has put the extension in lower case, so ".TXT" passes as well.
    return file.extension == ".txt" || file.extension == ".csv" || file.extension == ".json";
}

void Import(ContentFile& file) {
    const Importer* importer = Service<TypeRegistry>().FindImporter(file.extension);
    // The file is left without a main object, which Pick answers with null and Check with an
    // error.
    if (!importer && !IsText(file)) return;
    try {
        const Ref<Asset> asset =
            importer ? (*importer)(file.path, file.Bytes()) : New<TextAsset>(file.path, file.Bytes());
        file.main = asset;
        file.assets = asset->EmbeddedAssets();
        for (std::size_t i = 0; i < file.assets.size(); ++i) {
            // An embedded asset without a name takes the file's stem, and must have it before the
            // index below is filled.
            if (file.assets[i]->Name().empty()) file.assets[i]->SetName(file.Stem());
            file.embeddedIndices.emplace(file.assets[i]->Name(), i);
            file.assets[i]->Start(true);
        }
        asset->SetName(file.Stem());
        asset->Start(true);
    } catch (const std::exception& error) {
        // A failure may come after `main` and some of the assets are set, so the file is discarded
        // before the error is passed on with its path.
        file.Discard();
        throw ContentError(file.path, 1, error.what());
    }
}

}  // namespace

Resources::Resources(Runtime& runtime) {
    for (const std::string& folder : runtime.ContentFolders()) AddFolder(folder);
    runtime.AddStep(FrameStage::Cleanup, [this] {
        // The flag is cleared before the work, so several requests in one frame cost one release.
        if (std::exchange(releaseRequested, false)) ReleaseUnusedNow();
    });
}

Resources::Resources(Resources* fallback) : fallback(fallback) {}

Resources::~Resources() = default;

ContentFile& Resources::NewFile(const std::string& path) {
    auto file = std::make_shared<ContentFile>();
    file->owner = this;
    file->path = path;
    file->extension = Strings::ToLower(std::filesystem::path(path).extension().string());

    // "UI/Nodes.PNG" gets the extension ".png" and the name "ui/nodes".
    const std::string name = Strings::ToLower(path.substr(0, path.size() - file->extension.size()));
    const auto [first, last] = files.equal_range(name);
    for (auto entry = first; entry != last; ++entry) {
        // The same name and extension, in any letter case, is the same file: the new one takes the
        // old one's place in the order.
        if (entry->second->extension == file->extension) return *(entry->second = file);
    }
    // YAML comes first, so that it can refine a picture or a sound of the same name.
    files.emplace_hint(file->IsYaml() ? first : last, name, file);
    return *file;
}

void Resources::AddFolder(const std::string& folder) {
    if (!std::filesystem::is_directory(folder)) throw IoError("The content folder " + folder + " is missing");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        NewFile(entry.path().lexically_relative(folder).generic_string()).diskPath = entry.path().string();
    }
}

void Resources::AddFile(const std::string& path, std::string bytes) {
    NewFile(path).bytes = std::move(bytes);
}

std::vector<std::string> Resources::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [name, file] : files) paths.push_back(file->path);
    return paths;
}

std::vector<ContentFile*> Resources::FilesNamed(std::string_view name) {
    std::vector<ContentFile*> named;
    // The fallback is asked only when this instance has no file of the name at all. One file here,
    // of whatever kind, hides all those of the fallback.
    const auto [first, last] = files.equal_range(Strings::ToLower(name));
    for (auto entry = first; entry != last; ++entry) named.push_back(entry->second.get());
    return named.empty() && fallback ? fallback->FilesNamed(name) : named;
}

ContentFile* Resources::FindDocument(std::string_view name) {
    const std::vector<ContentFile*> named = FilesNamed(name);
    // Looking at the front is enough because NewFile puts YAML before the other files of a name.
    return !named.empty() && named.front()->IsYaml() ? named.front() : nullptr;
}

ContentFile* Resources::FindScene(std::string_view name) {
    return FindDocument("scenes/" + std::string(name));
}

Resources::BuiltScene Resources::BuildScene(ContentFile& file) {
    return {file.Stem(), ContentBuilder(file).BuildScene()};
}

void Resources::EnsureLoaded(ContentFile& file) {
    // This must come before the test of `main`, or a stale file would be served from what was
    // loaded earlier.
    if (file.Stale()) file.Discard();
    if (file.main || file.IsScene()) return;
    file.IsYaml() ? ContentBuilder(file).BuildResource() : Import(file);
}

Ref<Object> Resources::Pick(ContentFile& file, std::string_view embeddedName, const TypeInfo& type) {
    EnsureLoaded(file);
    if (!file.main) return nullptr;
    // A name after the "@" is binding: if it is unknown or of another type, the main object is not
    // tried instead.
    if (!embeddedName.empty()) {
        const auto index = file.embeddedIndices.find(std::string(embeddedName));
        if (index == file.embeddedIndices.end() || !type.IsInstance(*file.assets[index->second]))
            return nullptr;
        return file.assets[index->second];
    }

    if (type.IsInstance(*file.main)) return file.main;
    // For a template the search ends here, with a component of the root or nothing. Embedded
    // assets are searched only when the main object is an asset.
    if (const auto root = file.main.As<SceneObject>()) return root->GetComponent(type);
    for (const Ref<Asset>& embedded : file.main.As<Asset>()->EmbeddedAssets()) {
        if (type.IsInstance(*embedded)) return embedded;
    }
    return nullptr;
}

Ref<Object> Resources::Load(std::string_view name, const TypeInfo& type) {
    // "ui/nodes@coins" splits at 8 into "ui/nodes" and "coins". Without an "@" the whole name is
    // the file's, and with nothing after it the load is as for the plain name. Files of one name
    // are tried in order until one has the type, so a YAML file and a picture can share a name.
    const std::size_t at = name.find('@');
    for (ContentFile* file : FilesNamed(name.substr(0, at))) {
        if (Ref<Object> found = Pick(*file, at == name.npos ? "" : name.substr(at + 1), type)) return found;
    }
    return nullptr;
}

Ref<ResourceLoad> Resources::LoadAsync(std::string_view name, const TypeInfo& type) {
    Ref<ResourceLoad> load = New<ResourceLoad>();
    // The work runs later, so it copies the name, which the caller's view may not outlive, and
    // holds this instance weakly. `type` is kept by reference and must live until then. If the
    // instance is gone, the load still completes, with an empty result.
    Runtime::Current().Defer([weak = std::weak_ptr(self), load, name = std::string(name), &type] {
        if (const auto resources = weak.lock()) {
            Runtime::Current().Guard([&] { load->result = (*resources)->Load(name, type); });
        }
        load->Complete();
    });
    return load;
}

std::vector<Ref<Object>> Resources::LoadAll(std::string_view folder, const TypeInfo& type,
                                            std::string_view mentioning) {
    const std::string prefix = folder.empty() ? "" : Strings::ToLower(folder) + "/";
    std::vector<Ref<Object>> all;
    // Names are sorted, so those with the prefix lie together: "ui/" covers "ui/nodes" but not
    // "uix/nodes". The step to upper_bound passes over files of the same name, which Load has
    // tried already. Only the first file of a name is searched for `mentioning`.
    for (auto entry = files.lower_bound(prefix); entry != files.end() && entry->first.starts_with(prefix);
         entry = files.upper_bound(entry->first)) {
        if (!mentioning.empty() && entry->second->Bytes().find(mentioning) == std::string::npos) continue;
        if (Ref<Object> found = Load(entry->first, type)) all.push_back(std::move(found));
    }
    return all;
}

void Resources::Unload(const Ref<Asset>& asset) {
    DestroyNow(asset);
}

void Resources::UnloadAll() {
    for (const auto& [name, file] : files) file->Discard();
}

Ref<AsyncOperation> Resources::ReleaseUnused() {
    releaseRequested = true;
    Ref<AsyncOperation> release = New<AsyncOperation>();
    Runtime::Current().Defer([release] { release->Complete(); });
    return release;
}

void Resources::ReleaseUnusedNow() {
    // A file that goes may have been the last to hold another.
    for (bool released = true; std::exchange(released, false);) {
        // Objects that nothing refers to may themselves refer to a file's assets, so they go
        // before each look at what is held.
        Runtime::Current().Heap().FreeUnreferenced();
        for (const auto& [name, file] : files) {
            // A file that was not loaded is skipped, and so is a live one in use. One whose main
            // object was destroyed, as by Unload, is discarded without asking who holds it.
            if (file->main.Empty() || (file->main && file->HeldFromOutside())) continue;
            file->Discard();
            released = true;
        }
    }
}

void Resources::Check(const std::string& path) {
    // Unlike a load, this needs the exact path with its extension and letter case, and it does not
    // ask the fallback.
    const auto entry = std::ranges::find(files, path, [](const auto& each) { return each.second->path; });
    if (entry == files.end()) throw KeyNotFoundError("There is no content file " + path);
    ContentFile& file = *entry->second;
    if (file.IsScene()) {
        // The scene is built only to bring out its mistakes, so its objects are destroyed at once.
        for (const Ref<SceneObject>& root : BuildScene(file).roots) DestroyNow(root);
        return;
    }
    EnsureLoaded(file);
    if (!file.main) throw ContentError(path, 1, "Nothing can load this kind of file");
}

}  // namespace Engine
