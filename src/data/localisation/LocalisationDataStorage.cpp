/*
 * Describes the rows of the translation table and finds a text by key and language. Two caches are
 * built from the rows on first use: the texts of a row by language, and the texts of the table by
 * key. Nothing here resets them, so the rows should be complete before the first lookup.
 * SetLanguage must come before Translate, which finds the row and then tries ever more general
 * language codes.
 */
#include "data/localisation/LocalisationDataStorage.h"

#include "data/localisation/LocalisationHelper.h"
#include "data/sheets/SheetAttributes.h"
#include "engine/format/Strings.h"

namespace Halvix {

namespace {

/// The longest supported code with which the id starts, or nothing.
std::string_view GetValidLocalisationCode(std::string_view languageId) {
    const std::string id = Engine::Strings::ToLower(languageId);
    std::string_view longest;
    for (const std::string_view code : LocalisationHelper::SupportedLocalisationKeys()) {
        // If "zh" and "zh-hant" are both supported, "zh-hant-tw" gives "zh-hant". The view is of
        // the supported code and not of the local id, which ends with this function.
        if (id.starts_with(code) && code.size() > longest.size()) longest = code;
    }
    return longest;
}

}  // namespace

void LocalisationDataStorageBaseNode::Describe(Engine::Type<LocalisationDataStorageBaseNode>& type) {
    type.Base<DataStorageNode>();
}

void LocalisationDataStorageNode::Localisation::Describe(Engine::Type<Localisation>& type) {
    type.Field("language", &Localisation::language, ColumnNameAttribute())
        .Field("translation", &Localisation::translation, ColumnValueAttribute(), PreserveCaseAttribute());
}

void LocalisationDataStorageNode::Describe(Engine::Type<LocalisationDataStorageNode>& type) {
    type.Base<LocalisationDataStorageBaseNode>()
        .Field("key", &LocalisationDataStorageNode::key, ColumnAttribute("Key", true),
               PreserveCaseAttribute(), DataStorageNodeIdentifierAttribute())
        .Field("localisationList", &LocalisationDataStorageNode::localisationList, ColumnRangeAttribute(),
               OptionalColumnAttribute());
}

const LocalisationDataStorageNode::TextsByLanguage& LocalisationDataStorageNode::Map() const {
    if (!cachedMap) {
        // Filled as a local first, so that a failure leaves no half-built cache.
        TextsByLanguage texts;
        for (const Localisation& text : localisationList) texts.Add(text.language, text.translation);
        cachedMap = std::move(texts);
    }
    return *cachedMap;
}

void LocalisationDataStorageLanguage::Describe(Engine::Type<LocalisationDataStorageLanguage>& type) {
    using Language = LocalisationDataStorageLanguage;
    type.Base<LocalisationDataStorageBaseNode>()
        .With(SheetAttribute("Languages"))
        .Field("code", &Language::code, ColumnAttribute("Code", true))
        .Field("languageName", &Language::languageName, ColumnAttribute("Language Name"),
               PreserveCaseAttribute())
        .Field("currencySymbols", &Language::currencySymbols, ColumnAttribute("Currency Symbols"),
               OptionalColumnAttribute(), PreserveCaseAttribute());
}

const Engine::TypeInfo& LocalisationDataStorageAsset::BaseNodeType() const {
    return Engine::TypeOf<LocalisationDataStorageBaseNode>();
}

void LocalisationDataStorage::Describe(Engine::Type<LocalisationDataStorage>& type) {
    type.Base<DataStorage>().Field("assetHash", &LocalisationDataStorage::assetHash);
}

const LocalisationDataStorage::TextsByKey& LocalisationDataStorage::Map() const {
    if (!cachedMap) {
        TextsByKey texts;
        for (const auto& row : GetDataStorage<LocalisationDataStorageNode>()) {
            // A repeated key throws, instead of one row silently hiding the other. The cache is
            // then still unset, so the next call builds it anew and throws again.
            if (!texts.try_emplace(row->key, row->Map()).second) {
                throw ArgumentError("The table has the key '" + row->key + "' twice");
            }
        }
        cachedMap = std::move(texts);
    }
    return *cachedMap;
}

OrderedSet<std::string> LocalisationDataStorage::Localisations() const {
    OrderedSet<std::string> codes;
    for (const auto& [key, texts] : Map()) {
        for (const auto& [languageId, text] : texts) {
            // If "en" is the only supported code that fits, "en-us" and "en-gb" both count as
            // "en". Ids that start with no supported code are left out.
            const std::string_view code = GetValidLocalisationCode(languageId);
            if (!code.empty()) codes.insert(std::string(code));
        }
    }
    return codes;
}

void LocalisationDataStorage::SetLanguage(std::string_view languageCode) {
    // Nothing checks that the table has this language. If a row lacks it, Translate falls back.
    language = Engine::Strings::ToLower(languageCode);
}

std::string LocalisationDataStorage::Translate(const std::string& key) const {
    if (language.empty()) throw InvalidOperationError("The language has not been set");
    const auto row = Map().find(key);
    // A key without a row is returned as it is, so the player sees the key and no error is raised.
    if (row == Map().end()) return key;
    // For "zh-hant-tw" the loop tries that code, then "zh-hant", then "zh" and last the default
    // language. If the row lacks even that, GetFallbackLanguageCode throws, which ends the loop.
    std::string code = language;
    while (!row->second.contains(code)) code = GetFallbackLanguageCode(code);
    return row->second.at(code);
}

std::string LocalisationDataStorage::GetFallbackLanguageCode(std::string_view languageCode) {
    // The default language is the end of the chain. Returning it again would keep Translate
    // looping forever.
    if (languageCode == DefaultLanguage) {
        throw InvalidOperationError("Trying to get the fallback language for the default language");
    }
    const std::size_t lastDash = languageCode.rfind('-');
    // Cuts off the last part, so "pt-br" gives "pt". A code without a dash gives the default
    // language.
    return std::string(lastDash == std::string_view::npos ? DefaultLanguage
                                                          : languageCode.substr(0, lastDash));
}

const Engine::TypeInfo& LocalisationDataStorage::AssetType() const {
    return Engine::TypeOf<LocalisationDataStorageAsset>();
}

}  // namespace Halvix
