#pragma once

namespace Halvix::DeviceSettings {

enum class Category { Application, Advertising };

/// Opens one of the system's settings screens. Never throws.
void OpenSettings(Category category);

}  // namespace Halvix::DeviceSettings
