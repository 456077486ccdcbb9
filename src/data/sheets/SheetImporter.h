#pragma once

#include "data/storages/DataStorageNode.h"

namespace Halvix {

/// Makes rows from the CSV files of a content folder: those of each registered class that derives from
/// `baseNodeType` and whose sheet is there, in the order of registration. A missing column, a bad cell and a
/// sheet that no class reads are ContentErrors. Each row is named by its display name.
DataStorageNode::NodeList ImportSheets(const std::string& folder, const Engine::TypeInfo& baseNodeType);

}  // namespace Halvix
