#pragma once

#include <string>

namespace Halvix {

/// A message on the bus. It reaches the listeners of its exact type, and lives only as long as its delivery.
class INotification {
public:
    virtual ~INotification() = default;
};

/// The usual base of a message.
class BaseNotification : public INotification {
public:
    std::string ToString() const;
};

/// Marks an Object under whose identity messages can be listened for.
class INotificationListener {
public:
    virtual ~INotificationListener() = default;
};

}  // namespace Halvix
