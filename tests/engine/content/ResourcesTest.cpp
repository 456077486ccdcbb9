/*
 * Checks how YAML content becomes assets, templates and scenes, and when these are shared, cloned,
 * reloaded or freed. The fixture registers its own types and adds two linked files, which the
 * tests then load through the resource service. Asset handlers write to the Diary, so a test can
 * compare which of them ran. Tests on lifetime hold WeakRefs and run frames after a release or
 * unload before they look at the result.
 */
#include "engine/content/TextAsset.h"
#include "engine/maths/Colour.h"
#include "engine/object/ObjectHeap.h"
#include "engine/object/OrderedMap.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Layers.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;

enum class Finish { Matt, Gloss };

// An asset whose described fields cover a colour, an enum, an optional, an ordered map, a layer
// mask and references to its own type. Its handlers note their calls under the asset's name.
class Paint : public Asset {
public:
    static void Describe(Type<Paint>& type) {
        type.Field("colour", &Paint::colour)
            .Field("finish", &Paint::finish)
            .Field("coats", &Paint::coats)
            .Field("prices", &Paint::prices)
            .Field("layers", &Paint::layers)
            .Field("mixes", &Paint::mixes);
    }

    Colour colour;
    Finish finish = Finish::Matt;
    std::optional<int> coats;
    OrderedMap<std::string, double> prices;
    LayerMask layers;
    std::vector<Ref<Paint>> mixes;
    // Left out of Describe, so content cannot set it and Clone does not copy it. Tests set it to 3
    // and take a 0 as proof of another object.
    int uses = 0;

private:
    void HandleLoaded() override { Diary::Note(Name() + " loaded"); }
    void HandleCreated() override { Diary::Note(Name() + " created"); }
    void HandleDisabled() override { Diary::Note(Name() + " disabled"); }
};

struct Painted : Component {
    static void Describe(Type<Painted>& type) { type.Field("paint", &Painted::paint); }
    Ref<Paint> paint;
};

class ResourcesTest : public EngineTest {
protected:
    ResourcesTest() {
        // The YAML refers to these types by name, so they must be registered before anything is
        // loaded.
        Register<Paint, Painted, Probe>();
        // The asset pale mixes in paints/red, which mixes in pale, so loading has to cope with a
        // cycle. The entry with nine coats is a nameless paint written in place.
        AddContent("paints/Red.yaml", R"(
            Paint:
              colour: "#ff0000"
              finish: gloss
              coats: 2
              prices: {tin: 4.5, drum: 1e3}
              layers: [UI]
              mixes: [pale, {coats: 9}]
            assets:
              pale: {Paint: {mixes: [paints/red]}})");
        // Listing paints/red under uses lets the component name pale without a path.
        AddContent("wall.yaml", "{uses: [paints/red], components: [Painted: {paint: pale}]}");
    }

    Resources& resources = Service<Resources>();
};

TEST_F(ResourcesTest, AnAssetIsReadOnceAndACopyHasOnlyItsAuthoredState) {
    const Ref<Paint> red = resources.Load<Paint>("PAINTS/red");
    red->uses = 3;
    EXPECT_EQ(resources.Load<Paint>("paints/Red"), red);
    // The part after @ picks an asset from the file's own assets section.
    EXPECT_EQ(resources.Load<Paint>("paints/red@pale"), red->mixes.at(0));
    EXPECT_EQ(red->mixes.at(0)->mixes.at(0), red);
    EXPECT_EQ(red->mixes.at(1)->coats, 9);
    // A name that does not exist and an asset of another type both give null instead of throwing.
    EXPECT_FALSE(resources.Load<Paint>("paints/blue"));
    EXPECT_FALSE(resources.Load<TextAsset>("paints/red"));
    // The folder yields the file's main asset only, without pale.
    EXPECT_THAT(resources.LoadAll<Paint>("Paints"), ElementsAre(red));

    // Entries from the first load are thrown away, so that the next Take shows the clone's alone.
    Diary::Take();
    const Ref<Paint> copy = Clone(red);
    EXPECT_THAT(Diary::Take(), ElementsAre("Red loaded", "Red created"));
    EXPECT_EQ(copy->colour, Colour(1, 0, 0));
    EXPECT_EQ(copy->finish, Finish::Gloss);
    EXPECT_EQ(copy->coats, 2);
    // The order is the authored one; sorting by key would put drum first.
    EXPECT_THAT(copy->prices, ElementsAre(std::pair("tin", 4.5), std::pair("drum", 1000)));
    EXPECT_EQ(copy->layers, LayerMask::Only(1));
    // References are copied as they are: the clone shares its mixes with the original.
    EXPECT_EQ(copy->mixes, red->mixes);
    EXPECT_EQ(copy->uses, 0);
}

