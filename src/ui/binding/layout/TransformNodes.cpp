#include "ui/binding/layout/TransformNodes.h"

#include <algorithm>

#include "core/maths/RectExtensions.h"
#include "ui/binding/nodes/FirstRecord.h"

namespace Halvix {
namespace {

constexpr auto isEnabled = [](const auto& entry) { return entry.second.enabled; };

}  // namespace

void UiDataStorageNodeTransform::Describe(Engine::Type<UiDataStorageNodeTransform>& type) {
    type.Base<UiDataStorageNode>()
        .Field("screenRectangle", &UiDataStorageNodeTransform::screenRectangle)
        .Field("screenPosition", &UiDataStorageNodeTransform::screenPosition)
        .Field("rotation", &UiDataStorageNodeTransform::rotation)
        .Field("screenPositionWeight", &UiDataStorageNodeTransform::screenPositionWeight);
}

void UiDataStorageNodeTransform::RegisterInstance(const std::string& id, bool enabled, Vector3 position,
                                                  Rect rectangle, float screenRotation) {
    if (id.empty()) return;
    instanceMap[id] = {enabled, position, rectangle, screenRotation};
    registerInstanceEvent(id, this);
}

auto UiDataStorageNodeTransform::FirstInstance() const -> const Instance& {
    return FirstRecord(instanceMap);
}

bool UiDataStorageNodeTransform::TryGetEnabledInstance(std::string& id) const {
    const auto found = std::ranges::find_if(instanceMap, isEnabled);
    id = found == instanceMap.end() ? std::string_view() : found->first;
    return found != instanceMap.end();
}

bool UiDataStorageNodeTransform::HasEnabledInstance() const {
    return std::ranges::any_of(instanceMap, isEnabled);
}

void UiDataStorageNodeTransform::FollowOtherElement(Ref<UiDataStorageNodeTransform> follow, FollowMode mode,
                                                    Vector3 screenOffset, std::string id) {
    UnfollowOtherElement();
    followTransform = std::move(follow);
    followMode = mode;
    followScreenOffset = screenOffset;
    followId = std::move(id);
    followTransform->registerInstanceEvent.Add(this, &UiDataStorageNodeTransform::UpdateFollowOtherElement);
    inFollowMode = true;
}

void UiDataStorageNodeTransform::UnfollowOtherElement() {
    inFollowMode = false;
    if (followTransform.Readable()) {
        followTransform->registerInstanceEvent.Remove(this,
                                                      &UiDataStorageNodeTransform::UpdateFollowOtherElement);
    }
    followTransform = nullptr;
    followId.clear();
}

void UiDataStorageNodeTransform::UpdateFollowOtherElement(const std::string& id,
                                                          const Ref<UiDataStorageNodeTransform>& node) {
    if (node != followTransform)
        throw InvalidOperationError("Got and event from a transform that isn't being followed");
    if (!followId.empty() && id != followId) return;

    const Instance& followed = followId.empty() ? node->FirstInstance() : node->instanceMap.at(id);
    switch (followMode) {
        case FollowMode::Position: return screenPosition.SetValue(followed.position + followScreenOffset);
        case FollowMode::Rectangle:
            return screenRectangle.SetValue(
                RectExtensions::Offset(followed.rectangle, {followScreenOffset.x, followScreenOffset.y}));
    }
    throw ArgumentError("Cannot update transform in this mode: " + EnumName(followMode));
}

void UiDataStorageNodeTransform::OnShutdown() {
    UnfollowOtherElement();
    registerInstanceEvent.Clear();
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeRectTransform::HandleEnabled() {
    UiDataStorageNode::HandleEnabled();
    map.clear();
}

bool UiDataStorageNodeRectTransform::TryGetInstance(const std::string& id,
                                                    Ref<Engine::RectTransform>& rectTransform) const {
    const auto found = map.find(id);
    rectTransform = found == map.end() ? nullptr : found->second;
    return found != map.end();
}

Ref<Engine::RectTransform> UiDataStorageNodeRectTransform::FirstInstance() const {
    return FirstRecord(map);
}

void UiDataStorageNodeRectTransformFollower::Describe(
    Engine::Type<UiDataStorageNodeRectTransformFollower>& type) {
    type.Base<UiDataStorageNode>().Field("followedTransform",
                                         &UiDataStorageNodeRectTransformFollower::followedTransform);
}

void UiDataStorageNodeRectTransformFollower::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNode::RemapReferences(referenceMap);
    referenceMap.TryRemap(followedTransform);
}

}  // namespace Halvix
