#pragma once

#include <string>
#include <string_view>

#include "engine/object/FunctionRef.h"
#include "ui/binding/nodes/UiDataStorageNode.h"
#include "ui/binding/values/IUiDataStorageTextSubstitution.h"

namespace Halvix {

/// The first source with that identifier, or null. Reaching an entry that is no source is an error.
IUiDataStorageTextSubstitution* FindSubstitution(const std::vector<Ref<UiDataStorageNode>>& substitutionList,
                                                 std::string_view identifier);

/// What the placeholder of that identifier becomes, or null when it has no assigned source.
const std::string* SubstitutionText(const std::vector<Ref<UiDataStorageNode>>& substitutionList,
                                    std::string_view identifier);

/// Sets `result` to `text`. Then, for each "{name}" within one line of `text`, replaces every occurrence in
/// `result` by what `replacement` gives for the name, unless that is null.
void ReplacePlaceholders(std::string& result, std::string_view text,
                         Engine::FunctionRef<const std::string*(std::string_view)> replacement);

}  // namespace Halvix
