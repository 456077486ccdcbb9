/*
 * Opens the system screen for a category and turns a failure into a log entry.
 */
#include "services/device/DeviceSettings.h"

#include "engine/object/Log.h"
#include "platform/device/SystemScreens.h"

namespace Halvix::DeviceSettings {

void OpenSettings(Category category) {
    // Getting the service is inside the try too, so a failure there is also logged.
    try {
        auto& screens = Engine::Service<Platform::SystemScreens>();
        if (category == Category::Application) screens.OpenApplicationSettings();
        if (category == Category::Advertising) screens.OpenAdvertisingSettings();
    } catch (const std::exception& error) {
        Engine::Service<Engine::Log>().Write(Engine::LogType::Exception, error.what());
    }
}

}  // namespace Halvix::DeviceSettings
