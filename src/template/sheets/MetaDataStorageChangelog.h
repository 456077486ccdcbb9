/*
 * Declares a changelog row and the asset and storage types that hold such rows.
 */
#pragma once

#include "core/utilities/VersionNumber.h"
#include "template/sheets/SheetStorage.h"

namespace Halvix::Template {

/// What changed in one version.
class MetaDataStorageNodeChangelog : public MetaDataStorageNode {
public:
    static void Describe(Engine::Type<MetaDataStorageNodeChangelog>& type);

    // The version is kept as the sheet's text and converted anew on each call, so malformed text
    // shows up here and not when the field is set.
    VersionNumber Version() const { return VersionNumber(version); }
    const std::string& Changes() const { return changes; }
    std::string GetDisplayName(int, const NodeList&) const override;

    std::string version;
    std::string changes;
};

class MetaDataStorageChangelogAsset : public SheetAsset<MetaDataStorageNodeChangelog> {};

// Adds nothing of its own, but gives the storage a distinct named type.
class MetaDataStorageChangelog : public SheetStorage<MetaDataStorageChangelogAsset> {};

}  // namespace Halvix::Template
