#pragma once

#include "template/sheets/SheetStorage.h"

namespace Halvix::Template {

class MetaDataStorageNodeTemplate : public MetaDataStorageNode {
public:
    static void Describe(Engine::Type<MetaDataStorageNodeTemplate>& type);
};

class MetaDataStorageTemplateAsset : public SheetAsset<MetaDataStorageNodeTemplate> {};

/// The sheets that sort players into segments.
class MetaDataStorageTemplate : public SheetStorage<MetaDataStorageTemplateAsset> {};

/// A segment, and what a player must have done to be in it.
class MetaDataStorageTemplateSegment : public MetaDataStorageNodeTemplate {
public:
    static void Describe(Engine::Type<MetaDataStorageTemplateSegment>& type);

    const std::string& Id() const { return id; }
    const std::string& Variant() const { return variant; }
    /// The first day is 1, and `advertCountMap` has the videos watched by whole days ago.
    bool CheckRequirements(const std::string& segmentTier, int day, bool hasIapPurchase,
                           const OrderedMap<int, int>& advertCountMap, int secondsSinceAdvert) const;
    std::string GetDisplayName(int, const NodeList&) const override { return id; }

    std::string id;
    std::string tier;
    std::string variant;
    bool day1 = false;
    bool hasPurchases = false;
    int oneDayAdverts = 0;
    int threeDayAdverts = 0;
    int sevenDayAdverts = 0;
    int timeSinceAdvert = 0;  ///< The most seconds since a video; 0 for any.
};

/// The tier of one region.
class MetaDataStorageTemplateSegmentTier : public MetaDataStorageNodeTemplate {
public:
    static void Describe(Engine::Type<MetaDataStorageTemplateSegmentTier>& type);

    std::string GetDisplayName(int, const NodeList&) const override { return region + " (" + tier + ")"; }

    std::string region;
    std::string tier;
};

}  // namespace Halvix::Template
