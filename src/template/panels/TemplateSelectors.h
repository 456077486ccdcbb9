#pragma once

#include "template/configuration/RuntimeConfiguration.h"
#include "template/managers/GameManagerEnumerations.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

// The selectors over the template's enumerations.
namespace Halvix::Template {

class UiDataStorageNodeSelectorBannerSetting
    : public UiDataStorageNodeSelectorEnumeration<RuntimeConfiguration::BannerSetting> {};

class UiDataStorageNodeSelectorDebugMenuMode : public UiDataStorageNodeSelectorEnumeration<DebugMenuMode> {};

class UiDataStorageNodeSelectorGdprMode : public UiDataStorageNodeSelectorEnumeration<GdprMode> {};

}  // namespace Halvix::Template