TEST_F(ResourcesTest, AnUnloadedAssetComesBackFreshEvenThroughATemplate) {
    const Ref<Paint> before = resources.Load<Painted>("wall")->paint;
    before->uses = 3;
    Diary::Take();
    Resources::Unload(before);
    EXPECT_THAT(Diary::Take(), ElementsAre("pale disabled"));
    // The wall was loaded while the old pale was in use, so its reference has to lead to a newly
    // read paint, whose count is 0 and not 3.
    EXPECT_EQ(Clone(resources.Load<Painted>("wall"))->paint->uses, 0);
}

TEST_F(ResourcesTest, ReleasingFreesOnlyWhatNothingHolds) {
    Ref<Painted> wall = resources.Load<Painted>("wall");
    const WeakRef<Paint> paint = wall->paint;
    // The test's own Ref keeps the loaded wall, and the wall keeps its paint.
    resources.ReleaseUnused();
    RunFrames();
    EXPECT_TRUE(wall && paint.Lock());

    const WeakRef<Painted> original = wall;
    // Now only the clone is held. The loaded wall can go, but the paint stays because the clone
    // refers to it.
    wall = Clone(wall);
    resources.ReleaseUnused();
    RunFrames();
    EXPECT_FALSE(original.Lock());
    EXPECT_TRUE(paint.Lock());

    // The exchange empties the variable before the release, as a Ref left in it would still hold
    // the component. Red and pale refer to each other, and that must not keep pale alive.
    Destroy(std::exchange(wall, nullptr)->GetSceneObject());
    resources.ReleaseUnused();
    RunFrames();
    EXPECT_FALSE(paint.Lock());
}

TEST_F(ResourcesTest, AnAsynchronousLoadNeverEndsInItsOwnFrame) {
    Ref<ResourceLoad> load;
    // The load starts from within a frame, in the probe's callback, so it is not done when that
    // frame is over and needs the next run.
    MakeProbe("a")->On("first", [&] { load = resources.LoadAsync<Paint>("paints/red"); });
    RunFrames();
    EXPECT_FALSE(load->IsDone());
    RunFrames();
    EXPECT_EQ(load->result, resources.Load<Paint>("paints/red"));
}

