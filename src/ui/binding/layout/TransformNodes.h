#pragma once

#include "ui/binding/values/DataValues.h"

namespace Engine {
class Camera;
}

namespace Halvix {

/// Where an element should be on screen, and where each of its views says that it is.
class UiDataStorageNodeTransform : public UiDataStorageNode {
public:
    enum class FollowMode { Rectangle, Position };

    /// One view's report, in screen space.
    struct Instance {
        bool enabled = false;
        Vector3 position;
        Rect rectangle;
        float rotation = 0;
    };

    static void Describe(Engine::Type<UiDataStorageNodeTransform>& type);

    RectangleValue screenRectangle;
    Vector3Value screenPosition;
    FloatValue rotation;
    /// How far, from 0 to 1, the view goes from its own place towards screenPosition and rotation.
    float screenPositionWeight = 1;

    /// With a camera, the view's scale is the multiplier over the world length of the offset.
    Ref<Engine::Camera> scaleCamera;
    Vector3 scaleOffset;
    float scaleMultiplier = 0;

    Event<const std::string&, const Ref<UiDataStorageNodeTransform>&> registerInstanceEvent;

    /// For the views, on every refresh. An empty id is ignored.
    void RegisterInstance(const std::string& id, bool enabled, Vector3 position, Rect rectangle,
                          float screenRotation);
    void UnregisterInstance(const std::string& id) { instanceMap.erase(id); }

    int InstanceCount() const { return static_cast<int>(instanceMap.size()); }
    /// With no view these are an InvalidOperationError.
    const Instance& FirstInstance() const;
    Vector3 FirstInstancePosition() const { return FirstInstance().position; }
    Rect FirstInstanceRectangle() const { return FirstInstance().rectangle; }
    bool FirstInstanceEnabled() const { return FirstInstance().enabled; }
    float FirstInstanceRotation() const { return FirstInstance().rotation; }
    /// An unknown id is a KeyNotFoundError.
    Vector3 GetInstancePosition(const std::string& id) const { return instanceMap.at(id).position; }
    Rect GetInstanceRectangle(const std::string& id) const { return instanceMap.at(id).rectangle; }
    bool GetInstanceEnabled(const std::string& id) const { return instanceMap.at(id).enabled; }
    bool TryGetEnabledInstance(std::string& id) const;
    bool HasEnabledInstance() const;

    bool IsInFollowMode() const { return inFollowMode; }
    void SetIsInFollowMode(bool value) { inFollowMode = value; }
    /// Follows the view of that id, or else the first.
    void FollowOtherElement(Ref<UiDataStorageNodeTransform> follow, FollowMode mode,
                            Vector3 screenOffset = {}, std::string id = {});
    void UnfollowOtherElement();

    void OnShutdown() override;

private:
    void UpdateFollowOtherElement(const std::string& id, const Ref<UiDataStorageNodeTransform>& node);

    OrderedMap<std::string, Instance> instanceMap;
    bool inFollowMode = false;
    Ref<UiDataStorageNodeTransform> followTransform;
    FollowMode followMode = FollowMode::Rectangle;
    Vector3 followScreenOffset;
    std::string followId;
};

/// Hands game code the rectangles of its views.
class UiDataStorageNodeRectTransform : public UiDataStorageNode {
public:
    void RegisterInstance(const Ref<Engine::RectTransform>& rectTransform, const std::string& id) {
        map[id] = rectTransform;
    }
    bool TryGetInstance(const std::string& id, Ref<Engine::RectTransform>& rectTransform) const;
    /// With no view it is an InvalidOperationError.
    Ref<Engine::RectTransform> FirstInstance() const;

protected:
    void HandleEnabled() override;

private:
    OrderedMap<std::string, Ref<Engine::RectTransform>> map;
};

/// Gives its view the rectangle of another element.
class UiDataStorageNodeRectTransformFollower : public UiDataStorageNode {
public:
    static void Describe(Engine::Type<UiDataStorageNodeRectTransformFollower>& type);

    Ref<UiDataStorageNodeTransform> followedTransform;

    bool HasRectangle() const { return followedTransform->InstanceCount() > 0; }
    Rect Rectangle() const { return followedTransform->FirstInstanceRectangle(); }

    void RemapReferences(const ReferenceMap& referenceMap) override;
};

}  // namespace Halvix
