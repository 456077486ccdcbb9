#pragma once

#include <optional>

#include "data/storages/DataStorage.h"

namespace Halvix {

class LocalisationDataStorageBaseNode : public DataStorageNode {
public:
    static void Describe(Engine::Type<LocalisationDataStorageBaseNode>& type);
};

/// One key with its texts. A subclass adds only its SheetAttribute. The sheet has the whole key in the column
/// "Key", then a column for each language code; an empty cell falls back to another language.
class LocalisationDataStorageNode : public LocalisationDataStorageBaseNode {
public:
    using TextsByLanguage = OrderedMap<std::string, std::string>;

    struct Localisation {
        static void Describe(Engine::Type<Localisation>& type);

        std::string language;  ///< In lower case.
        std::string translation;
    };

    static void Describe(Engine::Type<LocalisationDataStorageNode>& type);

    virtual const TextsByLanguage& Map() const;
    std::string GetDisplayName(int, const NodeList&) const override { return key; }

    std::string key;
    std::vector<Localisation> localisationList;

private:
    mutable std::optional<TextsByLanguage> cachedMap;
};

/// A language that the game offers, from the sheet "Languages".
class LocalisationDataStorageLanguage : public LocalisationDataStorageBaseNode {
public:
    static void Describe(Engine::Type<LocalisationDataStorageLanguage>& type);

    std::string GetDisplayName(int, const NodeList&) const override {
        return code + " (" + languageName + ")";
    }

    std::string code;
    std::string languageName;
    std::string currencySymbols;
};

class LocalisationDataStorageAsset : public DataStorageAsset {
public:
    const Engine::TypeInfo& BaseNodeType() const override;
    std::vector<std::string> NamePrefixList() const override {
        return {"DataStorage", "LocalisationDataStorage"};
    }
};

/// A table of translations. A language without a text falls back: "fr-fr" to "fr", and "fr" to "en-us".
class LocalisationDataStorage : public DataStorage {
public:
    using TextsByKey = OrderedMap<std::string, LocalisationDataStorageNode::TextsByLanguage>;

    static constexpr std::string_view DefaultLanguage = "en-us";

    static void Describe(Engine::Type<LocalisationDataStorage>& type);

    const TextsByKey& Map() const;
    /// The supported language codes that the table has texts for.
    OrderedSet<std::string> Localisations() const;

    void SetLanguage(std::string_view languageCode);
    /// A key that the table lacks comes back unchanged.
    std::string Translate(const std::string& key) const;
    /// The default language has none: asking is an InvalidOperationError.
    static std::string GetFallbackLanguageCode(std::string_view languageCode);

    const Engine::TypeInfo& AssetType() const override;

private:
    std::string assetHash;
    std::string language;
    mutable std::optional<TextsByKey> cachedMap;
};

}  // namespace Halvix
