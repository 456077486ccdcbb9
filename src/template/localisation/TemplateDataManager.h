#pragma once

#include "data/localisation/ILocalisationConverter.h"
#include "data/storages/BaseDataManager.h"

namespace Halvix::Template {

/// Translates every text of the UI: with the game's table first, so that a game can reword the template.
class TemplateDataManager : public BaseDataManager, public ILocalisationConverter {
public:
    std::string Language() const override { return activeLanguage; }
    std::string LanguageCode() const override { return activeLanguageCode; }
    std::string ConvertLocalisationText(const std::string& key) const override;

    /// The languages that both tables have.
    const OrderedSet<std::string>& SupportedLanguages() const { return supportedLanguages; }
    const OrderedMap<std::string, std::string>& LanguageNameMap() const { return languageNameMap; }
    /// Call it after the locale's language has been changed.
    void LanguageChanged() { UpdateLanguage(); }

    /// Always throws NotImplementedError.
    void LoadRemoteData(std::function<void()> onCompleteCallback) override;

protected:
    void OnInitialise() override;

private:
    void UpdateLanguage();

    Ref<LocalisationDataStorage> templateLocalisationData;
    Ref<LocalisationDataStorage> gameLocalisationData;
    std::string activeLanguage;
    std::string activeLanguageCode;
    OrderedSet<std::string> supportedLanguages;
    OrderedMap<std::string, std::string> languageNameMap;
};

}  // namespace Halvix::Template
