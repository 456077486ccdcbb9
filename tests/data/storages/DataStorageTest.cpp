/*
 * Loads meta data rows from comma-separated sheets and from YAML assets, and checks how cells
 * become fields. The row classes name their sheets and columns in Describe, and they are
 * registered before anything is loaded. A test adds its sheets as content, then a storage whose
 * asset names their folder; loading that storage reads the sheets, so they must be in place by
 * then. Later tests cover error messages, embedded rows, unloading and a data manager with several
 * storages.
 */
#include "data/application/ApplicationHelper.h"
#include "data/assets/AssetManager.h"
#include "data/sheets/SheetAttributes.h"
#include "data/storages/BaseDataManager.h"
#include "support/data/FrameworkTest.h"

namespace Halvix {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

enum class Track { InputRate, Product };

struct Row : MetaDataStorageNode {
    std::string GetDisplayName(int index, const NodeList&) const override {
        return "Row " + std::to_string(index);
    }
};

struct Globals : Row {
    static void Describe(Engine::Type<Globals>& type) {
        type.Base<Row>()
            .With(SheetAttribute("Globals"))
            .With(SingleElementAttribute())
            .Field("cycle", &Globals::cycle, ColumnAttribute("Cycle Time"))
            .Field("bank", &Globals::bank, ColumnAttribute("Bank"), OptionalColumnAttribute())
            .Field("track", &Globals::track, ColumnAttribute("Track"), OptionalColumnAttribute());
    }
    float cycle = 0;
    // Stays 3 when the sheet has no Bank column, whereas a sheet without Cycle Time is refused.
    double bank = 3;
    Track track = Track::Product;
};

struct Item : Row {
    struct Level {
        static void Describe(Engine::Type<Level>& type) {
            type.Field("cost", &Level::cost, ColumnAttribute("Cost"));
        }
        double cost = 0;
    };
    struct Message {
        static void Describe(Engine::Type<Message>& type) {
            type.Field("id", &Message::id, ColumnNameAttribute())
                .Field("key", &Message::key, ColumnValueAttribute(), PrefixAttribute("loc_"));
        }
        std::string id;
        std::string key;
    };

    // The placeholders of the condition are filled from the row being read, so the second Lamp row
    // asks Levels for Item ID 'Lamp' and World 1. The Type column feeds two fields: track as a
    // parsed value and target as text in its original case.
    static void Describe(Engine::Type<Item>& type) {
        type.Base<Row>()
            .With(SheetAttribute("Shop Items"))
            .Field("id", &Item::id, ColumnAttribute("ID"))
            .Field("track", &Item::track, ColumnAttribute("Type"))
            .Field("target", &Item::target, ColumnAttribute("Type"), PreserveCaseAttribute())
            .Field("levels", &Item::levels,
                   SheetConditionAttribute("Levels", "where [>Item ID<] = '{ID}' and [>World<] = {World}"))
            .Field("messages", &Item::messages, ColumnRangeAttribute("Message 1"));
    }
    std::string id;
    // Is empty when the cell names no Track, as with Bonus; for the plain Track in Globals such a
    // cell is an error.
    std::optional<Track> track;
    std::string target;
    std::vector<Level> levels;
    std::vector<Message> messages;
};

struct Sale : Row {
    static void Describe(Engine::Type<Sale>& type) {
        type.Base<Row>()
            .With(ApplicationSheetAttribute())
            .Field("product", &Sale::product, ColumnAttribute("IAP"), SubstituteAttribute("AppId"))
            .Field("start", &Sale::start, ColumnAttribute("Start"))
            .Field("disabled", &Sale::disabled, ColumnAttribute("Disabled"), EmptyDefaultAttribute("TRUE"))
            .Field("colour", &Sale::colour, ColumnAttribute("Colour"));
    }
    std::string product;
    double start = 0;
    bool disabled = false;
    Colour colour;
};

struct DataManager : BaseDataManager {
    using BaseDataManager::GetMetaDataStorage;
    void LoadRemoteData(std::function<void()>) override {}
};

class DataStorageTest : public FrameworkTest {
protected:
    DataStorageTest() { Register<Globals, Item>(); }

    // Only adds the text of the storage; mistakes in its sheets surface when it is loaded, which
    // is where the error cases expect the exception.
    void AddStorage(const std::string& name) {
        AddContent(name + ".yaml",
                   "components: [MetaDataStorage: {asset: {MetaDataStorageAsset: {sheets: " + name + "}}}]");
    }

    Ref<MetaDataStorage> Load(const std::string& name) {
        AddStorage(name);
        return Service<Engine::Resources>().Load<MetaDataStorage>(name);
    }
};

TEST_F(DataStorageTest, RowsComeFromSheetsWithTheirNestedRecordsAndRanges) {
    AddContent("tuning/globals.csv", "Cycle Time\n2.5");
    AddContent("tuning/shop_items.csv",
               "ID,World,Type,Message 1,Message 2\n"
               "Lamp,0,input rate,Hi,\n"
               "Lamp,1,Bonus,,Bye");
    // For the second Lamp, World 1 matches 1 and 1.0 but not 0, and the ID matches in either case,
    // which leaves the costs 10 and 2e3.
    AddContent("tuning/levels.csv", "Item ID,World,Cost\nlamp,1,10\nLamp,0,5\nRug,1,7\nLamp,1.0,2e3");
    const auto storage = Load("tuning");

    const auto globals = storage->GetSingleDataStorage<Globals>();
    EXPECT_EQ(globals->cycle, 2.5f);
    EXPECT_EQ(globals->bank, 3);
    EXPECT_TRUE(storage->IsOwner(globals->GetAsset()));

    const auto items = storage->GetDataStorage<Item>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->id, "lamp");
    EXPECT_EQ(items[0]->track, Track::InputRate);
    EXPECT_EQ(items[1]->track, std::nullopt);
    EXPECT_EQ(items[1]->target, "Bonus");
    EXPECT_THAT(items[1]->levels, ElementsAre(FieldsAre(10), FieldsAre(2000)));
    // An empty cell keeps its entry but gets no prefix, while Bye is lower-cased and becomes
    // loc_bye. The id is the column's name in lower case.
    EXPECT_THAT(items[1]->messages,
                ElementsAre(FieldsAre("message 1", ""), FieldsAre("message 2", "loc_bye")));

