/*
 * Turns the presses that views report into feedback and into events that game code can subscribe
 * to. A button press first passes the single-touch gate, then plays its audio clip, haptics and
 * sound, and last raises its events, or goes on the bus if nothing handles it. Links, text entries
 * and switches raise their events directly, with neither gate nor feedback. Where a node changes
 * its own state or shown text, it does so before the events, so handlers read the new value.
 */
#include "ui/binding/controls/ButtonNodes.h"

#include "core/notifications/Notifications.h"
#include "platform/device/Links.h"
#include "services/device/HapticFeedback.h"
#include "ui/binding/controls/UiNotifications.h"
#include "ui/binding/presentation/MediaNodes.h"
#include "ui/binding/texts/Placeholders.h"
#include "ui/binding/texts/TextNodes.h"

namespace Halvix {
namespace {

void PlayHaptic(UiDataStorageNodeButton::HapticMode mode) {
    using namespace HapticFeedback;
    using enum UiDataStorageNodeButton::HapticMode;
    // Each mode returns from its own case and there is no default, so a value outside the enum
    // plays nothing.
    switch (mode) {
        case None: return;
        case Selection: return SelectionVibrate();
        case LightImpact: return ImpactVibrate(ImpactStyle::Light);
        case MediumImpact: return ImpactVibrate(ImpactStyle::Medium);
        case HeavyImpact: return ImpactVibrate(ImpactStyle::Heavy);
        case SuccessNotification: return NotificationVibrate(NotificationType::Success);
        case WarningNotification: return NotificationVibrate(NotificationType::Warning);
        case ErrorNotification: return NotificationVibrate(NotificationType::Error);
    }
}

}  // namespace

void UiDataStorageNodeInteractable::Describe(Engine::Type<UiDataStorageNodeInteractable>& type) {
    type.Base<UiDataStorageNode>()
        .Field("pressEnabled", &UiDataStorageNodeInteractable::pressEnabled)
        .Field("colour", &UiDataStorageNodeInteractable::colour)
        .Field("material", &UiDataStorageNodeInteractable::material)
        .Field("textMaterial", &UiDataStorageNodeInteractable::textMaterial)
        .Field("disabledColour", &UiDataStorageNodeInteractable::disabledColour)
        .Field("disabledMaterial", &UiDataStorageNodeInteractable::disabledMaterial)
        .Field("disabledTextMaterial", &UiDataStorageNodeInteractable::disabledTextMaterial);
}

void UiDataStorageNodeButton::Describe(Engine::Type<UiDataStorageNodeButton>& type) {
    type.Base<UiDataStorageNodeInteractable>()
        .Field("animation", &UiDataStorageNodeButton::animation)
        .Field("singleTouch", &UiDataStorageNodeButton::singleTouch)
        .Field("yesAudio", &UiDataStorageNodeButton::yesAudio)
        .Field("noAudio", &UiDataStorageNodeButton::noAudio)
        .Field("hapticMode", &UiDataStorageNodeButton::hapticMode)
        .Field("pressedSound", &UiDataStorageNodeButton::pressedSound)
        .Field("backButtonMode", &UiDataStorageNodeButton::backButtonMode)
        .Field("holdDuration", &UiDataStorageNodeButton::holdDuration);
}

// An animation without a value counts as None, so the click animation has to be chosen explicitly.
bool UiDataStorageNodeButton::UseClickAnimation() const {
    return animation.ValueOr(Animation::None) != Animation::None;
}

// The plain event is raised for each press, the one with data only if there is a pointer event.
// Handlers of pressedDownActionWithData can therefore use their argument without a null check,
// which those of pressedActionWithData cannot.
void UiDataStorageNodeButton::OnPressedDown(const Engine::PointerEvent* data) {
    pressedDownAction();
    if (data) pressedDownActionWithData(data);
}

void UiDataStorageNodeButton::OnPressedUp(const Engine::PointerEvent* data) {
    pressedUpAction();
    if (data) pressedUpActionWithData(data);
}

// The gate is asked only if singleTouch is set, so a button without it neither waits for the
// frame's touch nor uses it up. If two single-touch buttons are pressed in one frame, the second
// returns here with no feedback and no event. The try block covers the feedback too: if that
// throws, the handlers are not reached.
void UiDataStorageNodeButton::OnPressed(const Engine::PointerEvent* data) {
    if (singleTouch && !AcquireSingleTouch()) return;
    try {
        PlayFeedback();
        ReportPress(data);
    } catch (...) {
        // A failing handler must not break the input module's handling of the touch.
    }
}

// Runs before the handlers, so the player gets the feedback even if a handler then throws or
// nobody has subscribed. The audio clip is optional, while the sound is passed on whatever its
// value, together with this node's identifier.
void UiDataStorageNodeButton::PlayFeedback() {
    if (yesAudio) GetManager()->Trigger(NotificationPlayAudioClip(yesAudio->audioClipProperties));
    PlayHaptic(hapticMode);
    GetManager()->TriggerSound(pressedSound, identifier);
}

void UiDataStorageNodeButton::ReportPress(const Engine::PointerEvent* data) {
    // Asked first, since a handler may unsubscribe itself.
    const bool handled = pressedAction.HasHandlers() || pressedActionShared.HasHandlers();
    // Raised in a fixed order: the plain event, the one with the node, then the one with the
    // pointer data.
    pressedAction();
    pressedActionShared(this);
    // Read only now, so it counts the data handlers that are left after the two events above. With
    // only pressedAction subscribed, handled is true and nothing goes on the bus; with no handler
    // on any of the three, the notification does. The data passed here is null for a press without
    // a touch.
    if (pressedActionWithData.HasHandlers()) {
        pressedActionWithData(data);
    } else if (!handled) {
        GetManager()->Trigger(UiButtonNotification(this));
    }
}

// Covers the three events that ReportPress looks at, so until someone subscribes again a press
// goes on the bus.
void UiDataStorageNodeButton::ClearPressedActionList() {
    pressedAction.Clear();
    pressedActionShared.Clear();
    pressedActionWithData.Clear();
}

void UiDataStorageNodeButton::ClearAllActions() {
    ClearPressedActionList();
    ClearPressedDownActionList();
    ClearPressedUpActionList();
    ClearHeldActionList();
}

void UiDataStorageNodeAntiButton::ClearAllActions() {
    ClearPressedDownActionList();
    ClearPressedUpActionList();
}

void UiDataStorageNodeUrlButton::Describe(Engine::Type<UiDataStorageNodeUrlButton>& type) {
    type.Base<UiDataStorageNodeInteractable>()
        .Field("displayText", &UiDataStorageNodeUrlButton::displayText)
        .Field("titleText", &UiDataStorageNodeUrlButton::titleText)
        .Field("openUrl", &UiDataStorageNodeUrlButton::openUrl)
        .Field("url", &UiDataStorageNodeUrlButton::url);
}

// The URL stands in if there is no title node or nothing is assigned to it. A title that is
// assigned but empty is returned as it is, whereas FormattedText replaces an empty display text by
// the URL.
const std::string& UiDataStorageNodeUrlButton::Title() const {
    return titleText && titleText->Assigned() ? titleText->AssignedText() : url;
}

// Fills the display text's placeholders: with the title "Docs" and the URL "a/b", "{title}: {url}"
// becomes "Docs: a/b". The result is kept in formattedText and returned by reference, so the next
// call on this node may overwrite it; copy it to keep it. If the replacement throws, a
// half-written text is never returned, since the URL takes its place.
const std::string& UiDataStorageNodeUrlButton::FormattedText() const {
    try {
        if (!displayText || !displayText->Assigned() || displayText->AssignedText().empty()) return url;
        // The lookup gives pointers to strings that already exist, and null for a name it does not
        // know.
        ReplacePlaceholders(formattedText, displayText->AssignedText(), [this](std::string_view name) {
            return name == "url" ? &url : name == "title" ? &Title() : nullptr;
        });
        return formattedText;
    } catch (...) {
        return url;
    }
}

// The handlers run before the link opens, and openUrl is read after them. Nothing is caught here,
// unlike in a button's press, so a handler that throws keeps the link from opening and the
// exception reaches the caller.
void UiDataStorageNodeUrlButton::OnPressed(const Engine::PointerEvent*) {
    pressedAction();
    pressedActionShared(this);
    pressedActionWithData(url);
    if (openUrl) Service<Platform::UrlOpener>().Open(url);
}

void UiDataStorageNodeUrlButton::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNodeInteractable::RemapReferences(referenceMap);
    referenceMap.TryRemap(displayText);
}

