#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// One property of one object, read and written as up to four numbers.
class AnimatedProperty {
public:
    /// It tests false when `root` has no such property, or none that can be animated.
    AnimatedProperty(SceneObject& root, const PropertyAddress& address);

    explicit operator bool() const { return static_cast<bool>(target); }
    /// True for flags and enumerations, which have nothing between two values.
    bool Discrete() const { return kind == Kind::Active || kind == Kind::Choice; }
    /// True when a relative change of it is a factor.
    bool Multiplies() const { return kind == Kind::Scale || kind == Kind::Colour; }

    Vector4 Read() const;
    void Write(Vector4 value) const;

private:
    enum class Kind { Active, Position, Rotation, Scale, Choice, Number, Vector2, Vector3, Vector4, Colour };

    static std::optional<Kind> KindOf(const ValueType& type);
    void FindField(SceneObject& object, const PropertyAddress& address);
    Vector4 Unpack(const void* value) const;
    void Pack(void* value, Vector4 numbers) const;

    Ref<Object> target;
    const FieldInfo* field = nullptr;
    Kind kind = Kind::Number;
};

}  // namespace Engine
