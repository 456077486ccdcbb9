/*
 * Gives each localisation sheet a row class of its own by instantiating one template per
 * enumerator. The classes add no data to LocalisationDataStorageNode; they differ only in type and
 * in what Describe registers for reflection. That registration ties a class to its sheet by name,
 * so the enumerator's spelling matters as well as its identity.
 */
#pragma once

#include "data/localisation/LocalisationDataStorage.h"
#include "data/sheets/SheetAttributes.h"

namespace Halvix::Template {

enum class LocalisationSheet {
    Changelog,
    Gdpr,
    Iap,
    Idle,
    Loading,
    LocalNotifications,
    Ornaments,
    Shared,
    Template,
    Worlds,
    Zones
};

/// A text of one sheet. Each sheet has its own class, so that an authored field can ask for a row of it.
template <LocalisationSheet Sheet>
class LocalisationRow : public LocalisationDataStorageNode {
public:
    static void Describe(Engine::Type<LocalisationRow>& type) {
        // The sheet name is the enumerator's name, except that LocalNotifications reads the sheet
        // "Notifications". Its type is still registered as "LocalisationLocalNotifications",
        // because Named uses the enumerator.
        const std::string sheetName =
            Sheet == LocalisationSheet::LocalNotifications ? "Notifications" : EnumName(Sheet);
        type.template Base<LocalisationDataStorageNode>()
            .Named("Localisation" + EnumName(Sheet))
            .With(SheetAttribute(sheetName));
    }
};

using LocalisationChangelog = LocalisationRow<LocalisationSheet::Changelog>;
using LocalisationGdpr = LocalisationRow<LocalisationSheet::Gdpr>;
using LocalisationIap = LocalisationRow<LocalisationSheet::Iap>;
using LocalisationIdle = LocalisationRow<LocalisationSheet::Idle>;
using LocalisationLoading = LocalisationRow<LocalisationSheet::Loading>;
using LocalisationLocalNotifications = LocalisationRow<LocalisationSheet::LocalNotifications>;
using LocalisationOrnaments = LocalisationRow<LocalisationSheet::Ornaments>;
using LocalisationShared = LocalisationRow<LocalisationSheet::Shared>;
using LocalisationTemplate = LocalisationRow<LocalisationSheet::Template>;
using LocalisationWorlds = LocalisationRow<LocalisationSheet::Worlds>;
using LocalisationZones = LocalisationRow<LocalisationSheet::Zones>;

}  // namespace Halvix::Template
