/*
 * Makes the restore button active on iOS only, and passes a press to the purchase manager when
 * there is one.
 */
#include "template/purchases/IapButton.h"

#include "core/device/DeviceHelper.h"
#include "template/purchases/TemplateIapManager.h"

namespace Halvix::Template {

bool RestorePurchasesButton::Active() const {
    return DeviceHelper::IsIos();
}

void RestorePurchasesButton::OnPressed() {
    IapButton::OnPressed();
    if (const auto iapManager = GetIapManager()) iapManager->RestorePurchases({});
}

}  // namespace Halvix::Template
