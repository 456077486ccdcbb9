#pragma once

#include "ui/populators/UiPopulator.h"

namespace Halvix {

/// A view that also reports its widget's input to its node, late in the frame in which it came.
class UiFeedbackPopulator : public UiPopulator {
public:
    void HandleEnabled() override;
    UpdateState OnLateFrame() override;

protected:
    virtual void Feedback() = 0;

    void RegisterForUpdate() override;
    void UnregisterForUpdate() override;
};

}  // namespace Halvix
