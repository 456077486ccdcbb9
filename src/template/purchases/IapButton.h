#pragma once

#include "core/objects/EngineBehaviour.h"

namespace Halvix::Template {

class TemplateIapManager;

/// The base of a game's own purchase buttons. A subclass says where its purchase manager is.
class IapButton : public EngineBehaviour {
public:
    virtual bool Active() const { return false; }
    virtual void OnPressed() {}

protected:
    virtual Ref<TemplateIapManager> GetIapManager() const { return nullptr; }
};

class NoAdsPurchaseButton : public IapButton {};

/// For the platform whose store restores purchases only when it is asked to.
class RestorePurchasesButton : public IapButton {
public:
    bool Active() const override;
    void OnPressed() override;
};

}  // namespace Halvix::Template
