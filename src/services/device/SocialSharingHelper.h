#pragma once

#include <string>

namespace Halvix {

class SystemPath;

namespace SocialSharingHelper {

/// Lets the player choose an application to share the image with.
void ShareImage(const std::string& body, const std::string& subject, const SystemPath& imagePath);

}  // namespace SocialSharingHelper
}  // namespace Halvix
