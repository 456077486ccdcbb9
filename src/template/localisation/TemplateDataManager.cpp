/*
 * Loads the template's and the game's localisation tables, works out the supported languages and
 * answers text lookups. OnInitialise fills the set of supported codes before it calls
 * UpdateLanguage, which chooses from that set and passes the chosen code to both tables, so that
 * they translate into the same language.
 */
#include "template/localisation/TemplateDataManager.h"

#include "data/localisation/LocalisationDataStorage.h"
#include "engine/content/Resources.h"
#include "engine/object/Runtime.h"
#include "services/device/Locale.h"

namespace Halvix::Template {

void TemplateDataManager::OnInitialise() {
    BaseDataManager::OnInitialise();
    auto& resources = Service<Engine::Resources>();
    templateLocalisationData = resources.Load<LocalisationDataStorage>("data_template_localisation");
    gameLocalisationData = resources.Load<LocalisationDataStorage>("data_game_localisation");

    for (const auto& language : templateLocalisationData->GetDataStorage<LocalisationDataStorageLanguage>()) {
        languageNameMap.Add(language->code, language->languageName);
    }
    const OrderedSet<std::string> templateCodes = templateLocalisationData->Localisations();
    // Without a game table the template's codes stand in for it, and only the name check can drop
    // one. With en, de and fr in the template and en, fr and ja in the game, en and fr remain.
    for (const std::string& code :
         gameLocalisationData ? gameLocalisationData->Localisations() : templateCodes) {
        if (templateCodes.contains(code) && languageNameMap.contains(code)) supportedLanguages.insert(code);
    }
    UpdateLanguage();
}

void TemplateDataManager::UpdateLanguage() {
    const bool supported = supportedLanguages.contains(Locale::Language());
    activeLanguage = supported ? Locale::Language() : Locale::DefaultLanguage();
    activeLanguageCode = supported ? Locale::LanguageCode() : Locale::DefaultLanguageCode();
    if (templateLocalisationData) templateLocalisationData->SetLanguage(activeLanguageCode);
    if (gameLocalisationData) gameLocalisationData->SetLanguage(activeLanguageCode);
}

std::string TemplateDataManager::ConvertLocalisationText(const std::string& key) const {
    if (gameLocalisationData) {
        // Getting the key itself back counts as a miss, and the template's table is then asked.
        if (std::string text = gameLocalisationData->Translate(key); text != key) return text;
    }
    return templateLocalisationData ? templateLocalisationData->Translate(key) : key;
}

void TemplateDataManager::LoadRemoteData(std::function<void()>) {
    throw NotImplementedError("The template has no remote data");
}

}  // namespace Halvix::Template
