/*
 * Turns clicks and keystrokes into edits of a string and shows the result on a text component.
 * During an edit, HandleFrame hands each keystroke to Apply, which moves the caret or changes the
 * text by way of Store, where it is saved, shown and announced. ShowCaret then places the caret
 * from the new layout and slides the text to keep it in view. The caret counts characters, not
 * bytes, and is set before Store because listeners may set the text again.
 */
#include "engine/text/widgets/InputField.h"

#include "engine/format/Utf8.h"
#include "engine/input/Input.h"
#include "engine/object/Time.h"
#include "engine/text/widgets/RichText.h"

namespace Engine {
namespace {

constexpr float BlinkPeriod = 1;
constexpr float CaretWidthPerHeight = 0.06f;

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("text", &InputField::text)
        .Field("contentType", &InputField::contentType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("lineLimit", &InputField::lineLimit)
        .Field("multiLine", &InputField::multiLine)
        .Field("hideMobileInput", &InputField::hideMobileInput);
}

void InputField::SetText(std::string_view value) {
    if (text == value) return;
    caret = Utf8::Length(value);
    Store(std::string(value));
}

void InputField::SetContentType(InputContentType value) {
    if (Replace(contentType, value)) ShowText();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!Accepts(event)) return;
    Select();
    // Covers a field that is still selected after Enter has ended its edit. It must come before
    // the caret is placed, as starting an edit moves the caret to the end.
    BeginEdit();
    if (!textComponent) return;
    if (const auto point =
            textComponent->GetRectTransform().ScreenToLocal(event.position, event.pressHit.camera)) {
        caret = textComponent->LayOut().CaretNearest(*point - textComponent->TextBox().Min());
    }
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    BeginEdit();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    EndEdit();
}

void InputField::HandleEnabled() {
    Selectable::HandleEnabled();
    ShowText();
}

void InputField::HandleDisabled() {
    EndEdit();
    Selectable::HandleDisabled();
}

void InputField::HandleFrame() {
    if (!IsInteractable()) EndEdit();
    if (!editing) return;
    blinkSeconds += Service<Time>().UnscaledDeltaTime();
    for (const Keystroke& keystroke : Service<Input>().Keystrokes()) {
        blinkSeconds = 0;
        Apply(keystroke);
        // Enter or Escape may have ended the edit; the frame's remaining keystrokes are then
        // dropped and the caret stays hidden.
        if (!editing) return;
    }
    ShowCaret();
}

void InputField::BeginEdit() {
    // Reset ahead of the guard, so that a click during an edit shows the caret at once, while the
    // text kept for Escape stays as it was.
    blinkSeconds = 0;
    if (editing || !IsInteractable()) return;
    editing = true;
    textBeforeEdit = text;
    caret = Utf8::Length(text);
}

void InputField::EndEdit() {
    // Lets only the first call through: once Enter has ended the edit, a later deselection
    // announces nothing more.
    if (!std::exchange(editing, false)) return;
    if (caretGraphic) caretGraphic->SetEnabled(false);
    if (textComponent) SlideTo({});
    EditHasEnded(std::string(text));
}

void InputField::Apply(const Keystroke& keystroke) {
    const std::size_t length = Utf8::Length(text);
    switch (keystroke.key) {
        case Key::None:
            for (const char32_t typed : Utf8::Decode(keystroke.text)) Insert(typed);
            break;
        case Key::Enter: multiLine ? Insert('\n') : EndEdit(); break;
        case Key::Escape:
            SetText(textBeforeEdit);
            EndEdit();
            break;
        case Key::Backspace:
            if (caret > 0) Erase(caret - 1);
            break;
        case Key::Delete:
            if (caret < length) Erase(caret);
            break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = length; break;
        case Key::LeftArrow: caret -= caret > 0; break;
        case Key::RightArrow: caret += caret < length; break;
        case Key::UpArrow: MoveCaretByLines(-1); break;
        case Key::DownArrow: MoveCaretByLines(1); break;
        default: break;
    }
}

void InputField::Insert(char32_t typed) {
    std::u32string characters = Utf8::Decode(text);
    if (characterLimit > 0 && std::ssize(characters) >= characterLimit) return;
    caret = std::min(caret, characters.size());
    const char32_t accepted =
        typed == '\n' && multiLine ? typed : AcceptTyped(contentType, characters, caret, typed);
    if (accepted == 0) return;
    std::string candidate = Utf8::Encode(characters.insert(caret, 1, accepted));
    if (ExceedsLineLimit(candidate)) return;
    ++caret;
    Store(std::move(candidate));
}

// In "abc" with the caret at 2, Backspace passes 1 and leaves "ac" with the caret at 1; Delete
// passes 2 and leaves "ab" with the caret still at 2.
void InputField::Erase(std::size_t position) {
    caret = position;
    Store(Utf8::Encode(Utf8::Decode(text).erase(position, 1)));
}

void InputField::MoveCaretByLines(int lines) {
    if (!textComponent) return;
    const TextGenerator& layout = textComponent->LayOut();
    const Rect place = layout.CaretAt(caret);
    caret = layout.CaretNearest(place.Centre() + Vector2::Down() * place.height * lines);
}

// Uses a generator of its own, so the shown layout is untouched. Lines made by wrapping count too:
// with a limit of 3, a letter that wraps onto a fourth line is refused.
bool InputField::ExceedsLineLimit(const std::string& candidate) const {
    if (!multiLine || lineLimit <= 0 || !textComponent) return false;
    TextGenerator trial;
    trial.Generate(candidate, textComponent->GenerationSettings(textComponent->TextBox().Size()));
    return std::ssize(trial.Lines()) > lineLimit;
}

void InputField::Store(std::string value) {
    text = value;
    ShowText();
    // Passes the local string, not the member, so it stays the same while a listener sets another
    // text.
    TextHasChanged(value);
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!textComponent) return;
    textComponent->SetTags(false);
    textComponent->SetTruncate(false);
    textComponent->SetWrap(multiLine);
    // One dot per character keeps the caret's index valid for the masked text.
    textComponent->SetText(IsSecret(contentType) ? Utf8::Encode(std::u32string(Utf8::Length(text), U'•'))
                                                 : text);
}

