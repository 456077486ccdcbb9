#pragma once

#include <limits>
#include <optional>

#include "core/Vocabulary.h"

namespace Halvix::Template {

class MetaDataStorageSale;
class MetaDataStorageSaleEntry;
class MetaDataStorageSaleIap;

/// Entries of one code whose dates overlap, which the player sees as one sale.
class SaleBundle {
public:
    using Entry = Ref<MetaDataStorageSaleEntry>;

    explicit SaleBundle(const Entry& first) { Add(first); }

    const std::string& Code() const;
    /// The first to start, and the last to end.
    const Entry& FirstEntry() const { return firstEntry; }
    const Entry& LastEntry() const { return lastEntry; }

    bool Contains(const Entry& entry) const { return entrySet.contains(entry); }
    bool Matches(const Entry& entry) const;
    void Add(const Entry& entry);

private:
    double startDate = std::numeric_limits<double>::max();
    double endDate = std::numeric_limits<double>::lowest();
    OrderedSet<Entry> entrySet;
    Entry firstEntry;
    Entry lastEntry;
};

/// Works out from the sale sheets which sales run. Only entries of one code and kind of repeat run together,
/// and the rarer kind wins.
class SaleCalendar {
public:
    using Entry = SaleBundle::Entry;

    /// Two product rows with one id are an ArgumentError.
    explicit SaleCalendar(Ref<MetaDataStorageSale> saleMetaData);

    const Ref<MetaDataStorageSale>& MetaData() const { return metaData; }
    /// The product rows that are not disabled, by sale identifier.
    const OrderedMap<std::string, Ref<MetaDataStorageSaleIap>>& SaleIapMap() const { return saleIapMap; }
    /// The entries that offer one of those.
    const std::vector<Entry>& SaleEntrySet() const { return saleEntrySet; }
    /// By sale identifier.
    const OrderedMap<std::string, Entry>& ActiveSaleMap() const { return activeSaleMap; }

    /// Both are true when they changed which sales run.
    bool Update(double now);
    bool EndAll();

    std::optional<double> EndTime(double now) const;

private:
    bool Adopt();

    Ref<MetaDataStorageSale> metaData;
    OrderedMap<std::string, Ref<MetaDataStorageSaleIap>> saleIapMap;
    std::vector<Entry> saleEntrySet;
    std::vector<SaleBundle> saleBundleSet;
    OrderedMap<std::string, Entry> activeSaleMap;
    std::vector<Entry> activeSaleSet;  ///< A member so that its storage is reused.
};

}  // namespace Halvix::Template
