#pragma once

#include <memory>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/ObjectPlan.h"

namespace Engine {

/// Makes what one YAML file describes. All objects are created first and their fields read afterwards, so
/// a reference can point anywhere, even back from a file that this one names.
class ContentBuilder {
public:
    explicit ContentBuilder(ContentFile& file) : file(file) {}

    /// Fills in the file's `main` and `assets`, from an asset file or an object template.
    void BuildResource();
    /// Gives the root objects, in no scene yet. The file keeps nothing.
    std::vector<Ref<SceneObject>> BuildScene();

private:
    struct NewAsset {
        Ref<Asset> asset;
        const ContentNode* fields;
    };

    void Build(FunctionRef<void()> createObjects);
    Ref<Asset> CreateAssetFor(const ContentNode& typedEntry, std::string name);
    void CreateEmbeddedAssets();
    void ReadNamesakes(const NewAsset& main);
    void PlanRoot(const ContentNode& node, bool isTemplate);
    void CreateObjects(ObjectPlan& plan, Transform* parent);
    void ReadObjects(const ObjectPlan& plan);
    void Read(const PlanLayer& layer, Object& object, SceneObject* holder, const FieldInfo* field = nullptr);

    Ref<Object> Resolve(const ContentNode& name, const TypeInfo& wanted, const PlanLayer& layer,
                        SceneObject* holder);
    Ref<Object> ResolvePath(const ContentNode& name, const TypeInfo& wanted, const PlanLayer& layer,
                            SceneObject& holder);
    Ref<Object> ResolveEmbedded(const std::string& name, ContentFile& scope);
    Ref<Object> Depend(ContentFile& other, Ref<Object> object);
    static ContentFile& RequireDocument(const ContentNode& name, ContentFile& from);

    ContentFile& file;
    std::vector<std::unique_ptr<ObjectPlan>> roots;
    std::vector<NewAsset> unread;
    std::vector<NewAsset> unstarted;
};

}  // namespace Engine
