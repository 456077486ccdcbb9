#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class Type;
}

/// Matches and rewrites asset names by their underscore-separated parts, ignoring case.
namespace Halvix::AssetNameHelper {

enum class CompareRule {
    AnyOrder,
    MustMatchOrder,  ///< In a row, from the last part that equals the first component.
    MustMatchOrderFromStart,
    MustNotMatchOrderFromStart,
    EndsWith,
    MustNotEndWith,
};

struct CompareInfo {
    static void Describe(Engine::Type<CompareInfo>& type);

    CompareRule compareRule = CompareRule::AnyOrder;
    std::vector<std::string> nameComponents;
};

/// Throws ArgumentError when there are no components.
bool CompareAssetName(std::string_view assetName, CompareRule compareRule,
                      const std::vector<std::string>& nameComponents);
bool CompareAssetName(std::string_view assetName, const std::vector<std::string>& nameComponents);
/// Whether every rule holds.
bool CompareAssetName(std::string_view assetName, const std::vector<CompareInfo>& rules);

/// "Hero_Red_Big", with "red_big" replaced by "blue", gives "Hero_blue".
std::string SubstituteAssetName(std::string_view assetName, std::string_view fromComponent,
                                std::string_view toComponent);

}  // namespace Halvix::AssetNameHelper
