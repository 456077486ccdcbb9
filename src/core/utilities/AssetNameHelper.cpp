/*
 * Compares asset names as lists of lower-case parts split at underscores. The overloads end in one
 * CompareAssetName, which prepares both lists and, for the ordered rules, picks a start index
 * where MatchesAt tests a run of parts; AnyOrder counts parts instead. SubstituteAssetName uses
 * the same run test, but builds its result from the original parts, so that their case survives.
 */
#include "core/utilities/AssetNameHelper.h"

#include <algorithm>
#include <set>

#include "engine/format/Strings.h"
#include "engine/object/Object.h"

namespace Halvix::AssetNameHelper {
namespace {

namespace Strings = Engine::Strings;
using Parts = std::vector<std::string>;

Parts LowerCaseParts(std::string_view name) {
    return Strings::Split(Strings::ToLower(name), '_');
}

bool MatchesAt(const Parts& parts, std::ptrdiff_t index, const Parts& wanted) {
    // The bounds are checked first, because callers may pass a negative index or one too near the
    // end, and expect false.
    return index >= 0 && index + std::ssize(wanted) <= std::ssize(parts) &&
           std::equal(wanted.begin(), wanted.end(), parts.begin() + index);
}

bool ContainsAll(const Parts& parts, const Parts& wanted) {
    const auto isWanted = [&](const std::string& part) { return std::ranges::count(wanted, part) > 0; };
    // The set counts a repeated part of the name once: "red_red_big" finds two for {"red", "big"},
    // which equals the two wanted.
    return std::ranges::count_if(std::set(parts.begin(), parts.end()), isWanted) == std::ssize(wanted);
}

}  // namespace

void CompareInfo::Describe(Engine::Type<CompareInfo>& type) {
    type.Field("compareRule", &CompareInfo::compareRule)
        .Field("nameComponents", &CompareInfo::nameComponents);
}

bool CompareAssetName(std::string_view assetName, CompareRule compareRule, const Parts& nameComponents) {
    if (nameComponents.empty()) throw Engine::ArgumentError("There must be at least one name component");
    const Parts parts = LowerCaseParts(assetName);
    Parts wanted;
    // Components are not split, so one that contains an underscore equals no part.
    for (const std::string& component : nameComponents) wanted.push_back(Strings::ToLower(component));

    // For "hero_red_big" and two components this is 3 - 2 = 1. It is negative when more parts are
    // wanted than the name has, which MatchesAt rejects.
    const std::ptrdiff_t tail = std::ssize(parts) - std::ssize(wanted);
    switch (compareRule) {
        case CompareRule::AnyOrder: return ContainsAll(parts, wanted);
        case CompareRule::MustMatchOrder:
            // Turns the reverse search into a forward index. In "red_a_red_big" the last "red"
            // lies 3 before rend(), which gives 2. When nothing is found the distance is 0 and the
            // index -1, so there is no match.
            return MatchesAt(
                parts, parts.rend() - std::find(parts.rbegin(), parts.rend(), wanted.front()) - 1, wanted);
        case CompareRule::MustMatchOrderFromStart: return MatchesAt(parts, 0, wanted);
        case CompareRule::MustNotMatchOrderFromStart: return !MatchesAt(parts, 0, wanted);
        case CompareRule::EndsWith: return MatchesAt(parts, tail, wanted);
        case CompareRule::MustNotEndWith: return !MatchesAt(parts, tail, wanted);
    }
    return false;
}

bool CompareAssetName(std::string_view assetName, const Parts& nameComponents) {
    return CompareAssetName(assetName, CompareRule::AnyOrder, nameComponents);
}

bool CompareAssetName(std::string_view assetName, const std::vector<CompareInfo>& rules) {
    // An empty rule list passes.
    return std::ranges::all_of(rules, [&](const CompareInfo& rule) {
        return CompareAssetName(assetName, rule.compareRule, rule.nameComponents);
    });
}

std::string SubstituteAssetName(std::string_view assetName, std::string_view fromComponent,
                                std::string_view toComponent) {
    const Parts parts = Strings::Split(assetName, '_');
    const Parts lowerCaseParts = LowerCaseParts(assetName);
    const Parts wanted = LowerCaseParts(fromComponent);

    // The views borrow from parts and toComponent, so both must stay alive and unchanged until the
    // join.
    std::vector<std::string_view> result;
    for (std::ptrdiff_t index = 0; index < std::ssize(parts);) {
        const bool matches = MatchesAt(lowerCaseParts, index, wanted);
        result.push_back(matches ? toComponent : parts[index]);
        // A replaced run is skipped whole, so no part can belong to two matches.
        index += matches ? std::ssize(wanted) : 1;
    }
    return Strings::Join("_", result);
}

}  // namespace Halvix::AssetNameHelper
