/*
 * Passes the views' reports on to the selector's events and holds the enumeration helpers that the
 * selector templates share. The helpers work from the enumeration's description instead of its
 * type, so the templates can use them for any T.
 */
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

namespace Halvix {

void UiDataStorageNodeSelector::Describe(Engine::Type<UiDataStorageNodeSelector>& type) {
    type.Base<UiDataStorageNode>().Field("referenceList", &UiDataStorageNodeSelector::referenceList);
}

void UiDataStorageNodeSelector::OnStateStarted(std::string state) {
    stateStartedAction(state);
}

void UiDataStorageNodeSelector::OnStateComplete(std::string state) {
    stateCompleteAction(state);
}

void UiDataStorageNodeSelector::OnStateChangeStarted(std::string state) {
    StateChangeHasStarted(state);
}

void UiDataStorageNodeSelector::OnStateChangeEnded(std::string state) {
    StateChangeHasEnded(state);
}

// The listed nodes are remapped along with whatever the base class remaps.
void UiDataStorageNodeSelector::RemapReferences(const ReferenceMap& referenceMap) {
    UiDataStorageNode::RemapReferences(referenceMap);
    referenceMap.RemapAll(referenceList);
}

std::vector<std::string> UiDataStorageNodeSelector::MemberNames(const Engine::EnumerationInfo& enumeration) {
    std::vector<std::string> names;
    for (const auto& member : enumeration.Members()) names.push_back(member.name);
    return names;
}

std::string UiDataStorageNodeSelector::FlagNames(const Engine::EnumerationInfo& enumeration,
                                                 std::uint32_t flags) {
    std::string names;
    // The 64-bit counter can pass the highest flag: after bit 31 it becomes 2^32 and the loop
    // ends, where a 32-bit one would wrap to 0 and never finish. Flags of 5 give the names of 1
    // and 4 joined by a comma; 0 gives an empty text.
    for (std::int64_t bit = 1; bit <= flags; bit <<= 1) {
        if (flags & bit) names += (names.empty() ? "" : ",") + enumeration.NameOf(bit);
    }
    return names;
}

}  // namespace Halvix
