/*
 * Turns one parsed content file into an asset, an object template or the root objects of a scene.
 * Build runs the phases in order: embedded assets and objects are created, asset fields are read,
 * then object fields, then assets are started, and last the objects are told that they are loaded.
 * Values that name something go through Resolve, which looks in the holder's object tree, the
 * embedded assets and then other files. The lists unread and unstarted carry assets from phase to
 * phase and are not cleared, so a builder serves for one build.
 */
#include "engine/content/ContentBuilder.h"

#include <algorithm>

#include "engine/content/ContentAttributes.h"
#include "engine/content/Resources.h"
#include "engine/content/ValueReader.h"
#include "engine/scene/Assembly.h"
#include "engine/scene/Layers.h"

namespace Engine {

namespace {

void AllowOnly(const ContentNode& document, const std::string& key) {
    for (const ContentNode& entry : document.Entries()) {
        if (entry.key != key && entry.key != "assets" && entry.key != "uses") {
            entry.Complain("\"" + entry.key + "\" does not belong beside \"" + key + "\"");
        }
    }
}

void ReadObjectSettings(const ContentNode& node, SceneObject& object) {
    if (const ContentNode* tag = node.Find("tag")) object.SetTag(tag->Text());
    if (const ContentNode* layer = node.Find("layer")) {
        Attributed(*layer, [&] { object.SetLayer(Service<Layers>().Require(layer->Text())); });
    }
    if (const ContentNode* entry = node.Find("active")) {
        bool active = true;
        Attributed(*entry, [&] { ValueTypeOf<bool>().Parse(&active, entry->Text()); });
        object.SetActive(active);
    }
}

void FinishLoading(const ObjectPlan& plan) {
    plan.made->GetTransform()->HandleLoaded();
    for (const auto& component : plan.components) {
        Attributed(*component.layers.back().node, [&] { component.made->HandleLoaded(); });
    }
    for (const auto& child : plan.children) FinishLoading(*child);
}

}  // namespace

void ContentBuilder::BuildResource() {
    const ContentNode& document = file.Document();
    const auto& entries = document.Entries();
    const auto typed = std::ranges::find_if(entries, IsTypeName, &ContentNode::key);
    Build([&] {
        if (typed == entries.end()) {
            PlanRoot(document, true);
            // The main object is set before any field is read, so that it is in place when a
            // reference leads back to this file.
            file.main = roots.front()->made;
            return;
        }
        AllowOnly(document, typed->key);
        const Ref<Asset> main = CreateAssetFor(*typed, file.Stem());
        for (const Ref<Asset>& embedded : file.assets) main->Embed(embedded);
        file.main = main;
    });
}

std::vector<Ref<SceneObject>> ContentBuilder::BuildScene() {
    const ContentNode& document = file.Document();
    AllowOnly(document, "objects");
    Build([&] {
        const ContentNode* objects = document.Find("objects");
        if (!objects) document.Complain("A scene needs \"objects\"");
        for (const ContentNode& object : objects->Items()) PlanRoot(object, false);
    });
    // The scene's objects may refer to these assets, and Discard would destroy what is still in
    // the list. Clearing it first leaves Discard only the indices and dependencies to drop, as a
    // scene sets no main.
    file.assets.clear();
    file.Discard();

    std::vector<Ref<SceneObject>> made;
    for (const auto& root : roots) made.push_back(root->made);
    return made;
}

void ContentBuilder::Build(FunctionRef<void()> createObjects) {
    try {
        CreateEmbeddedAssets();
        createObjects();
        // Nothing may be added to unread in this loop, as that could invalidate its iterators.
        // Assets made while fields are read go straight to unstarted, ahead of the asset whose
        // field describes them, and so are started before it.
        for (const NewAsset& each : unread) {
            Read({each.fields, &file, nullptr}, *each.asset, nullptr);
            if (each.asset == file.main) ReadNamesakes(each);
            unstarted.push_back(each);
        }
        for (const auto& root : roots) ReadObjects(*root);
        for (const NewAsset& each : unstarted) Attributed(*each.fields, [&] { each.asset->Start(true); });
        for (const auto& root : roots) FinishLoading(*root);
    } catch (...) {
        // After a failure in any phase nothing half made is kept: the root objects go first, then
        // the file's assets and main.
        for (const auto& root : roots) DestroyNow(root->made);
        file.Discard();
        throw;
    }
}

Ref<Asset> ContentBuilder::CreateAssetFor(const ContentNode& typedEntry, std::string name) {
    const Ref<Asset> asset = RequireType(typedEntry.key, typedEntry).Create().As<Asset>();
    if (!asset) typedEntry.Complain(typedEntry.key + " is not an asset");
    asset->SetName(std::move(name));
    // The entry is kept as a pointer into the parsed document, so the document must stay unchanged
    // until the build is over.
    unread.push_back({asset, &typedEntry});
    return asset;
}

void ContentBuilder::CreateEmbeddedAssets() {
    const ContentNode* assets = file.Document().Find("assets");
    if (!assets) return;
    for (const ContentNode& entry : assets->Entries()) {
        if (entry.Entries().size() != 1) entry.Complain("An asset is one type and its fields");
        file.embeddedIndices.emplace(entry.key, file.assets.size());
        file.assets.push_back(CreateAssetFor(entry.children[0], entry.key));
    }
}

void ContentBuilder::ReadNamesakes(const NewAsset& main) {
    for (const FieldInfo& field : main.asset->GetType().Fields()) {
        if (!field.Has<DefaultsToNamesake>() || main.fields->Find(field.Name())) continue;
        // A made-up scalar node stands for the entry that was left out: sounds/hit.yaml gives
        // sounds/hit. It carries the file and line of the main entry so that a complaint points
        // there.
        const ContentNode name{.kind = ContentNode::Kind::Scalar,
                               .scalar = file.path.substr(0, file.path.size() - file.extension.size()),
                               .file = main.fields->file,
                               .line = main.fields->line};
        Read({&name, &file, nullptr}, *main.asset, nullptr, &field);
    }
}

void ContentBuilder::PlanRoot(const ContentNode& node, bool isTemplate) {
    ObjectPlan& root = *roots.emplace_back(std::make_unique<ObjectPlan>());
    if (isTemplate) root.name = file.Stem();
    // A template's layer points to its root plan, where a path with a leading slash starts. The
    // pointer stays good while roots grows, as each plan is held by a unique_ptr.
    root.Add({&node, &file, isTemplate ? &root : nullptr},
             [](const ContentNode& name, ContentFile& from) -> ContentFile& {
                 return RequireDocument(name, from);
             });
    CreateObjects(root, nullptr);
}

void ContentBuilder::CreateObjects(ObjectPlan& plan, Transform* parent) {
    // The object is made before its children, which need its transform as their parent.
    plan.made = Assembly::NewObject(plan.name, *plan.transform.type, parent);
    for (auto& component : plan.components) {
        Attributed(*component.layers.front().node,
                   [&] { component.made = plan.made->AddComponent(*component.type); });
    }
    for (const auto& child : plan.children) CreateObjects(*child, &*plan.made->GetTransform());
}

void ContentBuilder::ReadObjects(const ObjectPlan& plan) {
    SceneObject& object = *plan.made;
    Transform& transform = *object.GetTransform();
    const auto readComponent = [&](const ObjectPlan::ComponentPlan& planned, Component& component) {
        // Layers are read in order, so where two give the same field the later one is read over
        // the earlier.
        for (const PlanLayer& layer : planned.layers) {
            // A scalar without a key is just the name of the type and gives no fields. One with a
            // key is a value to read.
            const bool bareTypeName = layer.node->IsScalar() && layer.node->key.empty();
            if (!bareTypeName) Read(layer, component, &object);
        }
    };

    readComponent(plan.transform, transform);
    for (const PlanLayer& layer : plan.layers) {
        ReadObjectSettings(*layer.node, object);
        for (const char* name : {"rect", "position", "rotation", "scale"}) {
            if (const ContentNode* entry = layer.node->Find(name)) {
                Read({entry, layer.file, layer.root}, transform, &object,
                     transform.GetType().FindField(name));
            }
        }
    }
    for (const auto& component : plan.components) readComponent(component, *component.made);
    for (const auto& child : plan.children) ReadObjects(*child);
}

void ContentBuilder::Read(const PlanLayer& layer, Object& object, SceneObject* holder,
                          const FieldInfo* field) {
    const auto resolve = [&](const ContentNode& name, const TypeInfo& wanted) {
        return Resolve(name, wanted, layer, holder);
    };
    // An asset described inside a value joins the file's assets, so that Discard finds it, and
    // waits in unstarted until Build starts it.
    const auto collect = [&](const Ref<Object>& made, const ContentNode& where) {
        if (const Ref<Asset> asset = made.As<Asset>()) {
            file.assets.push_back(asset);
            unstarted.push_back({asset, &where});
        }
    };
    const ValueReader reader(resolve, collect);
    if (field) return reader.ReadField(*layer.node, *field, InstanceOf(object));
    reader.ReadRecord(*layer.node, object.GetType(), InstanceOf(object));
}

// The first match wins: a path from the holder, which is null while an asset is read, then an
// embedded asset of the wanted type, then another file.
Ref<Object> ContentBuilder::Resolve(const ContentNode& name, const TypeInfo& wanted, const PlanLayer& layer,
                                    SceneObject* holder) {
    if (Ref<Object> found = holder ? ResolvePath(name, wanted, layer, *holder) : nullptr) return found;

    Ref<Object> embedded = ResolveEmbedded(name.scalar, *layer.file);
    if (embedded && wanted.IsInstance(*embedded)) return embedded;

    // The name ui/icons@star splits into the file ui/icons and the embedded name star. Several
    // files can share a name, and the first with something of the wanted type is taken.
    const std::size_t at = name.scalar.find('@');
    const std::string embeddedName = at == std::string::npos ? "" : name.scalar.substr(at + 1);
    for (ContentFile* other : layer.file->owner->FilesNamed(name.scalar.substr(0, at))) {
        if (Ref<Object> found = Resources::Pick(*other, embeddedName, wanted)) return Depend(*other, found);
    }
    if (embedded) return embedded;  // The reader says that its type is wrong.
    name.Complain("There is no " + wanted.Name() + " at \"" + name.scalar + "\"");
}

Ref<Object> ContentBuilder::ResolvePath(const ContentNode& name, const TypeInfo& wanted,
                                        const PlanLayer& layer, SceneObject& holder) {
    const std::size_t at = name.scalar.find('@');
    std::string path = name.scalar.substr(0, at);
    Ref<Transform> start = holder.GetTransform();
    if (path.starts_with('/') && layer.root) {
        start = layer.root->made->GetTransform();
    } else if (path.starts_with('/')) {
        // In a scene the first part names a root: /Map/Door gives Map, and erasing four characters
        // leaves /Door. For /Map alone find gives npos, substr takes the rest, and the path
        // becomes empty.
        const std::string rootName = path.substr(1, path.find('/', 1) - 1);
        const auto root = std::ranges::find(roots, rootName, [](const auto& plan) { return plan->name; });
        if (root == roots.end()) return nullptr;
        start = (*root)->made->GetTransform();
        path.erase(0, rootName.size() + 1);
    }

    const Ref<Transform> target = start->Find(path);
    if (!target) return nullptr;
    const Ref<SceneObject>& object = target->GetSceneObject();
    // After the @ stands the component type. Without it the wanted type decides between the object
    // itself and one of its components.
    if (at != std::string::npos) return object->GetComponent(RequireType(name.scalar.substr(at + 1), name));
    return wanted.IsInstance(*object) ? Ref<Object>(object) : Ref<Object>(object->GetComponent(wanted));
}

Ref<Object> ContentBuilder::ResolveEmbedded(const std::string& name, ContentFile& scope) {
    const auto lookIn = [&](ContentFile& other) -> Ref<Object> {
        const ContentNode* assets = other.Document().Find("assets");
        if (!assets || !assets->Find(name)) return nullptr;
        // The file being built gives the asset straight from the list that CreateEmbeddedAssets
        // filled. An asset of another file comes through Pick and is noted as a dependency.
        if (&other == &file) return file.assets[file.embeddedIndices.at(name)];
        return Depend(other, Resources::Pick(other, name, TypeOf<Object>()));
    };

    Ref<Object> found = lookIn(scope);
    if (const ContentNode* uses = scope.Document().Find("uses")) {
        for (const ContentNode& used : uses->Items()) {
            // The scope's own assets hide those of the files it uses, and earlier files hide later
            // ones. Once something is found, the remaining names are not even looked up.
            if (!found) found = lookIn(RequireDocument(used, scope));
        }
    }
    return found;
}

Ref<Object> ContentBuilder::Depend(ContentFile& other, Ref<Object> object) {
    // Both links are weak, so a dependency keeps neither the other file nor its object alive.
    // ContentFile::Stale checks later whether the object is gone.
    if (&other != &file) file.dependencies.push_back({other.weak_from_this(), object});
    return object;
}

ContentFile& ContentBuilder::RequireDocument(const ContentNode& name, ContentFile& from) {
    ContentFile* found = from.owner->FindDocument(name.Text());
    if (!found) name.Complain("There is no file \"" + name.scalar + "\"");
    return *found;
}

}  // namespace Engine
