#pragma once

namespace Halvix {

/// Marks a class whose full name is a log category.
class IDebugLogType {
public:
    virtual ~IDebugLogType() = default;
};

}  // namespace Halvix
