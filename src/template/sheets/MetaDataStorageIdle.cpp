/*
 * Maps the general sheets of the idle economy: the single row of globals, player levels, unlock
 * reminders and notifications. Most of the code only registers columns, and the display names are
 * built from a row's own fields and index. The exception is the choice of a notification text,
 * which reorders the row's own message list and so changes the loaded data.
 */
#include "template/sheets/MetaDataStorageIdle.h"

#include <algorithm>

#include "data/sheets/SheetAttributes.h"
#include "engine/format/Format.h"
#include "engine/maths/Random.h"
#include "engine/object/Runtime.h"

namespace Halvix::Template {

void MetaDataStorageNodeIdle::Describe(Engine::Type<MetaDataStorageNodeIdle>& type) {
    // Adds no columns, but links the idle rows to the general node, so that their descriptions
    // form one chain of bases.
    type.Base<MetaDataStorageNode>();
}

void MetaDataStorageIdleGlobals::Describe(Engine::Type<MetaDataStorageIdleGlobals>& type) {
    using Row = MetaDataStorageIdleGlobals;
    // Taking the member as auto lets one helper serve fields of type int, float, double and bool.
    const auto required = [&](const char* name, auto member, const char* column) {
        type.Field(name, member, ColumnAttribute(column));
    };
    // Fields registered this way have a starting value in the class: 3 for the bank collect
    // multiplier, and zero or false for the others.
    const auto optional = [&](const char* name, auto member, const char* column) {
        type.Field(name, member, ColumnAttribute(column), OptionalColumnAttribute());
    };

    type.Base<MetaDataStorageNodeIdle>().With(SheetAttribute("Globals")).With(SingleElementAttribute());
    // LevelUpValueMultiplier divides by this, so it must not be zero. A cycle time of 2 with a
    // level-up value time of 600 makes a level-up worth 300 cycles.
    required("cycleTime", &Row::cycleTime, "Cycle Time");
    required("minimumOfflineTime", &Row::minimumOfflineTime, "Minimum Offline Time");
    required("maximumOfflineTime", &Row::maximumOfflineTime, "Maximum Offline Time");
    required("maximumManagedOfflineTime", &Row::maximumManagedOfflineTime, "Maximum Managed Offline Time");
    required("offlineAdvertMultiplier", &Row::offlineAdvertMultiplier, "Offline Advert Multiplier");
    optional("offlineHardCurrencyMultiplier", &Row::offlineHardCurrencyMultiplier,
             "Offline Hard Currency Multiplier");
    optional("offlineHardCurrencyCost", &Row::offlineHardCurrencyCost, "Offline Hard Currency Cost");
    required("levelUpAdvertMultiplier", &Row::levelUpAdvertMultiplier, "Level Up Advert Multiplier");
    optional("levelUpHardCurrencyMultiplier", &Row::levelUpHardCurrencyMultiplier,
             "Level Up Hard Currency Multiplier");
    optional("levelUpHardCurrencyCost", &Row::levelUpHardCurrencyCost, "Level Up Hard Currency Cost");
    optional("bankCollectAdvertMultiplier", &Row::bankCollectAdvertMultiplier,
             "Bank Collect Advert Multiplier");
    required("minimumOpportunityLockout", &Row::minimumOpportunityLockout, "Minimum Opportunity Lockout");
    // The field is private and can be registered because Describe is a member; other code gets it
    // only as a number of cycles, through LevelUpValueMultiplier.
    required("levelUpValueTime", &Row::levelUpValueTime, "Level Up Value Time");
    optional("useWorldId", &Row::useWorldId, "Use World ID");
    optional("initialHardCurrency", &Row::initialHardCurrency, "Initial Hard Currency");
    required("crossPromotionDuration", &Row::crossPromotionDuration, "Cross Promotion Duration");
}

void MetaDataStorageIdleLevelUp::Describe(Engine::Type<MetaDataStorageIdleLevelUp>& type) {
    using Row = MetaDataStorageIdleLevelUp;
    type.Base<MetaDataStorageNodeIdle>()
        .With(SheetAttribute("Level Up"))
        .Field("xp", &Row::xp, ColumnAttribute("XP"))
        .Field("reward", &Row::reward, ColumnAttribute("Reward"));
}

std::string MetaDataStorageIdleLevelUp::GetDisplayName(int index, const NodeList&) const {
    // The index is raised by one because the first row is level 1. Index 0 with 100 XP and a
    // reward of 50 gives "Lv 1 @ XP 100 $50"; the dollar sign is plain text.
    return Engine::Format("Lv {0} @ XP {1} ${2}", index + 1, xp, reward);
}

void MetaDataStorageIdleUnlocks::Describe(Engine::Type<MetaDataStorageIdleUnlocks>& type) {
    using Row = MetaDataStorageIdleUnlocks;
    type.Base<MetaDataStorageNodeIdle>()
        .With(SheetAttribute("Unlocks"))
        .Field("type", &Row::type, ColumnAttribute("Type"))
        .Field("lockout", &Row::lockout, ColumnAttribute("Lockout"))
        .Field("levelInterval", &Row::levelInterval, ColumnAttribute("Level Interval"));
}

std::string MetaDataStorageIdleUnlocks::GetDisplayName(int, const NodeList&) const {
    return EnumName(type);
}

void MetaDataStorageIdleNotification::Message::Describe(Engine::Type<Message>& type) {
    // A message is described by a column's name and value instead of a fixed title, because one
    // row supplies a whole list of them from a range of columns.
    type.Field("id", &Message::id, ColumnNameAttribute()).Field("key", &Message::key, ColumnValueAttribute());
}

void MetaDataStorageIdleNotification::Describe(Engine::Type<MetaDataStorageIdleNotification>& type) {
    using Row = MetaDataStorageIdleNotification;
    type.Base<MetaDataStorageNodeIdle>()
        .With(SheetAttribute("Notifications"))
        .Field("messageList", &Row::messageList, ColumnRangeAttribute("Message 1"))
        .Field("id", &Row::id, ColumnAttribute("ID"))
        .Field("type", &Row::type, ColumnAttribute("Type"))
        .Field("delay", &Row::delay, ColumnAttribute("Delay"));
}

std::string MetaDataStorageIdleNotification::GetRandomMessage() {
    const int count = static_cast<int>(messageList.size());
    // Each message changes places with a randomly picked one, which may be itself. The new order
    // stays in the row for the next call. Range must leave out its upper bound, since count is not
    // a valid index. An empty list skips the loop, so no random number is asked for.
    for (Message& message : messageList)
        std::swap(message, messageList[Service<Engine::Random>().Range(0, count)]);

    // Messages with a blank key are passed over, so a row need not fill its whole range of
    // columns. With the keys "", "a" and "", the result is "a" whatever the order.
    const auto found =
        std::ranges::find_if(messageList, [](const Message& message) { return !message.key.empty(); });
    // Reached both when the list is empty and when all its keys are blank; the id in the error
    // tells which row of the sheet to fill in.
    if (found == messageList.end())
        throw InvalidOperationError("The notification '" + id + "' has no message");
    return found->key;
}

}  // namespace Halvix::Template
