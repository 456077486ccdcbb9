#pragma once

#include <string>

#include "core/notifications/INotification.h"
#include "platform/purchasing/Product.h"

namespace Halvix::Template {

/// Hears how the store's initialisation, and every purchase and restore, ends.
class IIapListener {
public:
    virtual ~IIapListener() = default;

    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure() = 0;
    virtual bool OnPurchaseComplete(const std::string& productId) = 0;
    virtual void OnRestorePurchasesComplete(bool result) = 0;
    virtual void OnPurchaseFailure(const std::string& productId, Platform::PurchaseFailureReason reason) = 0;
};

}  // namespace Halvix::Template
