#include "core/device/EmailHelper.h"

#include <fmt/core.h>

#include <string_view>

#include "engine/object/Runtime.h"
#include "platform/device/Links.h"

namespace Halvix::EmailHelper {
namespace {

std::string EscapeText(const std::string& text) {
    constexpr std::string_view Reserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte > ' ' && byte <= '~' && Reserved.find(character) == std::string_view::npos) {
            escaped += character;
        } else {
            escaped += fmt::format("%{:02x}", byte);
        }
    }
    return escaped;
}

}  // namespace

bool ValidateAddress(std::string& address) {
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
