#pragma once

#include "core/managers/Initialiser.h"
#include "core/notifications/IListenAndNotify.h"

namespace Halvix {

/// A manager with the operations of its initialiser's bus. It stops listening when it is shut down.
class Manager : public BaseManager, public IListenAndNotify {
protected:
    void OnShutdown() override;

private:
    NotificationManager& Bus() final;
};

}  // namespace Halvix
