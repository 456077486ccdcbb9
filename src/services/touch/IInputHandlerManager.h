#pragma once

namespace Halvix {

/// A manager that can claim a touch before it reaches the game world.
class IInputHandlerManager {
public:
    virtual ~IInputHandlerManager() = default;

    virtual bool IsHandlingInput() const = 0;
    virtual bool IsHandlingInput(int pointerId) const = 0;
};

}  // namespace Halvix
