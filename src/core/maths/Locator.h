/*
 * Lets code work with a pose without knowing what holds it. Code that only reads takes an
 * ILocator, and code that also moves things takes an IMutableLocator. DummyLocator implements both
 * with plain stored values.
 */
#pragma once

#include "core/maths/Normal.h"

namespace Halvix {

/// Something with a pose in the world.
class ILocator {
public:
    // Virtual, so that a locator can be deleted through a pointer to this interface.
    virtual ~ILocator() = default;

    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    virtual Engine::Vector3 Scale() const = 0;
    virtual Normal Forward() const = 0;
};

/// A locator that can be moved.
class IMutableLocator : public ILocator {
public:
    virtual void SetPosition(Engine::Vector3 value) = 0;
    virtual void SetRotation(Engine::Quaternion value) = 0;
    virtual void SetScale(Engine::Vector3 value) = 0;
};

/// A pose that belongs to no scene object.
class DummyLocator final : public IMutableLocator {
public:
    // Only the position is required; `explicit` keeps a bare vector from turning into a locator
    // unnoticed.
    explicit DummyLocator(Engine::Vector3 position, Engine::Quaternion rotation = {},
                          Engine::Vector3 scale = Engine::Vector3::One())
        : position(position), rotation(rotation), scale(scale) {}

    Engine::Vector3 Position() const override { return position; }
    Engine::Quaternion Rotation() const override { return rotation; }
    Engine::Vector3 Scale() const override { return scale; }
    // Worked out from the rotation on each call, so it cannot fall out of step after SetRotation.
    Normal Forward() const override { return QuaternionExtensions::GetForward(rotation); }

    void SetPosition(Engine::Vector3 value) override { position = value; }
    void SetRotation(Engine::Quaternion value) override { rotation = value; }
    void SetScale(Engine::Vector3 value) override { scale = value; }

private:
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    Engine::Vector3 scale;
};

}  // namespace Halvix