TEST_F(ResourcesTest, TemplatesNestAndTakeOverrides) {
    // A path with a leading slash starts at the root of the text it is written in: /Head here is
    // the pin's own child, while /pin in the override below is a child of the deck.
    AddContent("pin.yaml", R"(
        scale: 1.5
        components: [Probe: {number: 1, other: /Head}]
        children: [{name: Head, components: [Probe: {number: 2}]}])");
    const Ref<Transform> deck = Spawn(R"(
        children:
          - {template: pin}
          - template: pin
            name: Odd
            layer: UI
            components: [Probe: {number: 10}, Painted: {paint: paints/red}]
            overrides:
              Head: {active: false, components: [Probe: {other: /pin}]}
            children: [{name: Hat}])")
                                    ->GetTransform();

    const Ref<Probe> odd = deck->Find("Odd")->GetComponent<Probe>();
    EXPECT_EQ(odd->GetTransform()->LocalScale().y, 1.5f);
    EXPECT_EQ(odd->GetSceneObject()->Layer(), 1);
    // The listed Probe changes the one from the template: number becomes 10, while other, which is
    // not given again, still leads to Head.
    EXPECT_EQ(odd->number, 10);
    EXPECT_EQ(odd->other->GetSceneObject()->Path(), deck->Name() + "/Odd/Head");
    EXPECT_EQ(odd->other->number, 2);
    EXPECT_EQ(odd->other->other->Name(), "pin");
    EXPECT_FALSE(odd->other->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(odd->GetComponent<Painted>()->paint);
    EXPECT_TRUE(deck->Find("Odd/Hat"));
}

TEST_F(ResourcesTest, AMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
    // Each text is checked as bad.yaml, and its complaint must hold the line of the mistake,
    // counted from 1 with blank lines included. In the case with #fff the value is missing because
    // a # after a space starts a YAML comment. The last case compares only file and line.
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\ncomponents: [Prob]", "bad.yaml:2: There is no type named Prob"},
        {"components:\n- Probe:\n    numbr: 1", "bad.yaml:3: Probe has no field \"numbr\""},
        {"components:\n- Probe: {number: 1.5}", "bad.yaml:2: \"1.5\" is not a whole number"},
        {"\ncomponents: [Probe: {other: ../Gone}]", "bad.yaml:2: There is no Probe at \"../Gone\""},
        {"position: [1, 2, 3, 4]", "bad.yaml:1: There are too many values"},
        {"name: a\ncolour: red", "bad.yaml:2: An object has no \"colour\""},
        {"name: a\nname: b", "bad.yaml:2: \"name\" is given twice"},
        {"children: [{template: bad}]", "bad.yaml:1: This template contains itself"},
        {"overrides:\n  Nobody: {}", "bad.yaml:2: There is no child Nobody"},
        {"Paint:\n  colour: #fff", "bad.yaml:2: A value is missing"},
        {"Paint: {finish: shiny}", "bad.yaml:1: \"shiny\" is not one of Matt, Gloss"},
        {"Paint: {layers: [Attic]}", "bad.yaml:1: There is no layer named Attic"},
        {"name: a\n  b: [", "bad.yaml:2: "},
    };
    // The layer service is created before the count, so that what it adds to the heap is not taken
    // for something a failed check left behind.
    Service<Layers>();
    const std::size_t before = GetRuntime().Heap().Count();
    for (const auto& [yaml, complaint] : cases) {
        AddContent("bad.yaml", yaml);
        EXPECT_THAT([&] { resources.Check("bad.yaml"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
    RunFrames();
    EXPECT_EQ(GetRuntime().Heap().Count(), before);
}

TEST_F(ResourcesTest, AReleaseStraightAfterAChangeOfSceneFreesWhatOnlyTheOldSceneHeld) {
    AddContent("scenes/old.yaml", "objects: [components: [Painted: {paint: paints/red}]]");
    Scenes& scenes = Service<Scenes>();
    const Ref<Scene> old = scenes.Load("old");
    // This Ref outlives the old scene, yet it must not keep the paint alive once its component is
    // destroyed.
    const Ref<Painted> lingering = scenes.FindComponent<Painted>();
    const WeakRef<Paint> red = lingering->paint;
    scenes.SetActive(scenes.CreateEmpty("new"));
    // The release runs inside the completion callback, at the earliest moment after the unload.
    scenes.UnloadAsync(old)->Completed.Add([&] { resources.ReleaseUnused(); });
    RunFrames();
    EXPECT_FALSE(red.Lock());
}

TEST_F(ResourcesTest, ACloneOfADisabledComponentIsDisabledWhateverItsDescriptionLists) {
    const Ref<Painted> painted = Clone(resources.Load<Painted>("wall"));
    // Painted describes only its paint, so the enabled state has to be copied apart from the
    // described fields.
    painted->SetEnabled(false);
    EXPECT_FALSE(Clone(painted)->Enabled());
}

}  // namespace
}  // namespace Engine
