/*
 * Builds small canvases from text, plays touches on them and checks what the controls report, how
 * they are tinted and where their parts lie. Tints fade over time, so a test can read a state at
 * once but runs 0.2 seconds before it compares a final colour.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/engine/Gestures.h"
#include "support/engine/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using namespace Gestures;
using ControlsTest = UiTest;

TEST_F(ControlsTest, AButtonGoesThroughItsFiveStates) {
    Show(R"(
      - name: Panel
        components: [CanvasGroup]
        children: [{name: Buy, components: [Image, Button: {colours: {pressed: "#f00", disabled: "#00f"}}]}])");
    Button& button = Get<Button>("Buy");
    int clicks = 0;
    button.Clicked.Add([&] { ++clicks; });

    Press({10, 10});
    EXPECT_EQ(button.State(), SelectionState::Normal);
    // The finger went down beside the button, so sliding onto it highlights but does not press.
    MoveTo(CentreOf("Buy"));
    EXPECT_EQ(button.State(), SelectionState::Highlighted);
    Lift();
    Press(CentreOf("Buy"));
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    // Straight after the press the tint is still on its way from white, where green is 1, to red,
    // where it is 0.
    EXPECT_THAT(Get<Image>("Buy").Tint().g, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    RunSeconds(0.2);
    EXPECT_EQ(Get<Image>("Buy").Tint(), Colour::Red());
    Lift();
    EXPECT_EQ(button.State(), SelectionState::Selected);
    Tap({10, 10});
    EXPECT_EQ(button.State(), SelectionState::Normal);
    EXPECT_EQ(clicks, 1);

    // The group switches off the button inside it without touching the button's own setting.
    // Moving the button to the canvas takes it out of the group's reach, and the next tap clicks
    // again.
    Get<CanvasGroup>("Panel").SetInteractable(false);
    Tap(CentreOf("Buy"));
    RunSeconds(0.2);
    EXPECT_EQ(Get<Image>("Buy").Tint(), Colour::Blue());
    EXPECT_EQ(clicks, 1);
    button.GetTransform()->SetParent(roots[0]->GetTransform());
    Tap(CentreOf("Buy"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AButtonHiddenDuringAPressComesBackUnpressed) {
    Show("- {name: Buy, components: [Image, Button]}");
    Press(CentreOf("Buy"));
    // The lift comes while the button is inactive, so hiding it has to end the press by itself.
    Named("Buy")->SetActive(false);
    Lift();
    Named("Buy")->SetActive(true);
    RunSeconds(0.2);
    EXPECT_EQ(Get<Button>("Buy").State(), SelectionState::Normal);
    EXPECT_EQ(Get<Image>("Buy").Tint(), Colour::White());
}

TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
    Show(R"(
      - name: Group
        components: [ToggleGroup]
        children:
          - {name: A, rect: {position: [-100, 0]}, components: [Image, Toggle: {group: .., isOn: true}]}
          - name: B
            components: [Image, Toggle: {group: .., tick: Tick}]
            children: [{name: Tick, components: [Image]}])");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        Get<Toggle>(name).ValueChanged.Add(
            [&, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    }
    EXPECT_EQ(Get<Image>("Tick").Tint().a, 0);

    // The first tap turns A off before B on. The second would leave the group with none on and is
    // refused, and setting B on again is no change, so neither adds an entry.
    Tap(CentreOf("B"));
    Tap(CentreOf("B"));
    Get<Toggle>("B").SetOn(true);
    RunSeconds(0.2);
    EXPECT_EQ(Get<Image>("Tick").Tint().a, 1);
    Get<ToggleGroup>("Group").allowSwitchOff = true;
    Get<Toggle>("B").SetOn(false);
    EXPECT_THAT(changes, ElementsAre("A off", "B on", "B off"));
    EXPECT_FALSE(Get<ToggleGroup>("Group").ActiveToggle());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndCode) {
    Show(R"(
      - name: Volume
        rect: {anchors: bottom-left, size: [200, 20]}
        components: [Image, Slider: {fill: Fill, handle: Handle, maxValue: 100, value: 50, wholeNumbers: true}]
        children:
          - {name: Fill, rect: stretch}
          - {name: Handle, rect: {size: 20}, components: [Image]})");
    Slider& slider = Get<Slider>("Volume");
    std::vector<float> values;
    slider.ValueChanged.Add([&](float value) { values.push_back(value); });

    // The handle is centred on 100 and covers 90 to 110, so the finger takes it at 108. Its 4
    // pixels are 4 / 200 of the range, which moves 50 to 52.
    Drag({108, 10}, {112, 10}, 1);  // Taken off-centre, the handle does not jump.
    // 50.4 / 200 of 100 is 25.2, rounded to 25, so the fill is 50 wide.
    Tap({50.4f, 10});
    EXPECT_THAT(OnScreen("Fill"), IsRect(0, 0, 50, 20));
    EXPECT_THAT(OnScreen("Handle"), IsRect(40, 0, 20, 20));
    // 25 is already set and reports nothing, 500 is cut to 100, and the new maximum pulls that
    // down to 80.
    slider.SetValue(25);
    slider.SetValue(500);
    slider.SetMaxValue(80);
    slider.SetInteractable(false);
    Tap({10, 10});
    EXPECT_THAT(values, ElementsAre(52, 25, 100, 80));
}

TEST_F(ControlsTest, WhatAClipWritesShowsOnScreen) {
    Show(R"(
      - rect: {size: [200, 20]}
        components:
          - HorizontalLayoutGroup
          - ClipPlayer: {clip: {tracks: [{path: First, property: ignoreLayout, keys: [[0, false], [0.2, true]]}]}}
        children:
          - {name: First, rect: {size: 20}, components: [LayoutElement]}
          - {name: Second, rect: {size: 20}}
      - rect: {size: [200, 20]}
        components:
          - Slider: {fill: Fill, value: 4, maxValue: 10}
          - ClipPlayer: {clip: {tracks: [{property: Slider.value, relative: true, keys: [[0.1, 0], [0.2, 5]]}]}}
        children: [{name: Fill, rect: stretch}])");
    EXPECT_NEAR(OnScreen("Second").x, 190, 0.01f);
    EXPECT_NEAR(OnScreen("Fill").width, 80, 0.01f);
    // Runs past the last keys. With First out of the layout, Second moves from 190 to the row's
    // left edge at 170; the relative track adds 5 to the 4 set on the slider, so the fill grows
    // from 80 to 9 / 10 of 200.
    RunSeconds(0.3);
    EXPECT_NEAR(OnScreen("Second").x, 170, 0.01f);
    EXPECT_NEAR(OnScreen("Fill").width, 180, 0.01f);
}

}  // namespace
}  // namespace Engine
