#pragma once

#include "ui/binding/nodes/UiDataStorageAsset.h"

namespace Halvix::Template {

class UiConfigurationDataStorageAsset : public UiDataStorageAsset {};

/// Nodes that configure screens, as opposed to those of one panel.
class UiConfigurationDataStorage : public UiDataStorage {
public:
    const Engine::TypeInfo& AssetType() const override {
        return Engine::TypeOf<UiConfigurationDataStorageAsset>();
    }
};

}  // namespace Halvix::Template