    // Asking for the base finds rows of derived classes, while the specific query wants the exact
    // class, and no row is a plain Row.
    EXPECT_THAT(storage->GetDataStorage<Row>(), ElementsAre(globals, items[0], items[1]));
    EXPECT_TRUE(storage->GetAsset()->GetSpecificDataStorage<Row>().empty());
    EXPECT_THROW_SAYING(storage->GetSingleDataStorage<Item>(), InvalidOperationError,
                        "There must be exactly 1: Item data entry (currently 2)");
}

TEST_F(DataStorageTest, AnApplicationHasItsOwnSheet) {
    Register<Sale>();
    const std::string application = ApplicationHelper::BundleIdentifier();
    AddContent("offers/" + application + ".csv",
               "IAP,Start,Disabled,Colour\n{AppId}.Gems,1970-01-02,,#ff0000");
    // Belongs to another application and lacks columns that Sale requires, yet the load succeeds
    // and finds a single Sale.
    AddContent("offers/com.other.game.csv", "IAP");
    const auto sale = Load("offers")->GetSingleDataStorage<Sale>();
    EXPECT_EQ(sale->product, application + ".gems");
    // A date is stored as seconds since the start of 1970, so one day later gives 24 * 3600 =
    // 86400.
    EXPECT_EQ(sale->start, 86400);
    EXPECT_TRUE(sale->disabled);
    EXPECT_EQ(sale->colour, Colour::Red());
}

TEST_F(DataStorageTest, AMistakeNamesItsFileRowAndColumn) {
    const std::array<std::string, 3> cases[] = {
        {"globals", "Bank\n1", "globals.csv:1: column 'Cycle Time' is missing"},
        {"globals", "Cycle Time\n\nsoon", "globals.csv:3: column 'Cycle Time': "},
        {"globals", "Cycle Time,Track\n1,9", "globals.csv:2: column 'Track': '9' is not a Track"},
        {"globals", "Cycle Time\n1\n2", "globals.csv:3: the sheet takes exactly one row"},
        {"globbals", "Cycle Time\n1", "globbals.csv:1: no registered MetaDataStorageNode reads this sheet"},
        {"shop_items", "ID,Type,Message 1", "shop_items.csv:1: it needs the sheet 'Levels'"},
    };
    for (int index = 0; const auto& mistake : cases) {
        const std::string folder = "case" + std::to_string(index++);
        AddContent(folder + "/" + mistake[0] + ".csv", mistake[1]);
        AddStorage(folder);
        EXPECT_THROW_SAYING(Service<Engine::Resources>().Load<DataStorage>(folder), Engine::ContentError,
                            mistake[2]);
    }
}

TEST_F(DataStorageTest, EmbeddedRowsAreGroupedByClassAndLoadAfreshAfterAnUnload) {
    AddContent("rows.yaml", R"(
        MetaDataStorageAsset: {}
        assets:
          first: {Item: {id: a}}
          globals: {Globals: {}}
          second: {Item: {id: b}})");
    const auto asset = Service<Engine::Resources>().Load<DataStorageAsset>("rows");
    std::vector<std::string> names;
    for (const auto& row : asset->GetDataStorage()) names.push_back(row->Name());
    // Globals stands between the two Items in the asset but comes after both, because rows of one
    // class are kept together.
    EXPECT_THAT(names, ElementsAre("first", "second", "globals"));

    const Ref<Item> changed = asset->GetDataStorage<Item>().front();
    changed->id = "changed";
    // Unloading destroys the rows, so the reference turns empty, and the next load builds them
    // from the text again without the changed id.
    asset->Unload();
    EXPECT_FALSE(changed);
    EXPECT_EQ(Service<Engine::Resources>().Load<DataStorageAsset>("rows")->GetDataStorage<Item>().front()->id,
              "a");
}

TEST_F(DataStorageTest, TheDataManagerAsksItsStoragesInOrderAndUnloadsThemAtShutdown) {
    const auto data = StartScene<DataManager>()->GetManager<DataManager>();
    for (const std::string name : {"1", "2"}) {
        AddContent("set" + name + "/globals.csv", "Cycle Time\n" + name);
        AddStorage("set" + name);
        data->LoadMetaDataStorage(nullptr, "set" + name);
    }
    data->LoadMetaDataStorage(nullptr, "set1");  // Refused, and its copy stays out of the data manager.
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("same key")));
    EXPECT_EQ(data->GetTransform()->ChildCount(), 2);
    // Both storages hold a Globals; the answer comes from set1, which was added first, hence cycle
    // 1 and not 2.
    const Ref<Globals> globals = SingleRow(data->GetMetaDataStorage<Globals>());
    EXPECT_EQ(globals->cycle, 1);
    EXPECT_THROW_SAYING(data->GetMetaDataStorage<Item>(), ArgumentError, "any of the meta data sheets: Item");
    // Starting another scene shuts the data manager down and its rows go with it, but set1 can be
    // loaded anew afterwards.
    StartScene<>();
    EXPECT_FALSE(globals);
    EXPECT_TRUE(Service<Engine::Resources>().Load<DataStorage>("set1")->GetSingleDataStorage<Globals>());
}

}  // namespace
}  // namespace Halvix
