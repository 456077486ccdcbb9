#pragma once

#include "template/sheets/SheetStorage.h"

namespace Halvix::Template {

class MetaDataStorageNodeSale : public MetaDataStorageNode {
public:
    static void Describe(Engine::Type<MetaDataStorageNodeSale>& type);
};

class MetaDataStorageSaleAsset : public SheetAsset<MetaDataStorageNodeSale> {};

/// The calendar of sales, and the products that they offer.
class MetaDataStorageSale : public SheetStorage<MetaDataStorageSaleAsset> {
public:
    /// It has both a sale and a product.
    bool Valid() const;
};

/// A sale, which runs from local midnight of its first day to the end of its last. Times are epoch seconds.
class MetaDataStorageSaleEntry : public MetaDataStorageNodeSale {
public:
    enum class Repeat { Weekly, Annually, None };

    static constexpr int SecondsPerDay = 86400;

    static void Describe(Engine::Type<MetaDataStorageSaleEntry>& type);

    /// Local midnight of the instant's UTC date.
    static double GetDate(double epochSeconds);

    double StartDate() const { return GetDate(startDate); }
    double EndDate() const { return GetDate(endDate) + SecondsPerDay; }
    bool ForcedActive() const { return false; }
    bool Active(double epochSeconds) const;
    /// The end of the run that is under way, or of this year's or this week's.
    double RelativeEndDate(double epochSeconds) const;
    std::string GetDisplayName(int, const NodeList&) const override { return iapId + " (" + code + ")"; }

    std::string code;
    std::string iapId;
    double startDate = 0;
    double endDate = 0;
    Repeat repeat = Repeat::Weekly;
    bool disabled = false;
    bool appleReview = false;

private:
    struct Run {
        double start, end;

        bool Contains(double time) const { return start <= time && time < end; }
    };

    Run AnnualRun(double epochSeconds) const;
    bool CoversDayOfWeek(int dayOfWeek) const;
};

/// A product that takes another's place during a sale.
class MetaDataStorageSaleIap : public MetaDataStorageNodeSale {
public:
    static void Describe(Engine::Type<MetaDataStorageSaleIap>& type);

    std::string GetDisplayName(int, const NodeList&) const override { return id; }

    std::string id;
    std::string iap;
    std::string replaceIap;
    bool disabled = false;
};

}  // namespace Halvix::Template
