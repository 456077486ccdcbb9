/*
 * Finds a property by its address and converts it to and from a Vector4, so that poses can blend
 * any supported type with the same arithmetic. The constructor settles on a target, a kind and,
 * for a component's field, its description; Read and Write then choose their path by whether there
 * is a description. Without one the target is a Transform, which is why the casts there hold. A
 * property that tests false has no target and must be neither read nor written.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/maths/Colour.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Walks up the base types, so an address that names a base class also matches components derived
// from it.
bool IsCalled(const TypeInfo* type, const std::string& name) {
    while (type && type->Name() != name) type = type->BaseType();
    return type != nullptr;
}

}  // namespace

AnimatedProperty::AnimatedProperty(SceneObject& root, const PropertyAddress& address) {
    const Ref<Transform>& top = root.GetTransform();
    const Ref<Transform> transform = address.path.empty() ? top : top->Find(address.path);
    if (!transform) return;

    // The object's own four are the most animated by far, and are set without a description.
    constexpr std::pair<std::string_view, Kind> own[] = {{"active", Kind::Active},
                                                         {"position", Kind::Position},
                                                         {"rotation", Kind::Rotation},
                                                         {"scale", Kind::Scale}};
    // Only an address without a component can mean one of these. If it names a component, even a
    // field called "position" is looked up on that component.
    for (const auto& [name, ownKind] : own) {
        if (!address.component.empty() || address.field != name) continue;
        target = transform;
        kind = ownKind;
        return;
    }
    FindField(*transform->GetSceneObject(), address);
}

// Takes the first component that has a writable field of a supported type, and passes over one
// whose field of that name does not qualify. When none does, the target stays empty and the
// property tests false.
void AnimatedProperty::FindField(SceneObject& object, const PropertyAddress& address) {
    for (const Ref<Component>& component : object.Components()) {
        if (!address.component.empty() && !IsCalled(&component->GetType(), address.component)) continue;
        const FieldInfo* found = component->GetType().FindField(address.field);
        const auto foundKind = found && found->Writable() ? KindOf(found->GetValueType()) : std::nullopt;
        if (!foundKind) continue;
        target = component;
        field = found;
        kind = *foundKind;
        return;
    }
}

std::optional<AnimatedProperty::Kind> AnimatedProperty::KindOf(const ValueType& type) {
    if (type.Kind() == ValueKind::Boolean || type.Kind() == ValueKind::Enumeration) return Kind::Choice;
    if (type.Kind() == ValueKind::Integer || type.Kind() == ValueKind::Real) return Kind::Number;
    if (type.Is<Vector2>()) return Kind::Vector2;
    if (type.Is<Vector3>()) return Kind::Vector3;
    if (type.Is<Vector4>()) return Kind::Vector4;
    if (type.Is<Colour>()) return Kind::Colour;
    // Fields of other types, such as strings, cannot be expressed as four numbers and so are not
    // animated.
    return std::nullopt;
}

Vector4 AnimatedProperty::Read() const {
    if (field) {
        Vector4 numbers;
        field->Read(InstanceOf(*target), [&](const void* value) { numbers = Unpack(value); });
        return numbers;
    }
    const auto& transform = static_cast<const Transform&>(*target);
    switch (kind) {
        case Kind::Position: return {transform.LocalPosition(), 0};
        // The three angles travel as separate numbers, so a track can set one and leave the
        // others.
        case Kind::Rotation: return {transform.LocalEulerAngles(), 0};
        case Kind::Scale: return {transform.LocalScale(), 0};
        default: return {transform.GetSceneObject()->ActiveSelf() ? 1.0f : 0.0f, 0, 0, 0};
    }
}

void AnimatedProperty::Write(Vector4 numbers) const {
    // Pack replaces the whole value, so the caller must fill in the channels it does not mean to
    // change, as AnimatedPose::Apply does by reading first.
    if (field) return field->Write(InstanceOf(*target), [&](void* value) { Pack(value, numbers); });
    auto& transform = static_cast<Transform&>(*target);
    switch (kind) {
        case Kind::Position: return transform.SetLocalPosition(numbers.XYZ());
        case Kind::Rotation: return transform.SetLocalEulerAngles(numbers.XYZ());
        case Kind::Scale: return transform.SetLocalScale(numbers.XYZ());
        // The number can lie between two keys, so one half is the threshold: 0.4 deactivates the
        // object and 0.5 activates it.
        default: return transform.GetSceneObject()->SetActive(numbers.x >= 0.5f);
    }
}

Vector4 AnimatedProperty::Unpack(const void* value) const {
    switch (kind) {
        case Kind::Vector2: return {Vector3(*static_cast<const Vector2*>(value)), 0};
        case Kind::Vector3: return {*static_cast<const Vector3*>(value), 0};
        case Kind::Vector4: return *static_cast<const Vector4*>(value);
        case Kind::Colour: {
            const auto& colour = *static_cast<const Colour*>(value);
            return {colour.r, colour.g, colour.b, colour.a};
        }
        default: return {static_cast<float>(field->GetValueType().GetNumber(value)), 0, 0, 0};
    }
}

void AnimatedProperty::Pack(void* value, Vector4 numbers) const {
    switch (kind) {
        case Kind::Vector2: *static_cast<Vector2*>(value) = {numbers.x, numbers.y}; break;
        case Kind::Vector3: *static_cast<Vector3*>(value) = numbers.XYZ(); break;
        case Kind::Vector4: *static_cast<Vector4*>(value) = numbers; break;
        case Kind::Colour: *static_cast<Colour*>(value) = {numbers.x, numbers.y, numbers.z, numbers.w}; break;
        // Flags and enumerations need a whole number, so 1.6 is stored as 2.
        case Kind::Choice: field->GetValueType().SetNumber(value, std::round(numbers.x)); break;
        default: field->GetValueType().SetNumber(value, numbers.x);
    }
}

}  // namespace Engine
