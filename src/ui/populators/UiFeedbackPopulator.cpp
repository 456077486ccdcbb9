#include "ui/populators/UiFeedbackPopulator.h"

namespace Halvix {

void UiFeedbackPopulator::HandleEnabled() {
    UiPopulator::HandleEnabled();
    if (WasSetup()) Feedback();
}

UpdateState UiFeedbackPopulator::OnLateFrame() {
    Feedback();
    return UpdateState::Updating;
}

void UiFeedbackPopulator::RegisterForUpdate() {
    UiPopulator::RegisterForUpdate();
    Updatable::RegisterForUpdate(UpdateType::LateFrame);
}

void UiFeedbackPopulator::UnregisterForUpdate() {
    UiPopulator::UnregisterForUpdate();
    Updatable::UnregisterForUpdate(UpdateType::LateFrame);
}

}  // namespace Halvix
