/*
 * Checks how the game's localisation table is laid over the template's, and which language
 * results. The tables are added as content before the boot, and the device language is set through
 * Locale.
 */
#include "services/device/Locale.h"
#include "support/template/MinimalGameTest.h"
#include "template/localisation/TemplateDataManager.h"

namespace Halvix::Template {

namespace {

class TemplateDataManagerTest : public MinimalGameTest {
protected:
    TemplateDataManagerTest() {
        AddContent("localisation/template/languages.csv",
                   "Code,Language Name\nen,English\nfr,Français\nde,Deutsch");
        AddContent("localisation/template/zones.csv",
                   "Key,en-us,fr,de\nloc_a,Plain,Simple,Schlicht\nloc_b,Ball,Boule,Kugel");
    }
};

TEST_F(TemplateDataManagerTest, TheGameRewordsTheTemplateInTheLanguagesThatBothHave) {
    AddContent("localisation/game/zones.csv", "Key,en-us,fr\nloc_a,Fancy,Chic");
    Locale::SetLanguage("fr");
    Boot();
    TemplateDataManager& data = *Root().GetDataManager();
    EXPECT_EQ(data.LanguageCode(), "fr-NZ");
    // The game's own table wins for loc_a, the template fills in loc_b, and a key in neither table
    // comes back unchanged.
    EXPECT_EQ(data.ConvertLocalisationText("loc_a"), "Chic");
    EXPECT_EQ(data.ConvertLocalisationText("loc_b"), "Boule");
    EXPECT_EQ(data.ConvertLocalisationText("loc_c"), "loc_c");

    Locale::SetLanguage("de");
    // The new language takes effect through this call. German is in the template but not in the
    // game's table, so English is used.
    data.LanguageChanged();
    EXPECT_EQ(data.LanguageCode(), "en-US");
    EXPECT_EQ(data.ConvertLocalisationText("loc_b"), "Ball");
}

TEST_F(TemplateDataManagerTest, AGameNeedsNoTableOfItsOwn) {
    // Here the game brings no table, so German from the template is enough.
    AddContent("data_game_localisation.yaml", "name: Nothing");
    Locale::SetLanguage("de");
    Boot();
    EXPECT_EQ(Root().GetDataManager()->ConvertLocalisationText("loc_a"), "Schlicht");
}

}  // namespace

}  // namespace Halvix::Template
