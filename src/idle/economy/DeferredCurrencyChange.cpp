#include "idle/economy/DeferredCurrencyChange.h"
#include "idle/IdleTemplateGameManager.h"

namespace Halvix::Template {

DeferredCurrencyChange::DeferredCurrencyChange(const Ref<IdleTemplateGameManager>& manager, double amount)
    : manager(manager), amount(amount) {
    manager->SetDeferredCurrency(manager->DeferredCurrency() + amount);
}

DeferredCurrencyChange::DeferredCurrencyChange(const Ref<DeferredCurrencyChange>& link, double amount)
    : DeferredCurrencyChange(link->manager, amount) {
    this->link = link;
}

void DeferredCurrencyChange::Release() {
    const double paid = std::exchange(amount, 0);
    // Rounding can leave the sum of two parked amounts a hair short of what they take back.
    manager->SetDeferredCurrency(std::max(manager->DeferredCurrency() - paid, 0.0));
    manager->SetCurrency(manager->Currency() + paid);
    if (link) link->Release();
}

}  // namespace Halvix::Template