void InputField::ShowCaret() {
    if (!textComponent) return;
    if (!caretGraphic) {
        caretGraphic = SceneObject::Create<RectTransform>("Caret", textComponent->GetTransform())
                           ->AddComponent<Graphic>();
        caretGraphic->SetRaycastTarget(false);
    }
    const Rect box = textComponent->TextBox();
    const Rect place = textComponent->LayOut().CaretAt(caret);
    RectTransform& rect = caretGraphic->GetRectTransform();
    rect.SetSizeDelta({place.height * CaretWidthPerHeight, place.height});
    rect.SetAnchoredPosition(box.Min() + place.Centre() -
                             textComponent->GetRectTransform().Rectangle().Centre());
    caretGraphic->SetColour(textComponent->GetColour());
    caretGraphic->SetEnabled(std::fmod(blinkSeconds, BlinkPeriod) < BlinkPeriod / 2);

    // The slide changes only as far as the caret needs. In a box 100 wide, a caret from 118 to 121
    // turns a slide of 0 into -21; back at 10 to 13, it turns -21 into -10.
    Vector2 offset = Vector2::Min(Vector2::Max(slide, -place.Min()), box.Size() - place.Max());
    if (!multiLine) offset.y = 0;
    if (!multiLine && textComponent->PreferredSize(AxisX) <= box.width) offset.x = 0;
    SlideTo(offset);
}

void InputField::SlideTo(Vector2 offset) {
    RectTransform& rect = textComponent->GetRectTransform();
    // Adds only the difference, so the position that the text had before any slide returns when
    // the offset is zero again.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + (offset - slide));
    slide = offset;
}

}  // namespace Engine
