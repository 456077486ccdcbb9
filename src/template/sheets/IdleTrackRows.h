/*
 * Declares the level rows of the upgrade tracks. A common base holds the cost and display values,
 * three kinds add what a level gives, and a template turns the rate and capacity kinds into a
 * separate row type for each track. The template derives both its registered name and its sheet
 * name from the enumerator, so renaming an enumerator in IdleUpgrade also changes the sheet that
 * is looked for. The attributes header is included here because the template's body uses it.
 */
#pragma once

#include "data/sheets/SheetAttributes.h"
#include "template/sheets/MetaDataStorageIdle.h"

namespace Halvix::Template {

/// One level of an upgrade track: the row's index is the level.
class MetaDataStorageIdleUpgrade : public MetaDataStorageNodeIdle {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleUpgrade>& type);

    std::string GetDisplayName(int index, const NodeList&) const override;

    double cost = 0;
    double display = 0;
    // Its column is optional, unlike those of the cost and the display value.
    std::string displayName;
};

// Base of the four rate tracks, which are told apart only by the Track argument of IdleTrackRow.
class MetaDataStorageIdleRate : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleRate>& type);

    double multiplier = 0;
};

// Base of the eight capacity tracks: two each for input, processing, output and delivery.
class MetaDataStorageIdleCapacity : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleCapacity>& type);

    int amount = 0;
};

class MetaDataStorageIdleProduct : public MetaDataStorageIdleUpgrade {
public:
    static void Describe(Engine::Type<MetaDataStorageIdleProduct>& type);

    double value = 0;
};

/// Such as "Input Capacity 1".
std::string TrackSheetName(IdleUpgrade track);

/// The rows of one rate or capacity track, from the sheet that is named like it.
template <class Kind, IdleUpgrade Track>
class IdleTrackRow : public Kind {
public:
    static void Describe(Engine::Type<IdleTrackRow>& type) {
        // For InputCapacity1 this registers "MetaDataStorageIdleInputCapacity1" from the sheet
        // "Input Capacity 1". The explicit name matches the alias below, which is not a type name
        // of its own. The template keyword is required because the type of the descriptor depends
        // on the template arguments. TrackSheetName has to stay declared above this class, since
        // its argument does not delay the lookup until instantiation.
        type.template Base<Kind>()
            .Named("MetaDataStorageIdle" + EnumName(Track))
            .With(SheetAttribute(TrackSheetName(Track)));
    }
};

using MetaDataStorageIdleInputRate = IdleTrackRow<MetaDataStorageIdleRate, IdleUpgrade::InputRate>;
using MetaDataStorageIdleInputCapacity1 =
    IdleTrackRow<MetaDataStorageIdleCapacity, IdleUpgrade::InputCapacity1>;
using MetaDataStorageIdleInputCapacity2 =
    IdleTrackRow<MetaDataStorageIdleCapacity, IdleUpgrade::InputCapacity2>;
using MetaDataStorageIdleProcessingRate = IdleTrackRow<MetaDataStorageIdleRate, IdleUpgrade::ProcessingRate>;
using MetaDataStorageIdleProcessingCapacity1 =
    IdleTrackRow<MetaDataStorageIdleCapacity, IdleUpgrade::ProcessingCapacity1>;
using MetaDataStorageIdleProcessingCapacity2 =
    IdleTrackRow<MetaDataStorageIdleCapacity, IdleUpgrade::ProcessingCapacity2>;
using MetaDataStorageIdleOutputRate = IdleTrackRow<MetaDataStorageIdleRate, IdleUpgrade::OutputRate>;
using MetaDataStorageIdleOutputCapacity1 =
    IdleTrackRow<MetaDataStorageIdleCapacity, IdleUpgrade::OutputCapacity1>;
using MetaDataStorageIdleOutputCapacity2 =
    IdleTrackRow<MetaDataStorageIdleCapacity, IdleUpgrade::OutputCapacity2>;
using MetaDataStorageIdleDeliveryRate = IdleTrackRow<MetaDataStorageIdleRate, IdleUpgrade::DeliveryRate>;
using MetaDataStorageIdleDeliveryCapacity1 =
    IdleTrackRow<MetaDataStorageIdleCapacity, IdleUpgrade::DeliveryCapacity1>;
using MetaDataStorageIdleDeliveryCapacity2 =
    IdleTrackRow<MetaDataStorageIdleCapacity, IdleUpgrade::DeliveryCapacity2>;

}  // namespace Halvix::Template
