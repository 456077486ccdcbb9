#pragma once

#include <optional>
#include <string>

namespace Halvix {

/// What any transport can say of an answer.
class ITransportResponse {
public:
    virtual ~ITransportResponse() = default;

    virtual int StatusCodeValue() const = 0;
    virtual std::optional<std::string> ErrorCode() const = 0;
};

}  // namespace Halvix
