/*
 * Trims and checks an address, then opens a mailto link with the subject and body escaped, so that
 * an & in them cannot start another field.
 */
#include "core/device/EmailHelper.h"

#include "core/utilities/UriExtensions.h"
#include "engine/object/Runtime.h"
#include "platform/device/Links.h"

namespace Halvix::EmailHelper {

using UriExtensions::EscapeText;

bool ValidateAddress(std::string& address) {
    // When there are only spaces the search gives npos and everything is erased; the next line
    // then erases from npos + 1, which is 0.
    address.erase(0, address.find_first_not_of(' '));
    address.erase(address.find_last_not_of(' ') + 1);
    return address.find('@') != std::string::npos && !address.starts_with('@') && !address.ends_with('@') &&
           !address.ends_with('.');
}

bool SendEmail(std::string address, const std::string& subject, const std::string& body) {
    if (!ValidateAddress(address)) return false;
    Engine::Service<Platform::UrlOpener>().Open("mailto:" + address + "?subject=" + EscapeText(subject) +
                                                "&body=" + EscapeText(body));
    return true;
}

}  // namespace Halvix::EmailHelper
