/*
 * Runs a modal card: it copies a template, reads pointer and keys each frame, and reports the
 * player's choice through one callback. Taps, Return and the back key all end in Choose, which
 * drops the choice if the card is hidden. Touches and the back key also ask Covered, so a card
 * under another does not react to them. The figure text is shared by the countdown and the text
 * editor, each of which rewrites it as its own state changes.
 */
#include "platform/desktop/cards/Card.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/format/Utf8.h"
#include "engine/input/Input.h"
#include "engine/maths/Maths.h"
#include "engine/object/Time.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Scenes.h"
#include "engine/text/widgets/TextGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr Colour PressedTint{0.85f, 0.85f, 0.85f};

const RectTransform& RectOf(const Card::Button& button) {
    return *button.face->GetTransform().Cast<RectTransform>();
}

}  // namespace

void Card::Button::Describe(Type<Button>& type) {
    type.Field("choice", &Button::choice).Field("face", &Button::face).Field("label", &Button::label);
}

void Card::Describe(Type<Card>& type) {
    type.Base<Component>()
        .Field("title", &Card::title)
        .Field("message", &Card::message)
        .Field("figure", &Card::figure)
        .Field("progress", &Card::progress)
        .Field("buttons", &Card::buttons)
        .Field("back", &Card::back)
        .Field("whileCounting", &Card::whileCounting)
        .Field("whenFinished", &Card::whenFinished);
}

Ref<Card> Card::Open(const std::string& templateName, std::function<void(Choice)> onChosen) {
    const Ref<Card> original = Service<Resources>().Load<Card>(templateName);
    if (!original) throw MissingComponentError("There is no card called '" + templateName + "'");
    const Ref<Card> card = Clone(original);
    Service<Scenes>().KeepAcrossLoads(card->GetSceneObject());
    card->onChosen = std::move(onChosen);
    // Shared by all cards and raised before use, so the first card gets 1 and no two are equal.
    // Covered relies on this to break ties.
    static std::uint64_t opened = 0;
    card->openedAs = ++opened;
    return card;
}

void Card::SetTitle(const std::string& text) {
    title->SetText(text);
}

void Card::SetMessage(const std::string& text) {
    message->SetText(text);
}

void Card::SetFigure(const std::string& text) {
    figure->SetText(text);
}

void Card::SetLabel(Choice choice, const std::string& text) {
    ButtonFor(choice).label->SetText(text);
    // An inactive face is also skipped by ChoiceAt and by the back key, so a button without text
    // cannot be chosen by either.
    ButtonFor(choice).face->GetSceneObject()->SetActive(!text.empty());
}

void Card::SetVisible(bool visible) {
    GetSceneObject()->SetActive(visible);
}

bool Card::Visible() const {
    return GetSceneObject()->ActiveSelf();
}

void Card::Close() {
    // Hiding comes first so that Visible is false at once. If a choice closes the card partway
    // through HandleFrame, the countdown does not tick afterwards.
    SetVisible(false);
    Destroy(GetSceneObject());
}

void Card::Choose(Choice choice) {
    if (Visible()) onChosen(choice);
}

void Card::HandleFrame() {
    ReadTouches();
    if (editing) ReadKeys();
    ReadBackKey();
    if (onFinished && Visible()) Tick();
}

const Card::Button& Card::ButtonFor(Choice choice) const {
    const auto found = std::ranges::find(buttons, choice, &Button::choice);
    if (found == buttons.end()) throw KeyNotFoundError(Name() + " has no button for " + EnumName(choice));
    return *found;
}

Vector2 Card::PositionOf(Choice choice) const {
    const auto corners = RectOf(ButtonFor(choice)).WorldCorners();
    // Opposite corners are averaged: (100, 50) and (300, 110) give (200, 80), which is then
    // converted to screen pixels.
    return RectTransform::WorldToScreen((corners[0] + corners[2]) / 2);
}

std::optional<Card::Choice> Card::ChoiceAt(Vector2 position) const {
    for (const Button& button : buttons) {
        if (button.face->ActiveAndEnabled() && RectOf(button).ContainsScreenPoint(position))
            return button.choice;
    }
    return std::nullopt;
}

bool Card::Covered() const {
    const auto order = [](const Card& card) {
        // Pairs compare by sorting order first, then by age: (6, 1) covers (5, 9), and (5, 2)
        // covers (5, 1). The comparison is strict, so a card never covers itself.
        return std::pair(card.GetComponent<Canvas>()->SortingOrder(), card.openedAs);
    };
    return std::ranges::any_of(Service<Scenes>().FindComponents<Card>(),
                               [&](const Ref<Card>& other) { return order(*other) > order(*this); });
}

