/*
 * Gives the bytes and the parsed document of one content file, and tells whether the objects made
 * from it are still whole and whether anyone else uses them. Stale looks for destroyed objects,
 * HeldFromOutside compares the real number of holds with those it can explain, and Discard
 * destroys what was made. InnerHolds does the counting in two steps: Include gathers the set of
 * objects, then AccountForAllBut compares the sums.
 */
#include "engine/content/ContentFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "engine/format/Strings.h"
#include "engine/object/ObjectHeap.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

/// Counts the Refs by which a set of objects hold each other, as far as their descriptions tell.
class InnerHolds {
public:
    void Include(const Ref<Object>& object) {
        if (object.Readable()) members.insert(&*object);
    }

    // Compares the real holds of the members with those that the file and the members account for.
    // A Ref that no description shows counts only in the real sum and so tips the answer to false,
    // as if an outsider held the object.
    bool AccountForAllBut(int holdsOfTheFile) {
        count = holdsOfTheFile;
        int actual = 0;
        for (const Object* object : members) {
            actual += ObjectHeap::HoldCount(*object);
            CountStructure(*object);
            CountFields(object->GetType(), InstanceOf(*object));
        }
        return actual <= count;
    }

private:
    void CountStructure(const Object& object) {
        if (const auto* asset = dynamic_cast<const Asset*>(&object)) {
            for (const Ref<Asset>& embedded : asset->EmbeddedAssets()) Count(embedded);
        } else if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) {
            // It and each component hold each other, and it holds its transform once more.
            count += 2 * static_cast<int>(sceneObject->Components().size()) + 1;
            // Each child adds one more hold. An object with three components and two children
            // gives 2 * 3 + 1 + 2 = 9.
            count += sceneObject->GetTransform()->ChildCount();
        }
    }

    void CountFields(const TypeInfo& type, const void* instance) {
        for (const FieldInfo& field : type.Fields()) {
            if (field.IsProperty() && !field.Copied()) continue;
            field.Read(instance, [&](const void* value) { CountValue(field.GetValueType(), value); });
        }
    }

    void CountValue(const ValueType& type, const void* value) {
        switch (type.Kind()) {
            case ValueKind::Reference: return Count(type.GetReference(value));
            case ValueKind::Record: return CountFields(type.Described(), value);
            case ValueKind::Optional:
            case ValueKind::List:
            case ValueKind::Map:
                return type.ForEach(
                    value, [&](const void*, const void* each) { CountValue(type.ElementType(), each); });
            default: return;
        }
    }

    // Adds 1 for a target inside the set and 0 for any other, whose holds are not in the real sum
    // either.
    void Count(const Ref<Object>& target) { count += target.Readable() && members.contains(&*target); }

    std::unordered_set<const Object*> members;
    int count = 0;
};

}  // namespace

bool ContentFile::IsScene() const {
    return IsYaml() && Strings::StartsWithIgnoringCase(path, "scenes/");
}

std::string ContentFile::Stem() const {
    // For ui/Menu.yaml start is 3, and 12 - 5 - 3 = 4 characters are left, Menu. Without a folder
    // npos + 1 wraps to 0.
    const std::size_t start = path.rfind('/') + 1;
    return path.substr(start, path.size() - extension.size() - start);
}

std::string ContentFile::Bytes() const {
    if (bytes) return *bytes;
    const std::ifstream stream(diskPath, std::ios::binary);
    if (!stream) throw IoError("Cannot read " + diskPath);
    std::ostringstream all;
    all << stream.rdbuf();
    return std::move(all).str();
}

const ContentNode& ContentFile::Document() {
    if (!document) document = ContentNode::Parse(path, Bytes());
    return *document;
}

bool ContentFile::Stale() {
    // An empty main means that nothing is made, which is not stale. One that is set but tests
    // false has been destroyed.
    if (main.Empty() || checkingStaleness) return false;
    if (!main || std::ranges::any_of(assets, [](const Ref<Asset>& asset) { return !asset; })) return true;
    if (!main.Is<SceneObject>()) return false;

    checkingStaleness = true;  // Templates may refer to each other.
    const bool stale = std::ranges::any_of(dependencies, [](const Dependency& dependency) {
        const auto file = dependency.file.lock();
        return !dependency.object.Lock() || (file && file->Stale());
    });
    checkingStaleness = false;
    return stale;
}

bool ContentFile::HeldFromOutside() const {
    InnerHolds holds;
    holds.Include(main);
    for (const Ref<Asset>& asset : assets) holds.Include(asset);
    if (auto* root = dynamic_cast<SceneObject*>(main.Get())) {
        root->ForEachComponentInChildren<Component>(Search::All, [&](Component& component) {
            holds.Include(&component);
            holds.Include(component.GetSceneObject());
        });
    }
    // The file holds main once and each asset once, so with two assets 3 holds are its own.
    return !holds.AccountForAllBut(1 + static_cast<int>(assets.size()));
}

void ContentFile::Discard() {
    // The fields are emptied before anything is destroyed, so code that runs during the
    // destruction finds the file already empty.
    const Ref<Object> oldMain = std::exchange(main, nullptr);
    const std::vector<Ref<Asset>> oldAssets = std::exchange(assets, {});
    embeddedIndices.clear();
    dependencies.clear();
    for (const Ref<Asset>& asset : oldAssets) DestroyNow(asset);
    DestroyNow(oldMain);
}

}  // namespace Engine
