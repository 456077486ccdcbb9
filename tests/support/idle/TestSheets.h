#pragma once

#include <map>
#include <string>
#include <vector>

namespace Halvix::Template {

/// The rows of each idle sheet as YAML, by the end of the row class's name: "Zone" holds the
/// MetaDataStorageIdleZone rows.
using TestSheets = std::map<std::string, std::vector<std::string>>;

/// A small game in round numbers. At the start a cycle of 2 seconds makes 2 units worth 5 each, the player
/// has 100 and 50 gems, every upgrade costs 10, and every level takes 10 experience.
TestSheets DefaultTestSheets();

/// The content file of a MetaDataStorageIdleAsset with those rows.
std::string SheetsAsset(const TestSheets& sheets);

}  // namespace Halvix::Template
