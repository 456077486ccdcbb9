#pragma once

#include "engine/text/InputRules.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

class RichText;
struct Keystroke;

/// A control that takes typed text while it is the selected object, and shows it on a rich text. That text
/// slides to keep the caret in view, so give it a parent with a RectMask.
class InputField : public Selectable {
public:
    static void Describe(Type<InputField>& type);

    /// For a change made by code too, but never for an equal text.
    Event<const std::string&> TextHasChanged;
    /// By Enter, by losing the selection, or by Escape, which first brings back the text from before the
    /// edit.
    Event<const std::string&> EditHasEnded;

    const std::string& Text() const { return text; }
    /// The content type and the limits apply only to what is typed.
    void SetText(std::string_view value);

    InputContentType ContentType() const { return contentType; }
    void SetContentType(InputContentType value);
    /// 0 is no limit.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value) { characterLimit = value; }
    /// For a field with several lines; 0 is no limit.
    int LineLimit() const { return lineLimit; }
    void SetLineLimit(int value) { lineLimit = value; }
    /// Asks an on-screen keyboard not to show its own copy of the text.
    bool HideMobileInput() const { return hideMobileInput; }
    void SetHideMobileInput(bool value) { hideMobileInput = value; }

    bool Editing() const { return editing; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleFrame() override;

private:
    void BeginEdit();
    void EndEdit();
    void Apply(const Keystroke& keystroke);
    void Insert(char32_t typed);
    void Erase(std::size_t position);
    void MoveCaretByLines(int lines);
    bool ExceedsLineLimit(const std::string& candidate) const;
    void Store(std::string value);
    void ShowText();
    void ShowCaret();
    void SlideTo(Vector2 offset);

    Ref<RichText> textComponent;
    Ref<Graphic> placeholder;  ///< Shown while the text is empty.
    std::string text;
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;
    int lineLimit = 0;
    bool multiLine = false;
    bool hideMobileInput = false;

    bool editing = false;
    std::string textBeforeEdit;
    std::size_t caret = 0;  ///< In characters.
    Ref<Graphic> caretGraphic;
    float blinkSeconds = 0;
    Vector2 slide;
};

}  // namespace Engine
