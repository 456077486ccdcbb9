/*
 * Hands an image and its texts to the system's share screen.
 */
#include "services/device/SocialSharingHelper.h"

#include "data/files/SystemPath.h"
#include "engine/object/Runtime.h"
#include "platform/device/SystemScreens.h"

namespace Halvix {

void SocialSharingHelper::ShareImage(const std::string& body, const std::string& subject,
                                     const SystemPath& imagePath) {
    Engine::Service<Platform::SystemScreens>().Share({.contentType = "*/*",
                                                      .subject = subject,
                                                      .body = body,
                                                      .attachmentUrls = {"file://" + imagePath.Text()},
                                                      .chooserTitle = "Select app to share with"});
}

}  // namespace Halvix