void Card::ReadTouches() {
    const Input& input = Service<Input>();
    const std::optional<Choice> touched =
        input.TouchCount() > 0 ? ChoiceAt(input.PointerPosition()) : std::nullopt;
    // A press counts only if it begins on a button of an uncovered card. Each new press replaces
    // the last, even with nothing.
    if (input.PointerDown()) pressed = touched && !Covered() ? touched : std::nullopt;
    // Sliding off the button clears held but not pressed, so sliding back before release makes it
    // count again.
    const std::optional<Choice> held = pressed == touched ? pressed : std::nullopt;
    for (const Button& button : buttons) {
        button.face->SetTint(input.PointerHeld() && held == button.choice ? PressedTint : Colour::White());
    }
    if (input.PointerHeld()) return;
    pressed.reset();
    // The choice was copied into held before pressed was reset. A touch that ends in another
    // phase, such as a cancelled one, chooses nothing.
    if (held && input.GetTouch(0).phase == TouchPhase::Ended) Choose(*held);
}

void Card::ReadBackKey() {
    // As on a button, the key goes down and comes up on the card, which must be on top both times.
    const Input& input = Service<Input>();
    if (input.KeyDown(Key::Escape)) backPressed = !Covered();
    // The exchange runs only when the key comes up, and clears the flag even if the card is
    // covered, so one press cannot serve two releases.
    if (!input.KeyUp(Key::Escape) || !std::exchange(backPressed, false) || Covered()) return;
    const auto shown =
        std::ranges::find_if(back, [&](Choice choice) { return ButtonFor(choice).face->ActiveAndEnabled(); });
    if (shown != back.end()) BeginRoutine(ChooseAtTheEndOfTheFrame(*shown));
}

Routine Card::ChooseAtTheEndOfTheFrame(Choice choice) {
    // Until then the card still covers the game, whose own back buttons would otherwise hear the same key.
    co_await EndOfFrame();
    Choose(choice);
}

void Card::Edit(const std::string& text, const KeyboardOptions& options) {
    editing = options;
    editedText = text;
    ShowEditedText();
}

void Card::ReadKeys() {
    for (const Keystroke& stroke : Service<Input>().Keystrokes()) {
        if (stroke.key == Key::Escape) continue;
        // Returning here drops any keystrokes left in this frame, so nothing is added to the
        // accepted text.
        if (stroke.key == Key::Enter && !editing->multiline) return Choose(Choice::Accept);
        if (stroke.key == Key::Backspace)
            editedText.resize(Utf8::PreviousOffset(editedText, editedText.size()));
        editedText += stroke.key == Key::Enter ? "\n" : stroke.text;
        // A limit of zero or less means no limit. Otherwise the text is cut after each keystroke,
        // so extra characters fall off the end.
        if (editing->characterLimit > 0)
            editedText = std::string(Utf8::Substring(editedText, 0, editing->characterLimit));
        ShowEditedText();
    }
}

void Card::ShowEditedText() {
    if (editedText.empty()) return SetFigure("|" + editing->placeholder);
    // Stars are counted by character, not byte: a secure "abé" shows as "***|".
    SetFigure((editing->secure ? std::string(Utf8::Length(editedText), '*') : editedText) + "|");
}

void Card::CountDown(float seconds, std::function<void()> finished) {
    totalSeconds = secondsLeft = seconds;
    onFinished = std::move(finished);
    ShowCountdown();
}

void Card::Tick() {
    secondsLeft = std::max(0.0f, secondsLeft - Service<Time>().UnscaledDeltaTime());
    ShowCountdown();
    if (secondsLeft > 0) return;
    if (whileCounting) whileCounting->SetActive(false);
    if (whenFinished) whenFinished->SetActive(true);
    // Emptying onFinished before the call stops further ticks, and lets the callback start a new
    // countdown without having it wiped afterwards.
    std::exchange(onFinished, nullptr)();
}

void Card::ShowCountdown() {
    // Rounds up, so "Done!" appears only at zero. With 3.2 of 5 seconds left it shows "4", and the
    // bar below reaches 1 - 0.64 = 0.36. A total of zero fills the bar without dividing.
    SetFigure(secondsLeft > 0 ? std::to_string(Maths::CeilToInt(secondsLeft)) : "Done!");
    progress->SetAnchorMax({totalSeconds > 0 ? 1 - secondsLeft / totalSeconds : 1, 1});
}

}  // namespace Platform
