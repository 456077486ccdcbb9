/*
 * Buttons that open the platform keyboard and pass the finished text to their node. A click opens
 * the keyboard with options from the derived class, and Refresh watches its status in later
 * frames. When it closes as done, the text is stored and then reported; any other ending leaves
 * the old text in place. The email kind also checks the address and shows an alert image when it
 * is wrong.
 */
#include "ui/populators/controls/TextEntryPopulators.h"

#include "core/device/EmailHelper.h"
#include "engine/ui/graphics/Image.h"
#include "ui/binding/values/ValueNodes.h"

namespace Halvix {

void UiTextEntryButtonPopulatorBase::Describe(Engine::Type<UiTextEntryButtonPopulatorBase>& type) {
    type.Base<UiNodePopulator>()
        .Field("secure", &UiTextEntryButtonPopulatorBase::secure)
        .Field("alert", &UiTextEntryButtonPopulatorBase::alert)
        .Field("currentText", &UiTextEntryButtonPopulatorBase::currentText);
}

void UiTextEntryButtonPopulatorBase::OnPointerClick(const Engine::PointerEvent& event) {
    // The base remembers the click even if no keyboard is opened below, so Feedback can still
    // report the press.
    UiInteractablePopulator::OnPointerClick(event);
    // One keyboard at a time: a click does nothing more while this button's own is unfinished or
    // another is on screen.
    if (!node || keyboard || Service<Platform::Keyboard>().Visible()) return;
    Platform::KeyboardOptions options = Options();
    // Filled in after Options, so these settings apply whichever derived class supplied the rest.
    options.secure = secure;
    options.alert = alert;
    if (node->unsetText && node->unsetText->Assigned()) options.placeholder = node->unsetText->AssignedText();
    keyboard = Service<Platform::Keyboard>().Open(currentText, options);
}

void UiTextEntryButtonPopulatorBase::Refresh() {
    UiInteractablePopulator::Refresh();
    if (!keyboard || keyboard->status == Platform::KeyboardStatus::Visible) return;
    // Let go before the node is told, so this closing is handled once and a new click can open the
    // keyboard again.
    const auto closed = std::exchange(keyboard, nullptr);
    if (closed->status != Platform::KeyboardStatus::Done) return;
    SetCurrentText(closed->text);
    // Reports the stored text and not the keyboard's, since SetCurrentText may have changed it, as
    // the email kind does by trimming.
    if (node) node->OnChanged(currentText);
}

void UiTextEntryButtonPopulatorBase::Feedback() {
    if (const auto click = TakeClick()) node->OnPressed(&*click);
}

void UiTextEntryButtonPopulator::Describe(Engine::Type<UiTextEntryButtonPopulator>& type) {
    type.Base<UiTextEntryButtonPopulatorBase>()
        .Field("autocorrection", &UiTextEntryButtonPopulator::autocorrection)
        .Field("multiline", &UiTextEntryButtonPopulator::multiline)
        .Field("characterLimit", &UiTextEntryButtonPopulator::characterLimit)
        .Field("keyboardType", &UiTextEntryButtonPopulator::keyboardType);
}

Platform::KeyboardOptions UiTextEntryButtonPopulator::Options() const {
    return {.type = keyboardType,
            .autocorrection = autocorrection,
            .multiline = multiline,
            .characterLimit = characterLimit};
}

void UiEmailEntryButtonPopulator::Describe(Engine::Type<UiEmailEntryButtonPopulator>& type) {
    type.Base<UiTextEntryButtonPopulatorBase>().Field("alertImage", &UiEmailEntryButtonPopulator::alertImage);
}

bool UiEmailEntryButtonPopulator::Setup() {
    // Hidden at first, so an address that has not been entered yet isn't marked as wrong.
    if (alertImage) alertImage->SetEnabled(false);
    return UiTextEntryButtonPopulatorBase::Setup();
}

Platform::KeyboardOptions UiEmailEntryButtonPopulator::Options() const {
    return {.type = Platform::KeyboardType::EmailAddress, .autocorrection = false, .characterLimit = 254};
}

void UiEmailEntryButtonPopulator::SetCurrentText(std::string value) {
    // Has to come before the move, as it trims the value in place and the trimmed text is what
    // gets stored. An invalid address is stored and reported to the node as well; only the image
    // marks it.
    const bool valid = EmailHelper::ValidateAddress(value);  // Which also trims it.
    UiTextEntryButtonPopulatorBase::SetCurrentText(std::move(value));
    if (alertImage) alertImage->SetEnabled(!valid);
}

}  // namespace Halvix
