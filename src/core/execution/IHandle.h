#pragma once

namespace Halvix {

/// What an asynchronous call gives back, as a Ref, so that its caller can stop it.
class IHandle {
public:
    virtual ~IHandle() = default;

    /// True when something was cancelled.
    virtual bool Cancel() = 0;
};

}  // namespace Halvix
