/*
 * Checks what node-bound views have in common, and the views that show text. The first part covers
 * observing a value, staying inert without a node or widget, and falling back to a default while a
 * value is unassigned. The second sets text nodes and compares what the plain, rich and world
 * texts show after some frames, including translation, font scale and texts that appear letter by
 * letter.
 */
#include "engine/text/widgets/PlainText.h"
#include "engine/text/widgets/RichText.h"
#include "engine/text/widgets/WorldText.h"
#include "support/ui/populators/ViewTest.h"
#include "ui/populators/UiPopulator.h"

namespace Halvix {
namespace {

// A minimal view that notes the value at each Refresh. Since it uses observers and registers
// disabled, a change of that value alone leads to a refresh.
class ObservingTestView : public UiNodePopulator<UiDataStorageNodeImage> {
public:
    std::vector<bool> seen;

protected:
    bool UseObservers() const override { return true; }
    void RegisterObservers() override { RegisterForObservation(disabled); }
    bool Setup() override {
        // The default is true, so an unset value reads as true and can be told from an assigned
        // false. Without a node there is nothing to wrap, and Setup reports failure.
        if (node) disabled = Wrap(node->disabled, true);
        return static_cast<bool>(node);
    }
    void Refresh() override { seen.push_back(disabled.Value()); }

private:
    BooleanValue disabled;
};

using UiPopulatorTest = ViewTest;

TEST_F(UiPopulatorTest, AnObserverSeesAFirstFalseAndAnUnsetEvenWhileDisabled) {
    Register<ObservingTestView>();
    LoadPanel("icon: {UiDataStorageNodeImage: {}}", "- {name: View, components: [ObservingTestView: icon]}");
    const auto view = ComponentOf<ObservingTestView>("View");
    BooleanValue& value = Node<UiDataStorageNodeImage>("icon")->disabled;
    view->SetEnabled(false);
    // Drops what was seen while the view was starting, so only the steps below count.
    view->seen.clear();

    value.SetValue(false);
    // The value is false already, so this adds no entry. The Unset after it falls back to the
    // default, which makes the sequence false, true.
    value.SetValue(false);
    value.Unset();
    RunFrames(3);
    EXPECT_THAT(view->seen, testing::ElementsAre(false, true));

    Engine::DestroyNow(view);
    // A destroyed view must leave none of its handlers on the node's value, because the node lives
    // on and would call into it.
    EXPECT_FALSE(value.onChanged.HasHandlers() || value.onSet.HasHandlers() || value.onUnset.HasHandlers());
}

TEST_F(UiPopulatorTest, AViewWithoutItsNodeOrWidgetStaysInert) {
    LoadPanel("word: {UiDataStorageNodeRawText: {text: new}}", R"(
      - {name: NoNode, components: [PlainText: {text: old}, UiRawTextPopulator]}
      - {name: NoWidget, components: [UiRawTextPopulator: word]})");
    EXPECT_FALSE(ComponentOf<UiPopulator>("NoWidget")->Enabled());

    const auto view = ComponentOf<UiPopulator>("NoNode");
    // A node of the wrong type is refused with an exception. The right one is accepted afterwards,
    // but the view was set up without a node and still does not touch its text.
    EXPECT_THROW(view->Register(CreateAsset<UiDataStorageNodeImage>()), InvalidCastError);
    view->Register(Node<UiDataStorageNodeRawText>("word"));
    view->SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(Shown("NoNode"), "old");
}

TEST_F(UiPopulatorTest, ADefaultMovesOnlyWhileTheValueIsUnassigned) {
    const auto node = CreateAsset<UiDataStorageNodeImage>();
    ElementValue<float> value(node, node->fillAmount, 1);
    std::vector<float> defaults;
    // Puts the old and the new default in one flat list, so a single move from 1 to 2 reads as 1,
    // 2.
    value.onDefaultChanged.Add([&](float from, float to) { defaults.insert(defaults.end(), {from, to}); });
    EXPECT_TRUE(value.AcquireDataChanged());

    value.UpdateDefault(1);
    EXPECT_FALSE(value.AcquireDataChanged());
    value.UpdateDefault(2);
    node->fillAmount.SetValue(5);
    // Ignored, as 5 is assigned at this point: no event is sent, and after the Unset the value is
    // 2, not 3.
    value.UpdateDefault(3);
    EXPECT_EQ(value.Value(), 5);
    node->fillAmount.Unset();
    EXPECT_EQ(value.Value(), 2);
    EXPECT_THAT(defaults, testing::ElementsAre(1, 2));
}

/// Leaves keys as they are, so that an empty key is an empty text.
class VerbatimConverter : public Engine::Object, public ILocalisationConverter {
public:
    std::string Language() const override { return {}; }
    std::string LanguageCode() const override { return {}; }
    std::string ConvertLocalisationText(const std::string& key) const override { return key; }
};

using TextPopulatorTest = ViewTest;

TEST_F(TextPopulatorTest, TheAuthoredTextIsAKeyUntilTheNodeHasOne) {
    // The title node has a suffix but no text, so Plain uses its own hello as the key: en:hello,
    // then the suffix, then upper case gives EN:HELLO!.
    LoadPanel("title: {UiDataStorageNodeText: {suffix: '!'}}", R"(
      - {name: Plain, components: [PlainText: {text: hello, fontSize: 30}, UiTextPopulator: {node: title, mode: UpperCase}]}
      - {name: Fitted, components: [RichText: {fontSize: 30, autoSize: true}, UiRichTextPopulator: title]}
      - {name: Sign, components: [WorldText: {text: sign}, Ui3dTextPopulator: title]})");
    EXPECT_EQ(Shown("Plain"), "EN:HELLO!");
    EXPECT_EQ(ComponentOf<Engine::WorldText>("Sign")->Text(), "en:sign!");
    ui->language = "fr";
    RunFrames();
    EXPECT_EQ(Shown("Plain"), "FR:HELLO!");

    const auto title = Node<UiDataStorageNodeText>("title");
    title->text.SetValue("bye");
    title->fontScale.SetValue(1.25f);
    title->colour.SetValue(Colour::Black());
    RunFrames();
    EXPECT_EQ(Shown("Plain"), "FR:BYE!");
    EXPECT_EQ(Shown("Fitted"), "fr:bye!");
    // 30 times 1.25 is 37.5, and the fraction is dropped. Fitted sizes its text itself and keeps
    // 30 whatever the scale.
    EXPECT_EQ(ComponentOf<Engine::PlainText>("Plain")->FontSize(), 37);
    EXPECT_EQ(ComponentOf<Engine::RichText>("Fitted")->FontSize(), 30);
    EXPECT_EQ(ComponentOf<Engine::RichText>("Fitted")->GetColour(), Colour::Black());
}

TEST_F(TextPopulatorTest, RichTextsRevealAfterTheirDelayAndCycleTheirDots) {
    LoadPanel("line: {UiDataStorageNodeRawText: {}}", R"(
      - {name: Letters, components: [RichText, UiRawRichTextPopulator: {node: line, displayMode: Characters, displayRate: 16, displayDelay: 0.125}]}
      - {name: Dots, components: [RichText, UiRawRichTextPopulator: {node: line, displayMode: Ellipses, displayRate: 16}]})");
    // Seven characters, though the umlaut takes two bytes in UTF-8; the counts below hold only if
    // characters are counted.
    Node<UiDataStorageNodeRawText>("line")->text.SetValue("Läuft's");
    std::vector<int> letters;
    std::vector<int> dots;
    for (int frame = 0; frame < 5; ++frame) {
        // At a rate of 16, a frame of 0.0625 seconds is worth one character, and the delay of
        // 0.125 is worth two frames.
        RunFrames(1, 0.0625);
        letters.push_back(ComponentOf<Engine::RichText>("Letters")->MaxVisibleCharacters());
        dots.push_back(ComponentOf<Engine::RichText>("Dots")->MaxVisibleCharacters());
    }
    // Time counts from the first frame, so the frames stand at 0, 0.0625, 0.125, 0.1875 and 0.25
    // seconds. Less the delay, that leaves 0, 0, 0, 1 and 2 characters.
    EXPECT_THAT(letters, testing::ElementsAre(0, 0, 0, 1, 2));
    // The 7 letters show from the start, followed by one, two and three dots, and then by one
    // again.
    EXPECT_THAT(dots, testing::ElementsAre(8, 9, 10, 8, 9));
}

TEST_F(TextPopulatorTest, ATypewriterRestartsAfterAnEmptyTextAndSurvivesDeactivation) {
    LoadPanel("line: {UiDataStorageNodeText: {}}",
              "- {name: Typed, components: [PlainText, UiTypewriteTextPopulator: line]}");
    LocalisationValue& text = Node<UiDataStorageNodeText>("line")->text;
    // With this converter an empty key gives an empty text, which the middle of the test relies
    // on.
    text.Initialise(New<VerbatimConverter>());
    text.SetValue("abcde");
    RunSeconds(0.5);
    EXPECT_EQ(Shown("Typed"), "abcde");

    text.SetEmpty();
    RunFrames(8);
    EXPECT_EQ(Shown("Typed"), "");
    // The same text as before the empty one; it must be typed from its first letter again rather
    // than appear whole. Three frames are enough for two or three letters.
    text.SetValue("abcde");
    RunFrames(3);
    EXPECT_THAT(Shown("Typed"), testing::AnyOf("ab", "abc"));

    // Turning the object off and on in the middle of typing must not leave the text cut short.
    Named("Typed")->SetActive(false);
    Named("Typed")->SetActive(true);
    RunFrames(8);
    EXPECT_EQ(Shown("Typed"), "abcde");
}

}  // namespace
}  // namespace Halvix
