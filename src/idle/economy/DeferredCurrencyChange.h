#pragma once

#include "core/Vocabulary.h"

namespace Halvix::Template {

class IdleTemplateGameManager;

/// A reward that is earned but not yet collected. Making one parks its amount in the saved deferred balance,
/// and Release moves it to the player's. One that is dropped unreleased is paid at the next scene set-up.
class DeferredCurrencyChange : public Engine::Object {
public:
    DeferredCurrencyChange(const Ref<IdleTemplateGameManager>& manager, double amount);
    /// A bonus on top of `link`.
    DeferredCurrencyChange(const Ref<DeferredCurrencyChange>& link, double amount);

    const Ref<IdleTemplateGameManager>& Manager() const { return manager; }
    const Ref<DeferredCurrencyChange>& Link() const { return link; }

    /// 0 once released.
    double Amount() const { return amount; }
    void SetAmount(double value) { amount = value; }
    /// With the changes that this one adds to.
    double LinkedAmount() const { return link ? amount + link->LinkedAmount() : amount; }

    /// Pays this change and those that it adds to. A second call pays nothing.
    void Release();

private:
    Ref<IdleTemplateGameManager> manager;
    Ref<DeferredCurrencyChange> link;
    double amount;
};

}  // namespace Halvix::Template
