/*
 * Drives a text field with simulated taps and keys, and checks what it reports, keeps and shows.
 * The fixture spawns a canvas holding one field, then taps the field so that a test starts in the
 * middle of an edit. Changes and finished edits go into one list, the latter with "end " in front,
 * so comparing the list also checks the order of the two kinds.
 */
#include "engine/text/widgets/InputField.h"

#include "engine/text/widgets/PlainText.h"
#include "engine/text/widgets/RichText.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Gestures.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// A field 200 wide in the middle of the 540 x 960 screen.
class InputFieldTest : public EngineTest {
protected:
    InputFieldTest() {
        field->TextHasChanged.Add([this](const std::string& text) { events.push_back(text); });
        field->EditHasEnded.Add([this](const std::string& text) { events.push_back("end " + text); });
        RunFrames();
        // The screen's centre is x = 270, so the field spans 170 to 370 and this tap lands inside
        // it.
        Gestures::Tap({360, 480});
    }

    // The field ends its edit as it goes, which must be before `events` does.
    ~InputFieldTest() override { DestroyNow(canvas); }

    // Must stay above `field` and `shown`, whose initialisers search it.
    Ref<SceneObject> canvas = Spawn(R"(
        rect: {}
        components: [Canvas, CanvasRaycaster, EventSystem, InputModule]
        children:
          - rect: {size: [200, 90]}
            components: [Graphic, InputField: {textComponent: Text, placeholder: Hint}]
            children:
              - {name: Text, rect: {size: [200, 90]}, components: [RichText]}
              - {name: Hint, rect: {}, components: [PlainText]}
    )");
    Ref<InputField> field = canvas->GetComponentInChildren<InputField>();
    Ref<RichText> shown = canvas->GetComponentInChildren<RichText>();
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, TypesAtTheCaretAndEndsOnEnter) {
    Gestures::TypeText("aé");
    EXPECT_FALSE(canvas->GetComponentInChildren<PlainText>()->Enabled());
    Gestures::TapKey(Key::LeftArrow);
    Gestures::TapKey(Key::Backspace);
    // One unit inside the left edge, which puts the caret before "é".
    Gestures::Tap({171, 500});
    Gestures::TypeText("z");
    Gestures::TapKey(Key::Delete);
    Gestures::TapKey(Key::Enter);
    // The edit is over, so these keys change nothing, and setting the text the field already has
    // reports no change either.
    Gestures::TypeText("late");
    field->SetText("z");
    EXPECT_THAT(events, ElementsAre("a", "aé", "é", "zé", "z", "end z"));
}

TEST_F(InputFieldTest, EscapeRestoresTheTextAndATapElsewhereKeepsIt) {
    Gestures::TypeText("a");
    Gestures::Tap({10, 10});
    // The new edit begins with the caret after "a". Escape goes back to the text as it was here,
    // and reports that change before the end.
    field->Select();
    Gestures::TypeText("b");
    Gestures::TapKey(Key::Escape);
    EXPECT_THAT(events, ElementsAre("a", "end a", "ab", "a", "end a"));
}

TEST_F(InputFieldTest, EachContentTypeTakesOnlyItsOwnCharacters) {
    using enum InputContentType;
    const std::tuple<InputContentType, const char*, const char*> cases[] = {
        {Standard, "<b>\tx", "<b>x"},        {IntegerNumber, "-1-2.a3", "-123"},
        {DecimalNumber, "1.2.3-", "1.23"},   {Alphanumeric, "a 1_é", "a1"},
        {Name, " ann  o'k9", "Ann O'k"},     {EmailAddress, "a b@@c..d", "ab@c.d"},
        {Password, "123456789", "12345678"}, {Pin, "1a2", "12"}};
    // Only the password case reaches this limit: nine digits typed, eight kept.
    field->SetCharacterLimit(8);
    for (const auto& [type, typed, kept] : cases) {
        field->SetText("");
        field->SetContentType(type);
        Gestures::TypeText(typed);
        EXPECT_EQ(field->Text(), kept) << EnumName(type);
    }
    // Pin was the last case, so its "12" is still in the field and shows as one bullet for each
    // character.
    EXPECT_EQ(shown->Text(), "••");
    EXPECT_FALSE(shown->Tags());
}

TEST_F(InputFieldTest, ALongTextSlidesToKeepTheCaretInView) {
    Gestures::TypeText("much more than the field can show");
    // The label moves left until the end of its text meets the field's right edge: a text 260 wide
    // would sit at -60.
    EXPECT_NEAR(shown->GetRectTransform().AnchoredPosition().x, 200 - shown->PreferredSize(AxisX), 0.01f);
    field->SetInteractable(false);
    RunFrames();
    EXPECT_FALSE(field->Editing());
    EXPECT_NEAR(shown->GetRectTransform().AnchoredPosition().x, 0, 0.01f);
}

TEST_F(InputFieldTest, SeveralLinesKeepToTheirLimitAndTheArrowsMoveBetweenThem) {
    Gestures::TapKey(Key::Escape);
    const auto notes = Spawn(R"(
        rect: {size: [200, 200]}
        components: [InputField: {textComponent: Text, multiLine: true, lineLimit: 2}]
        children: [{name: Text, rect: {size: [200, 200]}, components: [RichText]}]
    )")
                           ->GetComponent<InputField>();
    notes->GetTransform()->SetParent(canvas->GetTransform(), Keep::LocalPose);
    notes->Select();
    Gestures::TypeText("oooo");
    Gestures::TapKey(Key::Enter);
    Gestures::TypeText("oo");
    // Two lines exist already, so this Enter adds nothing, yet the edit goes on.
    Gestures::TapKey(Key::Enter);
    // The caret goes from the end of "oo" to the middle of "oooo". After the "u" it stands three
    // characters in, further than the second line reaches, so the down arrow stops at that line's
    // end.
    Gestures::TapKey(Key::UpArrow);
    Gestures::TypeText("u");
    Gestures::TapKey(Key::DownArrow);
    Gestures::TypeText("d");
    EXPECT_EQ(notes->Text(), "oouoo\nood");

    // Lines that wrapping makes count too.
    Gestures::TypeText(std::string(30, 'o'));
    // The text had 9 bytes, so more than 12 means that some of the 30 were taken before wrapping
    // would have made a third line.
    EXPECT_GT(notes->Text().size(), 12u);
    EXPECT_EQ(notes->GetComponentInChildren<RichText>()->LayOut().Lines().size(), 2u);
}

}  // namespace
}  // namespace Engine
