/*
 * Registers the sheet columns of the timed video offers and builds two texts from each row: the
 * advert placement and the display name. The times and the multiplier are described once on the
 * common base, and each concrete row adds its sheet name and its own columns. Placements are
 * composed from a row's id or type name, so a changed id, enumerator or suffix also changes the
 * placement that is asked for.
 */
#include "template/sheets/IdleOpportunityRows.h"

#include "data/sheets/SheetAttributes.h"
#include "engine/format/Format.h"
#include "engine/format/Strings.h"

namespace Halvix::Template {

void MetaDataStorageIdleOpportunity::Describe(Engine::Type<MetaDataStorageIdleOpportunity>& type) {
    using Row = MetaDataStorageIdleOpportunity;
    // No sheet is named here, because this base is abstract; each of the three rows built on it
    // names its own.
    type.Base<MetaDataStorageNodeIdle>()
        .Field("offerDuration", &Row::offerDuration, ColumnAttribute("Offer Duration"))
        .Field("duration", &Row::duration, ColumnAttribute("Duration"))
        .Field("lockout", &Row::lockout, ColumnAttribute("Lockout"))
        .Field("multiplier", &Row::multiplier, ColumnAttribute("Multiplier"));
}

std::string MetaDataStorageIdleOpportunity::GetDisplayName(int, const NodeList&) const {
    // A multiplier of 1.5 for 60 seconds gives "x1.5 60s". The derived names put their own words
    // in front of this.
    return Engine::Format("x{0} {1}s", multiplier, duration);
}

void MetaDataStorageIdleMultiplierOpportunity::Describe(
    Engine::Type<MetaDataStorageIdleMultiplierOpportunity>& type) {
    using Row = MetaDataStorageIdleMultiplierOpportunity;
    type.Base<MetaDataStorageIdleOpportunity>()
        .With(SheetAttribute("Multiplier Opportunities"))
        .Field("id", &Row::id, ColumnAttribute("ID"));
}

std::string MetaDataStorageIdleMultiplierOpportunity::Placement() const {
    // Row id 3 gives "timed_income_boost_3".
    return "timed_income_boost_" + std::to_string(id);
}

std::string MetaDataStorageIdleMultiplierOpportunity::GetDisplayName(int index,
                                                                     const NodeList& nodeList) const {
    // The qualified call is needed: without the class name this method would call itself without
    // end.
    return "Multiplier " + MetaDataStorageIdleOpportunity::GetDisplayName(index, nodeList);
}

void MetaDataStorageIdleBoostOpportunity::Describe(Engine::Type<MetaDataStorageIdleBoostOpportunity>& type) {
    using Row = MetaDataStorageIdleBoostOpportunity;
    // The bare name is the descriptor parameter, while Row::type is the enum field of the row.
    type.Base<MetaDataStorageIdleOpportunity>()
        .With(SheetAttribute("Boost Opportunities"))
        .Field("type", &Row::type, ColumnAttribute("Type"));
}

std::string MetaDataStorageIdleBoostOpportunity::Placement() const {
    // The enumerator is lowercased here but not in the display name: XP gives "xp_boost" here and
    // "XP boost ..." there.
    return Engine::Strings::ToLower(EnumName(type)) + "_boost";
}

std::string MetaDataStorageIdleBoostOpportunity::GetDisplayName(int index, const NodeList& nodeList) const {
    return EnumName(type) + " boost " + MetaDataStorageIdleOpportunity::GetDisplayName(index, nodeList);
}

void MetaDataStorageIdleRewardOpportunity::Describe(
    Engine::Type<MetaDataStorageIdleRewardOpportunity>& type) {
    using Row = MetaDataStorageIdleRewardOpportunity;
    type.Base<MetaDataStorageIdleOpportunity>()
        .With(SheetAttribute("Reward Opportunities"))
        .Field("type", &Row::type, ColumnAttribute("Type"))
        .Field("id", &Row::id, ColumnAttribute("ID"), OptionalColumnAttribute());
}

std::string MetaDataStorageIdleRewardOpportunity::Placement() const {
    // An id replaces the type name and is used as it is written, without lowercasing. Vip with no
    // id gives "vip_placement", and with the id "chest" it gives "chest_placement".
    return (id.empty() ? Engine::Strings::ToLower(EnumName(type)) : id) + "_placement";
}

std::string MetaDataStorageIdleRewardOpportunity::GetDisplayName(int index, const NodeList& nodeList) const {
    return EnumName(type) + " reward " + MetaDataStorageIdleOpportunity::GetDisplayName(index, nodeList);
}

}  // namespace Halvix::Template
