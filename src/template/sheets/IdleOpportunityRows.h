/*
 * Declares the rows for video offers: an abstract base with the shared times and multiplier, and
 * three concrete kinds that differ in how they name their placement. Code that holds an offer
 * through the base gets the right texts, as Placement and GetDisplayName are virtual. Describe is
 * static, so each class has its own, which refers to its base for the inherited columns.
 */
#pragma once

#include "template/sheets/MetaDataStorageIdle.h"

namespace Halvix::Template {

/// An offer that is taken by watching a video. Times are in seconds.
class MetaDataStorageIdleOpportunity : public MetaDataStorageNodeIdle {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleOpportunity>& type);

    /// The advert placement of its video.
    virtual std::string Placement() const = 0;
    std::string GetDisplayName(int, const NodeList&) const override;

    int offerDuration = 0;  ///< 0 for an offer that never expires.
    int duration = 0;
    int lockout = 0;
    float multiplier = 0;
};

class MetaDataStorageIdleMultiplierOpportunity : public MetaDataStorageIdleOpportunity {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleMultiplierOpportunity>& type);

    std::string Placement() const override;
    std::string GetDisplayName(int index, const NodeList& nodeList) const override;

    // Becomes the number at the end of the placement, so two rows with the same id share one
    // placement.
    int id = 0;
};

class MetaDataStorageIdleBoostOpportunity : public MetaDataStorageIdleOpportunity {
public:
    // These names end up in placements and display names, so renaming one changes both.
    enum class Type { XP, Income, Speed };

    static void Describe(Engine::Type<MetaDataStorageIdleBoostOpportunity>& type);

    std::string Placement() const override;
    std::string GetDisplayName(int index, const NodeList& nodeList) const override;

    Type type = Type::XP;
};

class MetaDataStorageIdleRewardOpportunity : public MetaDataStorageIdleOpportunity {
public:
    enum class Type {
        Random,
        Vip,
        Offer1,
        Offer2,
        Offer3,
        Offer4,
        Offer5,
        Offer6,
        Offer7,
        Offer8,
        Offer9,
        Offer10
    };

    static void Describe(Engine::Type<MetaDataStorageIdleRewardOpportunity>& type);

    std::string Placement() const override;
    std::string GetDisplayName(int index, const NodeList& nodeList) const override;

    Type type = Type::Random;
    // When empty, the placement falls back to the type's name; the display name shows the type in
    // either case.
    std::string id;
};

}  // namespace Halvix::Template