void UiDataStorageNodeTextEntryButton::Describe(Engine::Type<UiDataStorageNodeTextEntryButton>& type) {
    type.Base<UiDataStorageNodeInteractable>()
        .Field("unsetText", &UiDataStorageNodeTextEntryButton::unsetText)
        .Field("displayText", &UiDataStorageNodeTextEntryButton::displayText);
}

// Needs both unsetText and displayText to be set. The text entry starts out showing the hint,
// whatever displayText held before.
void UiDataStorageNodeTextEntryButton::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNodeInteractable::OnInitialise(original);
    // The hint's node may come later in the asset, and then cannot translate yet.
    LocalisationString hint = unsetText->AssignedValue();
    // Only the local copy gets the converter here; the value in unsetText is left to that node's
    // own initialisation.
    hint.Initialise(LocalisationConverter());
    displayText->text.SetValue(hint.Value());
}

// Only the display falls back on the hint; handlers get what was really entered. Entering "abc"
// shows and reports "abc", while clearing the field shows the hint and reports an empty string.
void UiDataStorageNodeTextEntryButton::OnChanged(std::string text) {
    displayText->text.SetValue(text.empty() ? unsetText->AssignedText() : text);
    changedAction();
    changedActionShared(this);
    changedActionWithValue(text);
}

void UiDataStorageNodeTextEntryButton::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNodeInteractable::RemapReferences(referenceMap);
    referenceMap.TryRemap(unsetText);
    referenceMap.TryRemap(displayText);
}

void UiDataStorageNodeSwitch::Describe(Engine::Type<UiDataStorageNodeSwitch>& type) {
    type.Base<UiDataStorageNodeInteractable>()
        .Field("state", &UiDataStorageNodeSwitch::state)
        .Field("defaultState", &UiDataStorageNodeSwitch::defaultState);
}

// The default is applied after the base class has initialised, so it replaces whatever state held
// until then.
void UiDataStorageNodeSwitch::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNodeInteractable::OnInitialise(original);
    state.SetValue(defaultState);
}

// The state flips first, so a handler that reads it after a press on a switch that was off finds
// it on. Without a handler the flip still happens, and nothing goes on the bus.
void UiDataStorageNodeSwitch::OnPressed(const Engine::PointerEvent* data) {
    state.SetValue(!state.Value());
    toggledAction();
    toggledActionShared(this);
    toggledActionWithData(data);
}

void UiDataStorageNodeSwitch::ClearPressedActionList() {
    toggledAction.Clear();
    toggledActionShared.Clear();
    toggledActionWithData.Clear();
}

}  // namespace Halvix
