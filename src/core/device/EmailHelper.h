#pragma once

#include <string>

namespace Halvix::EmailHelper {

/// Trims the address's spaces, then makes a loose check of its shape.
bool ValidateAddress(std::string& address);

/// Opens a message in the player's mail application. False, doing nothing, for an invalid address.
bool SendEmail(std::string address, const std::string& subject, const std::string& body);

}  // namespace Halvix::EmailHelper
