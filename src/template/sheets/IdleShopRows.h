#pragma once

#include <optional>

#include "engine/maths/Colour.h"
#include "template/sheets/MetaDataStorageIdle.h"

namespace Halvix::Template {

/// Something bought with hard currency, level by level. Each of its two targets is a track, a modifier, or
/// else an identifier that the game gives a meaning.
class MetaDataStorageIdleHardCurrencyItem : public MetaDataStorageNodeIdle {
public:
    struct Level {
        static void Describe(Engine::Type<Level>& type);

        double cost = 0;
        float multiplier = 0;
        int offset = 0;
    };

    static void Describe(Engine::Type<MetaDataStorageIdleHardCurrencyItem>& type);

    int GetMaximumUpgrades() const { return static_cast<int>(levelList.size()); }
    std::optional<IdleUpgrade> GetType1Upgrade() const { return type1Upgrade; }
    std::optional<IdleUpgrade> GetType2Upgrade() const { return type2Upgrade; }
    std::optional<IdleModifier> GetType1Modifier() const { return type1Modifier; }
    std::optional<IdleModifier> GetType2Modifier() const { return type2Modifier; }
    /// The target's text, possibly empty, when it is neither a track nor a modifier.
    std::optional<std::string> GetType1Identifier() const;
    std::optional<std::string> GetType2Identifier() const;
    std::string GetDisplayName(int index, const NodeList&) const override;

    std::string id;
    std::optional<IdleUpgrade> type1Upgrade;
    std::optional<IdleModifier> type1Modifier;
    std::string type1Id;
    std::optional<IdleUpgrade> type2Upgrade;
    std::optional<IdleModifier> type2Modifier;
    std::string type2Id;
    std::vector<Level> levelList;
};

/// One pack of hard currency in the shop.
class MetaDataStorageIdleIap : public MetaDataStorageNodeIdle {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleIap>& type);

    std::string GetDisplayName(int, const NodeList&) const override { return id; }

    std::string id;  ///< The whole product id.
    double value = 0;
    std::string banner;  ///< A localisation key, or empty for no banner.
    Colour bannerColour1;
    Colour bannerColour2;
};

}  // namespace Halvix::Template
