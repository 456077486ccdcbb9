#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "support/ui/manager/ControlTest.h"
#include "ui/manager/controls/HalvixButton.h"
#include "ui/manager/text/ScaledTexts.h"
#include "ui/manager/text/TextElement.h"

namespace Halvix {

namespace {

using namespace Engine;
using namespace Engine::Gestures;

class HalvixButtonTest : public ControlTest {
protected:
    HalvixButtonTest() {
        Show(R"(
          - name: Buy
            components: [Image, HalvixButton, AntiButton]
            children: [{name: face_on}, {name: face_off}, {name: face_down}, {name: Tag, rect: {position: [200, 0]}, components: [Image]}])");
        button = &Get<HalvixButton>("Buy");
        button->PressHasStarted.Add([this](bool valid) { events += valid ? "S" : "s"; });
        button->PressHasRepeated.Add([this](bool valid) { events += valid ? "R" : "r"; });
        button->PressHasEnded.Add([this](bool valid) { events += valid ? "E" : "e"; });
    }
    std::string Faces() const {
        std::string shown;
        for (const char* face : {"face_on", "face_off", "face_down"})
            shown += Named(face)->ActiveSelf() ? face : "";
        return shown;
    }

    HalvixButton* button;
    std::string events;
};

TEST_F(HalvixButtonTest, AHoldRepeatsEverFasterAndPausesOffTheButton) {
    Press(CentreOf("Buy"));
    RunSeconds(0.45);
    EXPECT_EQ(events, "S");
    RunSeconds(0.53);  // Repeats are due at 0.5, 0.75, 0.95 and 1.125 s.
    EXPECT_EQ(events, "SRRR");
    RunSeconds(2);
    events.clear();
    RunSeconds(1);
    EXPECT_NEAR(events.size(), 20, 1);

    events.clear();
    MoveTo({5, 5});
    RunSeconds(1);
    Lift();
    EXPECT_EQ(events, "e");
}

TEST_F(HalvixButtonTest, FacesAndEventsFollowTheState) {
    EXPECT_EQ(Faces(), "face_on");
    Press(CentreOf("Buy"));
    EXPECT_EQ(Faces(), "face_down");
    Lift();
    EXPECT_EQ(Faces(), "face_on");
    button->SetInteractable(false);
    Press(CentreOf("Buy"));
    RunSeconds(0.6);
    EXPECT_EQ(Faces(), "face_off");
    Lift();
    EXPECT_EQ(events, "SEsre");
}

TEST_F(HalvixButtonTest, DisablingDuringAPressDoesNotKillIt) {
    Press(CentreOf("Buy"));
    button->SetEnabled(false);
    Lift();
    RunSeconds(1);
    button->SetEnabled(true);
    Tap(CentreOf("Buy"));
    EXPECT_EQ(events, "SSE");
}

TEST_F(HalvixButtonTest, AnAntiButtonHearsOnlyPressesElsewhere) {
    std::string outside;
    Get<AntiButton>("Buy").onPressedDown.Add([&] { outside += "down "; });
    Get<AntiButton>("Buy").onPressedUp.Add([&] { outside += "up "; });
    Tap(CentreOf("Tag"));
    Tap({5, 5});
    Drag(CentreOf("Buy"), {5, 5});
    EXPECT_EQ(outside, "down up up ");
}

class TextElementsTest : public ControlTest {
protected:
    TextElementsTest() {
        AddContent("group.yaml", "FontGroup: {fontsBySize: [{size: 20}, {size: 30}, {size: 40}]}");
    }
};

TEST_F(TextElementsTest, AGroupGivesTheSmallestFontThatIsLargeEnough) {
    const auto group = Service<Resources>().Load<FontGroup>("group");
    for (const auto& [wanted, given] : {std::pair(10, 20), {20, 20}, {25, 30}, {40, 40}, {50, 40}}) {
        EXPECT_EQ(group->GetBestFontForSize(wanted)->Size(), given);
    }
}

TEST_F(TextElementsTest, AnElementTakesTheLargestSizeThatShowsEverything) {
    Show(R"(
      - {name: Fitted, rect: {size: [300, 32]}, components: [TextElement: {text: Strike, fontSize: 12, bestFitFontGroup: group}]}
      - {name: Plain, rect: {size: [300, 32]}, components: [PlainText: {text: Strike, fontSize: 12}]})");
    TextElement& fitted = Get<TextElement>("Fitted");
    PlainText& plain = Get<PlainText>("Plain");
    EXPECT_EQ(fitted.PreferredSize(AxisX), plain.PreferredSize(AxisX));
    EXPECT_EQ(fitted.GetFont()->Size(), 30);
    EXPECT_EQ(fitted.LayOut().VisibleCharacterCount(), 6);
    plain.SetFontSize(fitted.FontSize() + 1);
    EXPECT_LT(plain.LayOut().VisibleCharacterCount(), 6);

    fitted.GetRectTransform().SetSize(AxisY, 200);
    EXPECT_EQ(fitted.FontSize(), fitted.BestFitMaximum());
    fitted.SetText(std::string(5000, 'x'));
    EXPECT_EQ(fitted.FontSize(), fitted.BestFitMinimum() - 1);
}

TEST_F(TextElementsTest, ARichTextMirrorsAnotherAndTakesAnOverrideMaterial) {
    Show(R"(
      - {name: Source, components: [HalvixRichText: {text: one}]}
      - {name: Mirror, components: [HalvixRichText: {mirrorText: ../Source}]})");
    HalvixRichText& mirror = Get<HalvixRichText>("Mirror");
    EXPECT_EQ(mirror.Text(), "one");
    Get<HalvixRichText>("Source").SetText("one two three");
    EXPECT_EQ(mirror.Text(), "one two three");
    EXPECT_GT(mirror.GetPreferredHeight(90), 2 * mirror.GetPreferredHeight(900));

    const auto material = CreateAsset<Material>();
    mirror.SetOverrideMaterial(material);
    EXPECT_EQ(mirror.MaterialForRendering(), material);
    EXPECT_NE(mirror.OriginalMaterial(), material);
    DestroyNow(Named("Source"));
    DestroyNow(Named("Mirror"));
}

TEST_F(TextElementsTest, ScaledTextsRoundEachInTheirOwnWay) {
    Show(R"(
      - name: Plain
        rect: {width: 99}
        components: [ContentFitter, ScaledText: {referenceTransform: ., mode: Width, targetSize: 100, targetFontSize: 15}]
      - {name: Auto, components: [ScaledRichText: {autoSize: true, autoSizeMinimum: 12.5, targetFontMaximumSize: 13.5}]}
      - {name: Fixed, components: [ScaledRichText: {fontSize: 25, referenceTransform: ., mode: Height, targetSize: 200}]})");
    for (const char* name : {"Auto", "Fixed"}) Get<Graphic>(name).CurrentMesh();
    EXPECT_EQ(Get<ScaledText>("Plain").FontSize(), 14);
    EXPECT_EQ(Get<RichText>("Auto").AutoSizeMinimum(), 12);
    EXPECT_EQ(Get<RichText>("Auto").AutoSizeMaximum(), 14);
    EXPECT_EQ(Get<RichText>("Fixed").FontSize(), 12.5f);
}

}  // namespace

}  // namespace Halvix
