#pragma once

namespace Halvix {

/// Something that counts its users. Every Acquire is matched by one Release.
class IReferenceCount {
public:
    virtual ~IReferenceCount() = default;

    virtual int GetReferenceCount() const = 0;
    virtual void Acquire() = 0;
    virtual void Release() = 0;
};

}  // namespace Halvix
