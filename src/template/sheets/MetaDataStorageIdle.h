#pragma once

#include "template/sheets/IdleUpgrade.h"
#include "template/sheets/SheetStorage.h"

namespace Halvix::Template {

class MetaDataStorageNodeIdle : public MetaDataStorageNode {
public:
    static void Describe(Engine::Type<MetaDataStorageNodeIdle>& type);
};

class MetaDataStorageIdleAsset : public SheetAsset<MetaDataStorageNodeIdle> {};

/// The sheets of the idle economy. The other rows are in the Idle…Rows.h files beside this one.
class MetaDataStorageIdle : public SheetStorage<MetaDataStorageIdleAsset> {};

/// The settings of which there is only one. Times are in seconds.
class MetaDataStorageIdleGlobals : public MetaDataStorageNodeIdle {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleGlobals>& type);

    /// How many cycles' earnings a level-up is worth.
    double LevelUpValueMultiplier() const { return static_cast<float>(levelUpValueTime) / cycleTime; }
    std::string GetDisplayName(int, const NodeList&) const override { return "Globals"; }

    float cycleTime = 0;
    int minimumOfflineTime = 0;
    int maximumOfflineTime = 0;
    int maximumManagedOfflineTime = 0;  ///< Once the manager has been bought.
    double offlineAdvertMultiplier = 0;
    double offlineHardCurrencyMultiplier = 0;
    double offlineHardCurrencyCost = 0;
    double levelUpAdvertMultiplier = 0;
    double levelUpHardCurrencyMultiplier = 0;
    double levelUpHardCurrencyCost = 0;
    double bankCollectAdvertMultiplier = 3;
    int minimumOpportunityLockout = 0;
    bool useWorldId = false;  ///< Save keys end in the world's id, not its index.
    double initialHardCurrency = 0;
    double crossPromotionDuration = 60;

private:
    int levelUpValueTime = 0;
};

/// One player level; the first row is level 1.
class MetaDataStorageIdleLevelUp : public MetaDataStorageNodeIdle {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleLevelUp>& type);

    std::string GetDisplayName(int index, const NodeList&) const override;

    int xp = 0;
    double reward = 0;
};

/// How often the player is reminded of something that can be unlocked.
class MetaDataStorageIdleUnlocks : public MetaDataStorageNodeIdle {
public:
    enum class UnlocksType { World, Ornament };

    static void Describe(Engine::Type<MetaDataStorageIdleUnlocks>& type);

    std::string GetDisplayName(int, const NodeList&) const override;

    UnlocksType type = UnlocksType::World;
    int lockout = 0;  ///< Seconds.
    int levelInterval = 0;
};

/// A reminder, with the texts that it may show.
class MetaDataStorageIdleNotification : public MetaDataStorageNodeIdle {
public:
    enum class Type { Offline, Multiplier };

    struct Message {
        static void Describe(Engine::Type<Message>& type);

        std::string id;
        std::string key;  ///< A localisation key.
    };

    static void Describe(Engine::Type<MetaDataStorageIdleNotification>& type);

    /// Shuffles the messages and gives the first key. With no key at all it is an InvalidOperationError.
    std::string GetRandomMessage();
    std::string GetDisplayName(int, const NodeList&) const override { return id; }

    std::vector<Message> messageList;
    std::string id;
    Type type = Type::Offline;
    int delay = 0;  ///< Seconds.
};

}  // namespace Halvix::Template
