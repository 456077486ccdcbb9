/*
 * Covers the save layer: the diagnostic text block made from a stored game, typed reads from a
 * saved game, replacing the game through a restart, and the key patterns that tell which
 * preferences belong to a save. Most tests put text straight into the preferences or into an
 * object and need no running game; only the replacement test boots one.
 */
#include "data/save/PreferencesHelper.h"
#include "engine/format/Strings.h"
#include "engine/net/Encoding.h"
#include "support/template/MinimalGameTest.h"
#include "template/save/TemplateSaveGameManager.h"
#include "template/save/TemplateSaveGameManagerData.h"

namespace Halvix::Template {

namespace {

using SaveLayerTest = MinimalGameTest;
using Save = TemplateSaveGameManager;
using testing::ElementsAre;

// Undoes the export step by step: join the lines, decode Base64, map the bytes back, unzip, and
// read the JSON. It also checks the frame and that no line is longer than 60 characters.
Save::ExportContainer Unpack(const std::string& block) {
    const auto lines = Engine::Strings::Split(block, '\n');
    EXPECT_EQ(lines.front(), Save::ExportHeader);
    EXPECT_TRUE(block.ends_with("\n---DiagnosticEnd---\n"));
    EXPECT_THAT(lines, testing::Each(testing::SizeIs(testing::Le(60))));

    Engine::Bytes bytes =
        Engine::DecodeBase64(Engine::Strings::Join("", std::span(lines).subspan(1, lines.size() - 3)));
    const auto& table = Save::ObfuscationTable();
    // The position of a byte in the table is the value it stands for, so this search reverses the
    // lookup.
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(std::ranges::find(table, byte) - table.begin());
    return JsonHelper::DeserialiseObject<Save::ExportContainer>(Engine::AsText(Engine::Gunzip(bytes)));
}

TEST_F(SaveLayerTest, TheDiagnosticBlockCarriesTheStoredGameOrWhyItCannot) {
    const auto error = std::make_exception_ptr(InvalidOperationError("Gutter"));
    PreferencesHelper::SetString(Save::ContentsKey, R"({"coins": 12})");
    const auto sound = Unpack(Save::Export(error, "Lanes"));
    EXPECT_EQ(sound.identifier, "com.halvix.lanes");
    EXPECT_EQ(sound.comment,
              "An exception was thrown\nException:\nInvalidOperationError: Gutter\nMarker: Lanes");
    EXPECT_EQ(sound.dictionary.at("coins"), JsonValue{std::int64_t{12}});

    // A stored game that cannot be parsed must not stop the export: the comment then carries the
    // parse error and the raw text.
    PreferencesHelper::SetString(Save::ContentsKey, "{oops");
    const std::string comment = Unpack(Save::Export(error, "")).comment;
    EXPECT_THAT(comment, testing::HasSubstr("\nDecode Exception:\nJsonError: "));
    EXPECT_THAT(comment, testing::EndsWith("\nContents:\n{oops"));
}

TEST_F(SaveLayerTest, AGameGivesOnlyValuesOfTheKindAskedFor) {
    const auto game = New<SavedGame>(R"({"i": 3, "f": 1.5, "s": "x", "n": null, "big": 5000000000})");
    EXPECT_EQ(game->Get("i", 0), 3);
    EXPECT_EQ(game->Get("f", 0.f), 1.5f);
    // A value of another kind gives the default, and numbers are not converted between int and
    // float in either direction. Null, and a number too large for an int, throw instead.
    EXPECT_EQ(game->Get("f", 7), 7);
    EXPECT_EQ(game->Get("i", 7.f), 7.f);
    EXPECT_EQ(game->Get<std::string>("s", "d"), "x");
    EXPECT_EQ(game->Get<std::string>("i", "d"), "d");
    EXPECT_THROW(game->Get<std::string>("n", "d"), InvalidOperationError);
    EXPECT_THROW(game->Get("big", 0), OutOfRangeError);
    EXPECT_TRUE(New<SavedGame>("{oops")->Database().empty());
}

TEST_F(SaveLayerTest, AReplacedGameSurvivesTheRestartAndTheLoadedOneDoesNot) {
    Boot();
    const auto save = Root().GetTemplateSaveGameManager();
    save->DebugFakeLoad();
    // ReplaceGame restarts the game, which is why a second set-up is awaited and the manager is
    // fetched anew afterwards.
    save->RegisterGameLoadedAction(Bind(save, &Save::ReplaceGame));
    ASSERT_TRUE(RunUntil([] { return Script().setUps == 2; }, 30));

    EXPECT_EQ(Root().GetTemplateSaveGameManager()->CurrentGame()->Name(), "Fake Load");
    // A loaded game still waiting would be handed to this action and fail the test.
    save->RegisterGameLoadedAction([](const Ref<SavedGame>&) { ADD_FAILURE(); });
}

TEST_F(SaveLayerTest, KeyPatternsExpandAndANewKeyEndsACompleteList) {
    AddContent("keys.yaml", R"(
        TemplateSaveGameManagerData:
          ignore: false
          complete: true
          keyList: ['level_["00"1-2]_{a,b}', 'none[3-1]', 'bare{}']
          valueList: [Bool, Int, Int])");
    const auto data = Service<Engine::Resources>().Load<TemplateSaveGameManagerData>("keys");
    EXPECT_THAT(data->Keys(), ElementsAre("level_01_a", "level_01_b", "level_02_a", "level_02_b", "bare"));

    PreferencesHelper::SetBoolean("level_02_a", true);
    EXPECT_TRUE(std::get<bool>(data->Recover("level_02_a").value()));
    EXPECT_FALSE(data->Recover("level_01_a"));

    // A key the list already covers leaves it valid; zone1 and zone2 are new and end that.
    data->Include("level_01_b", true);
    EXPECT_TRUE(data->Valid());
    data->Include("zone1", 1.0);
    data->Include("zone2", 1.0);
    EXPECT_FALSE(data->Valid());
    EXPECT_THAT(data->NumericKeys(), testing::Contains("zone2"));
    // The pattern also covers zone2, which therefore leaves the numeric keys along with zone1.
    data->ReplaceKey("zone1", "zone[1-2]");
    EXPECT_THAT(data->NumericKeys(), testing::Not(testing::Contains("zone2")));
    EXPECT_THROW(data->Include("a[", true), ArgumentError);
}

}  // namespace

}  // namespace Halvix::Template
