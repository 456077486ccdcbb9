#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/localisation/ILocalisationConverter.h"

/// Forms localisation keys from plain names.
namespace Halvix::LocalisationHelper {

inline constexpr std::string_view Prefix = "loc_";

/// The language codes that a table can have texts for.
std::span<const std::string_view> SupportedLocalisationKeys();

/// "Title" gives "loc_title".
std::string FormatLocalisationKey(std::string_view unformattedKey);
/// "Shop" and "Buy_Now" give "loc_Shop_buy_now".
std::string FormatLocalisationKey(std::string_view sheet, std::string_view unformattedKey);

std::string LocaliseKey(const ILocalisationConverter& converter, std::string_view unformattedKey);
std::string LocaliseKey(const ILocalisationConverter& converter, std::string_view sheet,
                        std::string_view unformattedKey);

}  // namespace Halvix::LocalisationHelper
