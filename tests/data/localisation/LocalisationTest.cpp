/*
 * Loads a localisation table from in-memory content and checks how it looks up keys, languages and
 * fallbacks. The table asset points to a folder of sheets, and each Texts type stands for one
 * sheet there, so a test can add a second sheet before it loads the table. The last test needs no
 * table: it drives LocalisationString through a small converter.
 */
#include "data/localisation/LocalisationDataStorage.h"
#include "data/localisation/LocalisationHelper.h"
#include "data/localisation/LocalisationString.h"
#include "data/sheets/SheetAttributes.h"
#include "engine/format/CurrentCulture.h"
#include "support/data/FrameworkTest.h"

namespace Halvix {
namespace {

template <char Letter>
struct Texts : LocalisationDataStorageNode {
    // Letter 'a' gives the name "Ta", which finds texts/ta.csv, so sheet names match without
    // regard to case.
    static void Describe(Engine::Type<Texts>& type) {
        const std::string name = {'T', Letter};
        type.template Base<LocalisationDataStorageNode>().Named(name).With(SheetAttribute(name));
    }
};

// Puts the language in front of the key, so the result shows which language was in force when the
// conversion ran.
struct Converter : Engine::Object, ILocalisationConverter {
    std::string Language() const override { return language; }
    std::string LanguageCode() const override { return language; }
    std::string ConvertLocalisationText(const std::string& key) const override {
        return language + ":" + key;
    }

    std::string language = "en";
};

class LocalisationTest : public FrameworkTest {
protected:
    LocalisationTest() {
        Register<Texts<'a'>, Texts<'b'>>();
        AddContent("table.yaml",
                   "components: [LocalisationDataStorage: {asset: {LocalisationDataStorageAsset: {sheets: "
                   "texts}}}]");
        AddContent("texts/languages.csv", "Code,Language Name\nPT,Português");
        // Rows may be shorter than the header, and an empty or absent cell counts as untranslated:
        // loc_bye has just a default text, and loc_only_pt lacks one.
        AddContent("texts/ta.csv",
                   "Key,EN-us,pt,zh-Hant-TW,xx\n"
                   "loc_hello,\"Hello, you\",Olá,你好,?\n"
                   "loc_bye,Bye\n"
                   "loc_only_pt,,Só");
    }

    static Ref<LocalisationDataStorage> Table() {
        return Service<Engine::Resources>().Load<LocalisationDataStorage>("table");
    }
};

TEST_F(LocalisationTest, TranslationFallsBackThroughShorterCodesToTheDefault) {
    const auto table = Table();
    EXPECT_THROW_SAYING(table->Translate("loc_hello"), InvalidOperationError,
                        "The language has not been set");
    // No column is called pt-BR, so the code is shortened to pt. A key without text there falls
    // back to the default, and a key in no sheet comes back unchanged.
    table->SetLanguage("pt-BR");
    EXPECT_EQ(table->Translate("loc_hello"), "Olá");
    EXPECT_EQ(table->Translate("loc_bye"), "Bye");
    EXPECT_EQ(table->Translate("loc_unknown"), "loc_unknown");
    table->SetLanguage("fr-FR");
    EXPECT_EQ(table->Translate("loc_hello"), "Hello, you");
    // The key exists but has no text in French or in the default language. That is an error,
    // unlike an unknown key.
    EXPECT_THROW_SAYING(table->Translate("loc_only_pt"), InvalidOperationError, "for the default language");

    // Codes are lower-cased and lose their region, so zh-Hant-TW is listed as zh-hant, while the
    // xx column is not listed.
    EXPECT_THAT(table->Localisations(), testing::ElementsAre("en", "pt", "zh-hant"));
    EXPECT_EQ(table->GetSingleDataStorage<LocalisationDataStorageLanguage>()->Name(), "pt (Português)");
}

TEST_F(LocalisationTest, KeysAndLanguageCodesAreLowerCasedAlikeInEveryCulture) {
    AddContent("texts/tb.csv", "Key,en-us,it\nloc_title,Title,Titolo");
    Engine::SetCurrentCulture(Engine::Culture("tr-TR"));  // Here the lower case of "I" has no dot.
    // The language set here must still hold on the next line, so both loads have to give the same
    // table. Sheets are read after the culture changes, which puts their keys and headers to the
    // test too.
    Table()->SetLanguage("IT");
    EXPECT_EQ(Table()->Translate(LocalisationHelper::FormatLocalisationKey("TITLE")), "Titolo");
}

TEST_F(LocalisationTest, ADuplicateKeyFailsEveryTimeAndNotJustTheFirst) {
    AddContent("texts/tb.csv", "Key,en-us\nloc_bye,Again");
    // The key is already in the first sheet. The second attempt makes sure that a failed build
    // leaves no half-filled map to be returned as if complete.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW_SAYING(Table()->Map(), ArgumentError, "loc_bye");
}

TEST_F(LocalisationTest, AStringKeepsItsTranslationUntilItIsRefreshedOrRekeyed) {
    // The first part keeps its case and the second is lower-cased. Until a converter is given, the
    // value is the key behind a star.
    LocalisationString text = LocalisationHelper::FormatLocalisationKey("Shop", "Buy_IT");
    EXPECT_EQ(text.Value(), "*loc_Shop_buy_it");
    const Ref<Converter> converter = New<Converter>();
    text.Initialise(converter);
    EXPECT_EQ(text.Value(), "en:loc_Shop_buy_it");
    converter->language = "fr";
    // The translation was stored when first read, so changing the converter's language does not
    // show until Refresh.
    EXPECT_EQ(text.Value(), "en:loc_Shop_buy_it");
    text.Refresh();
    EXPECT_EQ(text.Value(), "fr:loc_Shop_buy_it");
    // A new key drops the stored translation but keeps the converter, and the key is used without
    // adding a prefix.
    text.Copy("other");
    EXPECT_EQ(text.Value(), "fr:other");
}

}  // namespace
}  // namespace Halvix
