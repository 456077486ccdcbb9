#pragma once

#include <functional>
#include <string>

namespace Platform {

/// Fetches the device's advertising identifier.
class AdvertisingIdSource {
public:
    enum class Status { Available, Limited, Unavailable };
    /// The text is the identifier, or the error when there is none.
    using Answer = std::function<void(Status status, const std::string& text)>;

    virtual ~AdvertisingIdSource() = default;

    /// Answers at most once, on the main thread and on a later frame.
    virtual void Request(Answer answer) = 0;
};

}  // namespace Platform
