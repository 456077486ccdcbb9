#pragma once

#include <string_view>
#include <vector>

#include "data/sheets/Sheet.h"

namespace Halvix {

/// The rows of `sheet` that belong to a row of another sheet, picked by a condition such as
/// `where [>Upgrade ID<] = '{ID}' and [>Upgrade World<] = {World}`. `[>Name<]` is a column of `sheet` and
/// `{Name}` the owning row's cell. Quoted values compare as text without case, others as numbers. No
/// condition picks every row, and a malformed one is a FormatError.
std::vector<const Sheet::Row*> SelectRows(const Sheet& sheet, std::string_view condition,
                                          const Sheet& ownerSheet, const Sheet::Row& owner);

}  // namespace Halvix
